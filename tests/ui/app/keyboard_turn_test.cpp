// A whole turn without the mouse, in the real program: the title, Game Slots
// (slot, family, "Open Turn"), an army's order given on the Map, back to Game
// Slots and "Close All Turns"; the closed turn holds the order. Played again
// with the screens in German, the closed turn is the very same file: the
// screens' language never reaches what a family sends.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <filesystem>

#include "battles/standard_tactics.h"
#include "gamedata/game_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"
#include "ui/common/first_turn_game.h"
#include "ui/common/game_program.h"
#include "ui/common/recording_services.h"
#include "ui/common/translation.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

void keyGameInSlotOne(const fs::path& programDir, const fs::path& dir) {
    // A new game has no armies yet: family 1 gets one at its first castle.
    const auto giveFirstArmy = [](GameState& game) {
        for (int t = 1; t <= kTerritoryCount; ++t) {
            if (game.territory(t).owner == 1 && game.territory(t).castleLevel >= Donjon) {
                game.army(1, 1) = Army{uint8_t(t), 40, 5, 0, 0, 0, 100, 0, 0, 0};
                game.tactics(1, 1) = LoadStandardTactics(LinearFront);
                break;
            }
        }
    };
    QVERIFY(test::makeFirstTurnGame(dir, "Keys game", 5, programDir, giveFirstArmy));
}

QWidget* focused() {
    return QApplication::focusWidget();
}

// Presses Tab until `wanted` says the focus is where it should be; false
// when a full round of the window's controls never got there.
bool tabTo(const std::function<bool(QWidget*)>& wanted) {
    for (int i = 0; i < 80; ++i) {
        if (focused() != nullptr && wanted(focused())) {
            return true;
        }
        QWidget* to = focused() != nullptr ? focused() : QApplication::activeWindow();
        if (to == nullptr) {
            qWarning() << "no focus and no active window";
            return false;
        }
        QTest::keyClick(to, Qt::Key_Tab);
    }
    return false;
}

void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = focused() != nullptr ? focused() : QApplication::activeWindow();
    QVERIFY(to != nullptr);
    QTest::keyClick(to, Qt::Key(key), mods);
}

// The closed turn as bytes, with the moment it was made and its filler
// fixed, so that two plays of the same turn compare equal.
std::vector<uint8_t> comparableBytes(GameState state) {
    state.header.set(state.header.turnNumber(), "01-01-2000", "00:00:00");
    Random filler(1);
    return encodeGameFile(state, 0, filler);
}

}  // namespace

class KeyboardTurnTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void aWholeTurnIsPlayedByKeysAlone_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString("en");
        QTest::newRow("German") << QString("de");
    }

    void aWholeTurnIsPlayedByKeysAlone() {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        const auto english = qScopeGuard([] { useLanguage("en"); });
        test::Rig rig;
        QTemporaryDir gameDir;
        const fs::path dir = gameDir.path().toStdString();
        keyGameInSlotOne(rig.session.programDirectory, dir);
        GameProgram program(rig.session, rig.dialogs, rig.music, rig.sound, rig.help, rig.pictures);
        program.start();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame()));
        program.titleScreen()->setFocus();
        press(Qt::Key_Return);
        auto* home = qobject_cast<GameSlotsScreen*>(program.gameSlotsScreen());
        QVERIFY(home != nullptr && home->isVisible());

        // Tab onto the first slot selects it; then family 1 and "Open Turn".
        QVERIFY(tabTo([&](QWidget* w) { return w == home->row(0); }));
        QCOMPARE(home->selectedRow(), 0);
        QVERIFY(tabTo([&](QWidget* w) { return w == home->familyOption(1); }));
        press(Qt::Key_Space);
        QCOMPARE(home->chosenFamily(), 1);
        QVERIFY(tabTo([home](QWidget* w) { return w == home->button("Open Turn"); }));
        press(Qt::Key_Space);
        Session& s = rig.session;
        QCOMPARE(s.playerFamily, 1);
        MapScreen* map = program.mapScreen();
        QVERIFY(map != nullptr && map->isVisible());

        // The first army of the family: the arrow keys walk the map to its
        // territory; Escape picks the first unit there, Right gives it the
        // next destination (A shows the armies).
        int army = 0;
        for (int n = 1; n <= kUnitsPerFamily && army == 0; ++n) {
            if (isLandArea(s.state.army(1, n).location)) {
                army = n;
            }
        }
        QVERIFY(army != 0);
        const int where = s.state.army(1, army).location;
        // The digest of the new turn comes up over the Map; Escape puts it
        // away and the Map has the keys.
        if (auto* digest = program.frame().findChild<QDialog*>("TurnDigestScreen");
            digest != nullptr && digest->isVisible()) {
            QVERIFY(QTest::qWaitForWindowActive(digest));
            press(Qt::Key_Escape);
            QVERIFY(!digest->isVisible());
        }
        // What the window manager does when a window closes: its owner is
        // active again.
        program.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame()));
        if (!map->isAncestorOf(focused())) {
            press(Qt::Key_M, Qt::AltModifier);
        }
        QVERIFY(map->isAncestorOf(focused()) || focused() == map);
        for (int guard = 0; s.currentArea != where && guard < kTerritoryCount; ++guard) {
            press(s.currentArea < where ? Qt::Key_Right : Qt::Key_Left);
        }
        QCOMPARE(s.currentArea, where);
        const GameState before = s.state;
        press(Qt::Key_A);
        press(Qt::Key_Escape);
        press(Qt::Key_Right);
        press(Qt::Key_Escape);
        int ordered = 0;
        for (int n = 1; n <= kUnitsPerFamily && ordered == 0; ++n) {
            const Army& a = s.state.army(1, n);
            const Army& b = before.army(1, n);
            if (a.action != b.action || a.target != b.target) {
                ordered = n;
            }
        }
        QVERIFY2(ordered != 0, "no army took an order from the keys");
        const Army given = s.state.army(1, ordered);

        // Alt+G: back to Game Slots; the turn is suspended, then closed.
        press(Qt::Key_G, Qt::AltModifier);
        QVERIFY(home->isVisible());
        QVERIFY(tabTo([home](QWidget* w) { return w == home->button("Suspend Playing Turn"); }));
        press(Qt::Key_Space);
        // Its "Please wait..." window has come and gone.
        program.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame()));
        if (focused() == nullptr) {
            home->setFocus();
        }
        QVERIFY(tabTo([home](QWidget* w) { return w == home->button("Close All Turns"); }));
        press(Qt::Key_Space);
        GameState closed;
        QVERIFY(ReadGameFile(closedTurnFile(dir, 1), closed).ok);
        QCOMPARE(int(closed.army(1, ordered).action), int(given.action));
        QCOMPARE(int(closed.army(1, ordered).target), int(given.target));
        static std::vector<uint8_t> closedInEnglish;
        if (language == "en") {
            closedInEnglish = comparableBytes(closed);
        } else {
            QVERIFY(!closedInEnglish.empty());
            QVERIFY2(comparableBytes(closed) == closedInEnglish,
                     "the closed turn differs from the one played in English");
        }
    }
};

KV_UI_TEST_MAIN(KeyboardTurnTest)
#include "keyboard_turn_test.moc"
