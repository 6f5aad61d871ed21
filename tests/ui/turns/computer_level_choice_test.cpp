// The computer level of each family on the Turn Manager and New Game
// screens: read from KVLEVELS.TXT, shown beside the "Computer Player" label
// only for a computer family, and kept when the screen is left.
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "ai/levels_file.h"
#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "gamedata/turn_files.h"
#include "turns/new_game.h"
#include "ui/common/app_context.h"
#include "ui/common/recording_services.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_manager_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// Builds a new game for all families from seed 12 and a fixed date, marks it as turn 4, writes it
// to dir and reads it back into the session; any failure ends the whole run with qFatal.
void storeLevelsGame(test::Rig& app, const fs::path& dir) {
    GameState state;
    Random random(12);
    FamilySet all;
    all.fill(true);
    distributeDefault(state, all);
    std::string error;
    if (!buildNewGame(state, 1000, 25000, DateTime{2024, 3, 9, 10, 20, 30}, random, &error)) {
        qFatal("%s", error.c_str());
    }
    state.header.set(4, "03-09-2024", "10:20:30");
    if (!WriteGameFile(gameFile(dir), state, 0, random).ok) {
        qFatal("cannot write the game");
    }
    app.session.gameDirectory = dir;
    if (!ReadGameFile(gameFile(dir), app.session.state).ok) {
        qFatal("cannot read the game");
    }
}

}  // namespace

class ComputerLevelChoiceTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitWorldTables(); }

    // Combo box names count families from 1 while the arrays count from 0, so level3 belongs to
    // levels[2].
    void turnManagerShowsAndKeepsTheLevels() {
        test::Rig app;
        QTemporaryDir tmp;
        const fs::path dir = tmp.path().toStdString();
        storeLevelsGame(app, dir);
        ManagerFile m;
        // Only the third family is a computer player, so only its level box is shown.
        m.computerPlayer[2] = 1;
        QVERIFY(writeManagerFile(dir, m).ok);
        std::array<std::string, kFamilyCount> levels{};
        levels[2] = "Warlord";
        QVERIFY(writeLevelsFile(dir, levels).ok);

        TurnManagerScreen tm(app.ctx, "Levels");
        tm.openScreen();
        auto* three = tm.findChild<QComboBox*>("level3");
        auto* one = tm.findChild<QComboBox*>("level1");
        QVERIFY(three != nullptr && one != nullptr);
        QVERIFY(three->isVisible());
        QCOMPARE(three->currentText(), QString("Warlord"));
        QVERIFY(!one->isVisible());
        // A family with no stored level shows Classic.
        QCOMPARE(one->currentText(), QString("Classic"));

        tm.findChild<QCheckBox*>("computer1")->setChecked(true);
        QVERIFY(one->isVisible());
        one->setCurrentIndex(one->findText("Knight"));
        three->setCurrentIndex(three->findText("Classic"));
        // Leaving the screen writes both files: Knight for the first family, and Classic for the
        // third stored as an empty string.
        tm.exitTurnManager();
        const auto kept = readLevelsFile(dir);
        QCOMPARE(QString::fromStdString(kept[0]), QString("Knight"));
        QCOMPARE(QString::fromStdString(kept[2]), QString(""));
        QCOMPARE(readManagerFile(dir).computerPlayer[0], uint8_t{1});
    }
};

KV_UI_TEST_MAIN(ComputerLevelChoiceTest)
#include "computer_level_choice_test.moc"
