// New Game Creation as a game master uses it: families, the three ways of
// placing them, picking by hand with its refusals, zoom, and what is written.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "gamedata/turn_files.h"
#include "ui/common/app_context.h"
#include "ui/common/map_picture.h"
#include "ui/common/recording_services.h"
#include "ui/setup/new_game_screen.h"
#include "ui/ui_test_main.h"
// GCC at -O3 takes the optional answers of the scripted boxes for
// uninitialised; they are not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary so comparisons are byte for byte; a file that cannot be opened
// reads as an empty string.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Counts land territories 1 to kTerritoryCount with an owner other than kNoFamily; areas numbered
// above kTerritoryCount, which the sea test below takes as sea zones, are never counted.
int owned(const GameState& s) {
    int n = 0;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        n += s.territory(t).owner != kNoFamily ? 1 : 0;
    }
    return n;
}

// A point of the visible map that the hit test gives to `area`; the null
// point when none is in view.
QPoint viewPointOf(const NewGameScreen& screen, int area) {
    // The area's world centre is divided by the zoom to get a view point and tried first; only if
    // the hit test gives another area there is the view scanned.
    const MapPoint c = world().areaCentre(area);
    const QPoint centre(static_cast<int>(c.x / screen.zoom()) + 1,
                        static_cast<int>(c.y / screen.zoom()) + 1);
    auto hits = [&](QPoint at) {
        const QPoint m = screen.mapPoint(at);
        return hitTestArea(m.x(), m.y()) == area;
    };
    if (hits(centre)) {
        return centre;
    }
    // Scans every second pixel on odd coordinates and returns the first hit; because the scan
    // starts at 1, a found point is never (0,0), the null point that means none in view.
    for (int y = 1; y < NewGameScreen::kMapHeight; y += 2) {
        for (int x = 1; x < NewGameScreen::kMapWidth; x += 2) {
            if (hits({x, y})) {
                return {x, y};
            }
        }
    }
    return {};
}

}  // namespace

class NewGameTest : public QObject {
    Q_OBJECT
  private slots:
    // Loads the world tables once before any test; world(), hitTestArea and the starting
    // territories used below read them.
    void initTestCase() { InitWorldTables(); }

    void defaultsAndFamilies() {
        test::Rig app;
        QTemporaryDir dir;
        NewGameScreen screen(app.ctx, dir.path().toStdString());
        QCOMPARE(screen.goldValue()->text(), QString("1000"));
        QCOMPARE(screen.populationValue()->text(), QString("25000"));
        QCOMPARE(screen.goldBar()->pageStep(), 100);
        QCOMPARE(screen.populationBar()->minimum(), 10000);
        // A fresh screen places each of the kFamilyCount families on its own entry of
        // kDefaultStartingTerritories, so the loop below checks every owned territory by family
        // number.
        QCOMPARE(owned(screen.state()), 8);
        for (int f = 1; f <= kFamilyCount; ++f) {
            QCOMPARE(int(screen.state().territory(kDefaultStartingTerritories[f - 1]).owner), f);
        }
        // The map shows the starting territories as the shared painting does.
        if (!loadMapPicture().isNull()) {
            QCOMPARE(screen.paintedMap(), composeMapPicture(screen.state(), PaintMode::NuovoGioco));
        }

        // Unticking family 2 takes it out of the game and frees its default start, territory 105,
        // which is family 2's entry in kDefaultStartingTerritories.
        screen.familyBox(2)->click();
        QCOMPARE(int(screen.state().territory(105).owner), kNoFamily);
        QCOMPARE(owned(screen.state()), 7);

        // Random redistributes only the ticked families, so the seven still taking part keep seven
        // territories between them.
        screen.button("Random")->click();
        QCOMPARE(owned(screen.state()), 7);
    }

    void noFamilyTickedIsRefused() {
        test::Rig app;
        QTemporaryDir dir;
        NewGameScreen screen(app.ctx, dir.path().toStdString());
        // Unticking every family leaves no territory owned, the state the screen must refuse to
        // save.
        for (int f = 1; f <= kFamilyCount; ++f) {
            screen.familyBox(f)->click();
        }
        QCOMPARE(owned(screen.state()), 0);
        // You Pick does not start picking when no family is ticked, so picking() stays false.
        screen.button("You Pick")->click();
        QVERIFY(!screen.picking());
        screen.button("Create New Game")->click();
        // Create is refused with kNoFamilyError as an error dialog, no game file is written and
        // the screen is not accepted.
        QCOMPARE(app.dialogs.lastText(), QString(kNoFamilyError));
        QCOMPARE(app.dialogs.shown.back().kind, ScriptedDialogs::Kind::Error);
        QVERIFY(!fs::exists(gameFile(dir.path().toStdString())));
        QVERIFY(screen.result() != QDialog::Accepted);
    }

    void youPickRefusesSeaAndOwnedTerritories() {
        test::Rig app;
        QTemporaryDir dir;
        NewGameScreen screen(app.ctx, dir.path().toStdString());
        // Unticking 1 to 6 leaves families 7 and 8 as the only ones taking part.
        for (int f = 1; f <= 6; ++f) {
            screen.familyBox(f)->click();  // Lebesan and Peaner take part
        }
        // Two Zoom Out steps reach the widest zoom, as zoomSteps traces, and the button then
        // disables; with both scroll bars at zero, viewPointOf's first guess from the area centre
        // lines up with the view.
        screen.button("Zoom Out")->click();
        screen.button("Zoom Out")->click();
        QVERIFY(!screen.button("Zoom Out")->isEnabled());
        screen.horizontalBar()->setValue(0);
        screen.verticalBar()->setValue(0);
        screen.button("You Pick")->click();
        QVERIFY(screen.picking());
        // Picking goes through the ticked families in number order, starting with 7.
        QCOMPARE(screen.pickingFamily(), 7);
        QCOMPARE(screen.territoriesLabel()->text(), QString("Select territory for: 7 - Lebesan"));
        // While picking, Create, Abort and the family boxes are disabled, so the set of families
        // cannot change half way.
        QVERIFY(!screen.button("Create New Game")->isEnabled());
        QVERIFY(!screen.button("Abort Creation")->isEnabled());
        QVERIFY(!screen.familyBox(3)->isEnabled());
        // Starting You Pick clears the starts of the ticked families too, so picking begins from
        // an empty map.
        QCOMPARE(owned(screen.state()), 0);

        // Fails the test, rather than clicking at (0,0), when the area has no point in view.
        auto press = [&](int area) {
            const QPoint at = viewPointOf(screen, area);
            QVERIFY(!at.isNull());
            QTest::mouseClick(screen.mapView(), Qt::LeftButton, Qt::NoModifier, at);
        };
        int sea = 0;  // some sea zone in view
        // Samples the middle column every 7 pixels for an area number above kTerritoryCount, which
        // this test treats as a sea zone.
        for (int y = 1; y < NewGameScreen::kMapHeight && sea == 0; y += 7) {
            const QPoint m = screen.mapPoint({NewGameScreen::kMapWidth / 2, y});
            sea = hitTestArea(m.x(), m.y()) > kTerritoryCount ? hitTestArea(m.x(), m.y()) : 0;
        }
        QVERIFY(sea != 0);
        press(sea);
        // A sea press only beeps; the family being placed does not change.
        QCOMPARE(app.dialogs.beeps, 1);
        QCOMPARE(screen.pickingFamily(), 7);
        // Territories in view, each one the hit test can give.
        std::vector<int> land;
        // Takes the first three territories that have a point in view; the third is kept to show
        // that presses after picking change nothing.
        for (int t = 1; t <= kTerritoryCount && land.size() < 3; ++t) {
            if (!viewPointOf(screen, t).isNull()) {
                land.push_back(t);
            }
        }
        QCOMPARE(land.size(), size_t(3));
        press(land[0]);
        QCOMPARE(int(screen.state().territory(land[0]).owner), 7);
        QCOMPARE(screen.pickingFamily(), 8);
        QCOMPARE(screen.territoriesLabel()->text(), QString("Select territory for: 8 - Peaner"));
        // A territory already owned is refused with a second beep and family 8 is still the one to
        // place.
        press(land[0]);  // already Lebesan's
        QCOMPARE(app.dialogs.beeps, 2);
        QCOMPARE(screen.pickingFamily(), 8);
        // Placing the last ticked family ends picking, puts back the label and enables Create and
        // the family boxes again.
        press(land[1]);
        QCOMPARE(int(screen.state().territory(land[1]).owner), 8);
        QVERIFY(!screen.picking());
        QCOMPARE(owned(screen.state()), 2);
        QCOMPARE(screen.territoriesLabel()->text(), QString("Starting Territories"));
        QVERIFY(screen.button("Create New Game")->isEnabled());
        QVERIFY(screen.familyBox(3)->isEnabled());
        // Presses after picking do nothing.
        press(land[2]);
        QCOMPARE(int(screen.state().territory(land[2]).owner), kNoFamily);
    }

    void zoomSteps() {
        test::Rig app;
        QTemporaryDir dir;
        NewGameScreen screen(app.ctx, dir.path().toStdString());
        // The widest zoom is this ratio, not another half step.
        const double full = 820.0 / NewGameScreen::kMapHeight;
        QCOMPARE(screen.zoom(), 1.0);
        // Zoom In halves from 1.0 to 0.5, the smallest zoom, and then disables.
        screen.button("Zoom In")->click();
        QCOMPARE(screen.zoom(), 0.5);
        QVERIFY(!screen.button("Zoom In")->isEnabled());
        // Zoom Out steps by 0.5: from 0.5 through 1.0 to 1.5.
        screen.button("Zoom Out")->click();
        screen.button("Zoom Out")->click();
        QCOMPARE(screen.zoom(), 1.5);
        // From 1.5 the next step jumps straight to the widest zoom instead of 2.0, and Zoom Out
        // disables.
        screen.button("Zoom Out")->click();
        QCOMPARE(screen.zoom(), full);
        QVERIFY(!screen.button("Zoom Out")->isEnabled());
        QVERIFY(screen.button("Zoom In")->isEnabled());
        // Zoom In from the widest zoom goes back to 1.5.
        screen.button("Zoom In")->click();
        QCOMPARE(screen.zoom(), 1.5);
    }

    void createWritesTurnZeroAndAsksBeforeOverwriting() {
        test::Rig app;
        QTemporaryDir tmp;
        const fs::path dir = tmp.path().toStdString();
        // An old manager file is planted so the test can show that creating a game removes it.
        ManagerFile oldManager;
        oldManager.playerNames[0] = "someone of an old game";
        QVERIFY(writeManagerFile(dir, oldManager).ok);
        // A fixed clock makes the date in the game header and the start line of the log
        // predictable.
        FixedClock clock({1998, 10, 12, 21, 40, 7});
        {
            NewGameScreen screen(app.ctx, dir);
            screen.setClock(&clock);
            // The gold chosen on the bar becomes each territory's castle gold, as territory 1
            // shows below.
            screen.goldBar()->setValue(2500);
            screen.button("Create New Game")->click();
            QCOMPARE(screen.result(), int(QDialog::Accepted));
        }
        QCOMPARE(app.dialogs.lastText(),
                 QString("The configuration file of the New Game has been succesfully saved"));
        // The written game file has a fixed size whatever the placement.
        QCOMPARE(fs::file_size(gameFile(dir)), uintmax_t(24679));
        QVERIFY(!fs::exists(dir / kManagerFileName));
        GameState game;
        QVERIFY(ReadGameFile(gameFile(dir), game).ok);
        QCOMPARE(game.header.turnNumber(), 0);
        // The header date is written month first, then day, then year, joined by dashes.
        QCOMPARE(game.header.date(), std::string("10-12-1998"));
        // Territory 98 starts with a Donjon while territory 1 has no castle.
        QCOMPARE(game.territory(98).castleLevel, uint8_t(Donjon));
        QCOMPARE(game.territory(1).castleLevel, uint8_t(NoCastle));
        QCOMPARE(game.territory(1).castleGold, uint32_t(2500));
        const std::string log = bytesOf(gameLogFile(dir));
        // rfind at position 0 is a starts-with test: the log opens with CRLF, 29 spaces and the
        // title line.
        QVERIFY(log.rfind("\r\n" + std::string(29, ' ') + "KORVANTH GAME LOG\r\n", 0) == 0);
        QVERIFY(log.find("New Game started on : 10-12-1998 21:40:07\r\n") != std::string::npos);

        // A second game in the same directory: No leaves everything as it was.
        const std::string before = bytesOf(gameFile(dir));
        NewGameScreen again(app.ctx, dir);
        // Random changes the placement, so an overwrite is seen as different bytes.
        again.button("Random")->click();
        again.button("Create New Game")->click();
        QCOMPARE(app.dialogs.lastText(),
                 QString("There is yet a game in this directory, overwrite?"));
        // Enter on the question never overwrites a running game.
        QVERIFY(app.dialogs.shown.back().preselected == DefaultAnswer::No);
        // With no answer queued the question comes back No: the screen is not accepted and the
        // game file is unchanged byte for byte.
        QVERIFY(again.result() != QDialog::Accepted);
        QCOMPARE(bytesOf(gameFile(dir)), before);
        // Queuing a true answer says Yes to the next question, so the second Create overwrites the
        // game.
        app.dialogs.questionAnswers.push_back(true);
        again.button("Create New Game")->click();
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QVERIFY(bytesOf(gameFile(dir)) != before);
    }

    // A directory the game cannot be written to: the real reason is shown
    // while the screen, and the set-up on it, are still there.
    void failedWriteKeepsTheScreenAndNamesTheRealProblem() {
        test::Rig app;
        QTemporaryDir tmp;
        const fs::path dir = tmp.path().toStdString();
        // A directory in place of the log file makes writing the log fail.
        fs::create_directory(gameLogFile(dir));  // KVGAME.LOG cannot be written
        NewGameScreen screen(app.ctx, dir);
        screen.show();
        screen.goldBar()->setValue(2500);
        screen.button("Create New Game")->click();
        QCOMPARE(app.dialogs.shown.back().kind, ScriptedDialogs::Kind::Error);
        const QString error = app.dialogs.lastText();
        // The error names the log file and not the manager file, so the player sees which write
        // failed.
        QVERIFY2(error.contains("KVGAME.LOG"), qPrintable(error));
        QVERIFY2(!error.contains(QString(kManagerFileName)), qPrintable(error));
        QVERIFY(screen.isVisible());
        QVERIFY(screen.isEnabled());
        QVERIFY(screen.result() != QDialog::Accepted);
        // The gold set before the failed Create is still on the bar, so the player can retry
        // without setting up again.
        QCOMPARE(screen.goldBar()->value(), 2500);
        // No game file is left behind by the failed creation.
        QVERIFY(!fs::exists(gameFile(dir)));
    }
};

KV_UI_TEST_MAIN(NewGameTest)
#include "new_game_test.moc"
