// The old turns viewer driven as a player would: the archived turns of the
// family newest first, a chosen turn read into the working tables and shown
// read-only, a damaged archive refused, and "Back to Game Slots" ending it.
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"
#include "gamedata/world_tables.h"
#include "ui/common/recording_services.h"
#include "ui/setup/old_turns_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
using namespace kv::ui::test;
namespace fs = std::filesystem;

namespace {

// Archives differ only in the turn number in the header, with territory 9 owned by family 2, so
// comparing the session state to archived(n) shows which turn was loaded.
GameState archived(int turn) {
    GameState s;
    s.header.set(turn, "05-06-2026", "10:11:12");
    s.territory(9).owner = 2;
    return s;
}

// A rig whose game slot 1 holds a game with archives of family 2.
struct Viewer {
    Rig rig;
    QTemporaryDir game;
    QStringList info;
    int screensClosed = 0;
    QPointer<OldTurnsScreen> screen;

    Viewer() {
        Session& s = rig.session;
        // Slot table index 0 is slot 1, made current with family 2 as the player.
        s.slotTable[0] = GameSlot{true, "Winter campaign", game.path().toStdString()};
        s.currentSlot = 1;
        s.playerFamily = 2;
        s.viewingOldTurn = true;
        const fs::path dir = game.path().toStdString();
        ensureOldTurnDirectory(dir, 2);
        Random random(4);
        // Turns 0, 3 and 2001 are written, yet the list below shows only 5, 3 and 0: turn 2001 is
        // not listed.
        for (int t : {0, 3, 2001}) {
            WriteGameFile(oldTurnFile(dir, 2, t), archived(t), 0, random);
        }
        // Another family's archive and a damaged one of this family.
        ensureOldTurnDirectory(dir, 3);
        WriteGameFile(oldTurnFile(dir, 3, 7), archived(7), 0, random);
        // A file in turn 5's place with no valid turn in it is listed but refused when chosen.
        std::ofstream(oldTurnFile(dir, 2, 5), std::ios::binary) << "not a turn";
        // The archived notes of a turn are not a turn.
        std::ofstream(oldNotesFile(dir, 2, 4), std::ios::binary) << "notes";

        // Held through QPointer so the destructor and backToGameSlotsEndsTheView can see when the
        // screen has deleted itself; deleting a null pointer does nothing.
        screen = new OldTurnsScreen(rig.ctx);
        // Both hooks are replaced so the tests can count the information lines and the closings of
        // turn screens.
        screen->showTurnInformation = [this](const QString& text) { info << text; };
        screen->closeTurnScreens = [this] { ++screensClosed; };
        screen->buildList();
    }
    ~Viewer() { delete screen.data(); }
};

}  // namespace

class OldTurnsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitWorldTables(); }

    void listsTheFamilysArchivesNewestFirst() {
        Viewer v;
        // Only family 2's turn files are listed, newest first; family 3's turn 7 and the notes
        // file are left out.
        QCOMPARE(v.screen->listedTurns(), (QList<int>{5, 3, 0}));
        QVERIFY(v.screen->backButton()->isEnabled());
        QVERIFY(v.screen->turnList()->isEnabled());
        QVERIFY(!v.screen->waitLabel()->isVisible());
        QCOMPARE(v.screen->gameName()->text(), QString("Winter campaign"));
        QCOMPARE(v.screen->familyName()->text(), QString("Leibner"));
        QCOMPARE(v.screen->title()->text(), QString("View Old Turns"));
        // The links wait for a turn.
        QVERIFY(!v.screen->navLabel("Map")->isVisible());
        QVERIFY(!v.screen->navLabel("Help")->isVisible());
    }

    void aChosenTurnIsShownAndChoosingItAgainReloadsIt() {
        Viewer v;
        QListWidget* list = v.screen->turnList();
        // Row 1 is the second newest turn, turn 3.
        const QRect row = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());

        Session& s = v.rig.session;
        QCOMPARE(s.state, archived(3));
        QCOMPARE(s.oldTurnNumber, 3);
        QVERIFY(s.viewingOldTurn);
        // Choosing a turn loads it into the session and opens the Messages and Map screens.
        QCOMPARE(v.rig.openedScreens, (QStringList{"Messages", "Map"}));
        QCOMPARE(v.info.last(), QString("Leibner family - Turn # 3 - 06 May 2026 - 10:11:12"));
        QVERIFY(v.screen->navLabel("Map")->isVisible());
        QVERIFY(v.screen->navLabel("Battle Simulator")->isVisible());
        // Turn screens already open are closed before the chosen turn is shown.
        QCOMPARE(v.screensClosed, 1);

        // Whatever happened on the Map in between does not survive.
        s.state.territory(9).owner = 5;
        QVERIFY(v.screen->chooseTurn(3));
        QCOMPARE(s.state, archived(3));
        QCOMPARE(v.screensClosed, 2);
        // The second choice opens Messages and Map again, two more screens.
        QCOMPARE(v.rig.openedScreens.size(), 4);
    }

    void aDamagedArchiveOpensNothingAndKeepsTheTurnShown() {
        Viewer v;
        QVERIFY(v.screen->chooseTurn(0));
        const qsizetype opened = v.rig.openedScreens.size();
        // The damaged turn 5 gives one warning naming its file, opens nothing and leaves turn 0
        // loaded and the list usable.
        QVERIFY(!v.screen->chooseTurn(5));
        QCOMPARE(v.rig.dialogs.count(ScriptedDialogs::Kind::Warning), 1);
        QVERIFY(v.rig.dialogs.lastText().contains("KV00005.OLD\nseems to be Corrupted"));
        QCOMPARE(v.rig.openedScreens.size(), opened);
        QCOMPARE(v.rig.session.state, archived(0));
        QCOMPARE(v.rig.session.oldTurnNumber, 0);
        QVERIFY(v.screen->isEnabled());
        QVERIFY(v.screen->turnList()->isEnabled());
    }

    void backToGameSlotsEndsTheView() {
        Viewer v;
        QVERIFY(v.screen->chooseTurn(3));
        // Back ends the old-turn view, opens Game Slots, clears the information line and closes
        // the turn screens a second time.
        v.screen->backButton()->click();
        QVERIFY(!v.rig.session.viewingOldTurn);
        QCOMPARE(v.rig.openedScreens.last(), QString("GameSlots"));
        QCOMPARE(v.info.last(), QString());
        QCOMPARE(v.screensClosed, 2);
        // The screen deletes itself later, so deferred deletes are run before the QPointer is
        // checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(v.screen.isNull());
    }
};

KV_UI_TEST_MAIN(OldTurnsTest)
#include "old_turns_test.moc"
