// Every screen in every language the screens speak: each text a screen shows
// in English reads otherwise in the translation, unless the translation
// keeps that very word (a word both languages share) or the text holds only
// names and numbers. A text the code forgot to mark for translation fails
// here with its screen and widget.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>

#include "gamedata/world_tables.h"
#include "ui/common/every_screen.h"
#include "ui/common/translation.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

struct ShownText {
    QString where;
    QString text;
    // The room a one-line text needs beyond what its widget gives it.
    int overflow = 0;
};

int overflowOf(QWidget* w, const QString& text) {
    if (text.contains(QLatin1Char('\n')) || Qt::mightBeRichText(text) || !w->isVisible()) {
        return 0;
    }
    QString plain = text;
    plain.remove(QRegularExpression("&(?!&)"));
    const int advance = w->fontMetrics().horizontalAdvance(plain);
    // A push button's text may use its padding but for 3 pixels a side; a
    // box's text follows its indicator.
    if (qobject_cast<QPushButton*>(w) != nullptr) {
        return std::max(0, advance + 6 - w->width());
    }
    if (qobject_cast<QAbstractButton*>(w) != nullptr) {
        return std::max(0, w->sizeHint().width() - w->width());
    }
    auto* label = qobject_cast<QLabel*>(w);
    if (label == nullptr || label->wordWrap()) {
        return 0;
    }
    return std::max(0, advance - label->contentsRect().width());
}

QList<ShownText> shownTexts(QWidget& screen) {
    screen.show();
    QCoreApplication::processEvents();
    QList<ShownText> out;
    QList<QWidget*> widgets{&screen};
    widgets += screen.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const auto add = [&out, w](const char* what, const QString& text) {
            if (!text.trimmed().isEmpty()) {
                out << ShownText{QString("%1 \"%2\" %3")
                                     .arg(w->metaObject()->className(), w->objectName(), what),
                                 text, std::strcmp(what, "text") == 0 ? overflowOf(w, text) : 0};
            }
        };
        // Names of files and directories are the disk's, in no language.
        const bool fileNames = w->property("kvFileNames").toBool();
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !fileNames) {
            add("text", label->text());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add("text", button->text());
        }
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add("title", group->title());
        }
        if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && !fileNames) {
            for (int i = 0; i < combo->count(); ++i) {
                add("item", combo->itemText(i));
            }
        }
        if (auto* list = qobject_cast<QListWidget*>(w); list != nullptr && !fileNames) {
            for (int i = 0; i < list->count(); ++i) {
                add("item", list->item(i)->text());
            }
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            add("placeholder", edit->placeholderText());
        }
        add("tool tip", w->toolTip());
        add("accessible name", w->accessibleName());
        add("accessible description", w->accessibleDescription());
        if (w->isWindow()) {
            add("window title", w->windowTitle());
        }
    }
    return out;
}

// The translations that keep the English text (a word the languages share),
// longest first, read from the language's translation sources.
QStringList keptTexts(const QString& language) {
    QStringList kept;
    const QDir dir(QStringLiteral(KV_SOURCE_DATA_DIR "/../translations"));
    for (const QString& name : dir.entryList({"*_" + language + ".ts"})) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.name() == QLatin1String("translation")) {
                const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (t == source) {
                    // "%1" parts stand for names and numbers, checked apart.
                    for (const QString& part : t.split(QRegularExpression("%\\d"))) {
                        if (part.trimmed().size() > 1) {
                            kept << part;
                        }
                    }
                }
            }
        }
    }
    std::sort(kept.begin(), kept.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return kept;
}

// What the game names rather than says: families, territories, the game,
// the languages, the mail protocols.
QStringList gameNames() {
    QStringList names{"KORVANTH", "Korvanth", test::kEveryScreenGameName,
                      // the mail protocols' own names, and an address
                      "STARTTLS", "TLS", "SSL", "smtp.example.org"};
    for (int f = 1; f <= 9; ++f) {
        names << QString::fromStdString(world().familyName(f));
    }
    for (int t = 1; t <= kTerritoryCount; ++t) {
        names << QString::fromStdString(world().territoryName(t));
    }
    // Each language is named in its own words, whatever the screens speak.
    for (const ScreenLanguage& l : kScreenLanguages) {
        names << QString::fromUtf8(l.name);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return names;
}

// True when `text`, shown alike in English and the translation, still says
// something in words once the kept words and the names are taken out.
bool saysEnglishWords(QString text, const QStringList& kept, const QStringList& names) {
    text.remove(QRegularExpression("<[^>]*>"));
    text.remove(QLatin1Char('&'));
    for (const QStringList* list : {&kept, &names}) {
        for (const QString& s : *list) {
            text.replace(s, QStringLiteral(" "));
        }
    }
    return text.contains(QRegularExpression("[A-Za-z]{2,}"));
}

}  // namespace

class TranslatedScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void everyScreenSpeaks_data() {
        QTest::addColumn<QString>("language");
        for (const ScreenLanguage& l : kScreenLanguages) {
            if (QLatin1String(l.code) != QLatin1String("en")) {
                QTest::newRow(l.code) << QString::fromLatin1(l.code);
            }
        }
    }

    void everyScreenSpeaks() {
        QFETCH(QString, language);
        test::Rig rig;
        QTemporaryDir gameDir;
        QVERIFY(test::openFirstTurnOfFamilyOne(rig, gameDir.path().toStdString()));
        const QStringList kept = keptTexts(language);
        const QStringList names = gameNames();
        QStringList failures;
        for (const auto& [name, make] : test::everyScreen(rig, gameDir.path())) {
            QVERIFY(useLanguage("en"));
            const QList<ShownText> english = shownTexts(*make());
            QVERIFY2(useLanguage(language), qPrintable("no translation for " + language));
            const QList<ShownText> translated = shownTexts(*make());
            QVERIFY(useLanguage("en"));
            if (english.size() != translated.size()) {
                failures << QString("%1: %2 texts in English, %3 translated")
                                .arg(name)
                                .arg(english.size())
                                .arg(translated.size());
                continue;
            }
            for (qsizetype i = 0; i < english.size(); ++i) {
                if (english[i].text == translated[i].text &&
                    saysEnglishWords(english[i].text, kept, names)) {
                    failures << QString("%1: %2: %3").arg(name, english[i].where, english[i].text);
                }
                // Cut off where the English fits: the layouts are fixed.
                if (translated[i].overflow > 2 && english[i].overflow == 0) {
                    failures << QString("%1: %2: \"%3\" is %4 px too wide")
                                    .arg(name, translated[i].where, translated[i].text)
                                    .arg(translated[i].overflow);
                }
            }
        }
        if (!failures.isEmpty()) {
            QFAIL(qPrintable(QString("%1 texts left English or cut off in %2:\n")
                                 .arg(failures.size())
                                 .arg(language) +
                             failures.join('\n')));
        }
    }
};

KV_UI_TEST_MAIN(TranslatedScreensTest)
#include "translated_screens_test.moc"
