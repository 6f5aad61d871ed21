// Make New Turn on a mid-game state of eight computer families, the way the
// game master's command line runs it and the way the Turn Manager screen runs
// it (offscreen, with its live log window). The screen should cost the
// command line's time plus a little.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <filesystem>

#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "gamedata/turn_files.h"
#include "gamedata/world_tables.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"
#include "ui/common/app_context.h"
#include "ui/common/dialogs.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_manager_screen.h"

namespace {

namespace fs = std::filesystem;
using namespace kv;
using namespace kv::ui;

const DateTime kNow{2025, 3, 4, 10, 11, 12};

QApplication& application() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

TurnSettings allComputer() {
    TurnSettings s;
    s.computerPlayer.fill(true);
    return s;
}

// A game directory after 30 turns of eight computer families, kept as the
// bytes of its files so that every run starts from the same disk.
struct MidGame {
    fs::path dir;
    MidGame() {
        std::string pattern = (fs::temp_directory_path() / "kvbench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        Random random(30);
        GameState game;
        FamilySet all{};
        all.fill(true);
        distributeDefault(game, all);
        buildNewGame(game, kDefaultStartingGold, kDefaultStartingPopulation, kNow, random, nullptr);
        StringTurnLog log;
        for (int k = 0; k < 30; ++k) {
            game = resolveTurn(game, allComputer(), kNow, random, log, {}).gameFile;
        }
        fs::create_directories(dir / "seed");
        WriteGameFile(gameFile(dir / "seed"), game, 0, random);
        ManagerFile m;
        m.computerPlayer.fill(1);
        writeManagerFile(dir / "seed", m);
    }
    ~MidGame() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A fresh copy of the game to make one turn in.
    fs::path fresh() const {
        const fs::path run = dir / "run";
        std::error_code ec;
        fs::remove_all(run, ec);
        fs::copy(dir / "seed", run, fs::copy_options::recursive);
        return run;
    }
};

const MidGame& midGame() {
    static const MidGame game;
    return game;
}

void BM_MakeNewTurnCommandLine(benchmark::State& state) {
    const MidGame& game = midGame();
    const Clock clock;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = game.fresh();
        Random random(7);
        StringTurnLog log;
        MakeNewTurnRequest req;
        req.gameDirectory = dir;
        req.gameName = "Bench";
        req.settings = allComputer();
        req.random = &random;
        req.clock = &clock;
        req.log = &log;
        state.ResumeTiming();
        if (!MakeNewTurn(req).ok) {
            state.SkipWithError("the turn failed");
            break;
        }
    }
}
BENCHMARK(BM_MakeNewTurnCommandLine)->Unit(benchmark::kMillisecond);

void BM_MakeNewTurnScreen(benchmark::State& state) {
    application();
    InitWorldTables();
    const MidGame& game = midGame();
    Session session;
    session.programDirectory = game.dir;
    QtDialogs dialogs;
    SilentMusicPlayer music;
    SilentSoundPlayer sound(session.settings);
    RecordingHelp help;
    Navigator navigator;
    Pictures pictures;
    AppContext ctx{session, dialogs, music, sound, help, navigator, pictures};
    for (auto _ : state) {
        state.PauseTiming();
        session.gameDirectory = game.fresh();
        session.random = Random(7);
        if (!ReadGameFile(gameFile(session.gameDirectory), session.state, &session.saveFiller)) {
            state.SkipWithError("the game file could not be read");
            break;
        }
        auto* screen = new TurnManagerScreen(ctx, "Bench");
        screen->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // What the "Make New Turn" button runs, log window and all.
        screen->makeNewTurn();
        state.PauseTiming();
        if (LogWindow* log = screen->logWindow()) {
            delete log;
        }
        delete screen;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeNewTurnScreen)->Unit(benchmark::kMillisecond);

}  // namespace
