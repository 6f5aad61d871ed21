// The Recipients screen: boxes ticked from the flags, "All" never addressing
// the player's own family, "None", the disabled manager boxes, and "OK"
// storing the ten flags with the "To:" text.
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "gamedata/game_state.h"
#include "ui/common/recording_services.h"
#include "ui/turns/recipients_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

// Each private slot runs as one Qt test case. A RecipientFlags holds ten entries: index 0 is the
// Turn Manager, 1 to 8 are the families and 9 is the Game Manager, as the cases below bear out.
class MessagesRecipientsTest : public QObject {
    Q_OBJECT
  private slots:
    // recipientsText names each set flag in index order and joins the names with ", ". For
    // example, flags 0, 8 and 9 give "Turn Manager, Peaner, Game Manager", and all-zero flags give
    // an empty string.
    void recipientsTextFollowsTheFlags() {
        struct Case {
            RecipientFlags flags;
            const char* text;
        };
        const Case cases[] = {
            {{}, ""},
            {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "Cartan"},
            {{1, 0, 0, 0, 0, 0, 0, 0, 1, 1}, "Turn Manager, Peaner, Game Manager"},
            {{0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, "Leibner, Fibonan"},
            {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
             "Turn Manager, Cartan, Leibner, Fibonan, Caucher, Eullan, Riemmer, Lebesan, Peaner, "
             "Game Manager"},
        };
        for (const Case& c : cases) {
            QCOMPARE(recipientsText(c.flags), QString(c.text));
        }
        Message m;
        m.toTurnManager = 1;
        m.toFamily[4] = 1;
        m.toGameManager = 1;
        // recipientFlagsOf reads a Message field by field. toTurnManager goes to index 0 and
        // toFamily[4] (family 5) goes to index 5, so toFamily[i] lands at index i + 1.
        // toGameManager goes to index 9.
        QCOMPARE(recipientFlagsOf(m), (RecipientFlags{1, 0, 0, 0, 0, 1, 0, 0, 0, 1}));
    }

    void opensWithTheFlagsTicked() {
        test::Rig rig;
        // Indexes 0 and 9 tick the two manager boxes, and indexes 2 and 7 tick families 2 and 7.
        RecipientFlags flags{1, 0, 1, 0, 0, 0, 0, 1, 0, 1};
        RecipientsScreen screen(rig.ctx, flags);
        // familyBox takes a family number from 1 to 8, which is also that family's flag index.
        for (int f = 1; f <= 8; ++f) {
            QCOMPARE(screen.familyBox(f)->isChecked(), f == 2 || f == 7);
        }
        // The manager boxes show their flags but are disabled, so the player cannot change them
        // here.
        QVERIFY(screen.turnManagerBox()->isChecked() && !screen.turnManagerBox()->isEnabled());
        QVERIFY(screen.gameManagerBox()->isChecked() && !screen.gameManagerBox()->isEnabled());
        QCOMPARE(screen.familyBox(1)->text(), QString("Cartan"));
        QCOMPARE(screen.familyBox(8)->text(), QString("Peaner"));
    }

    void allLeavesOutTheOwnFamilyAndNoneClears() {
        // Each family in turn is the player's own. A fresh Rig per pass keeps the earlier
        // playerFamily from carrying over.
        for (int own = 1; own <= 8; ++own) {
            test::Rig rig;
            rig.session.playerFamily = own;
            RecipientFlags flags{};
            RecipientsScreen screen(rig.ctx, flags);
            QTest::mouseClick(screen.allButton(), Qt::LeftButton);
            for (int f = 1; f <= 8; ++f) {
                QCOMPARE(screen.familyBox(f)->isChecked(), f != own);
            }
            QTest::mouseClick(screen.noneButton(), Qt::LeftButton);
            for (int f = 1; f <= 8; ++f) {
                QVERIFY(!screen.familyBox(f)->isChecked());
            }
        }
    }

    void okStoresTheFlagsAndTheText() {
        test::Rig rig;
        rig.session.playerFamily = 1;
        RecipientFlags flags{};
        // WA_DeleteOnClose makes OK delete the screen. The QPointer turns null when that happens,
        // so the test can see it.
        QPointer<RecipientsScreen> screen = new RecipientsScreen(rig.ctx, flags);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        QString text;
        connect(screen, &RecipientsScreen::recipientsChosen, this,
                [&text](const QString& t) { text = t; });
        // Box 4 (Caucher) and box 6 (Riemmer) set flag indexes 4 and 6, which are the flags and
        // text checked below.
        screen->familyBox(4)->setChecked(true);
        screen->familyBox(6)->setChecked(true);
        QTest::mouseClick(screen->okButton(), Qt::LeftButton);
        // OK writes the ticked boxes back into the flags object passed to the constructor.
        QCOMPARE(flags, (RecipientFlags{0, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
        QCOMPARE(text, QString("Caucher, Riemmer"));
        // Qt deletes a widget closed with WA_DeleteOnClose later, from the event loop, so the test
        // polls instead of checking at once.
        QTRY_VERIFY(screen.isNull());
    }
};

KV_UI_TEST_MAIN(MessagesRecipientsTest)
#include "messages_recipients_test.moc"
