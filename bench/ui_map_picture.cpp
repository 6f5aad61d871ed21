// Building a screen's map picture: loading MAPPA.BMP and colouring all 108
// territories (the Map screen does this once on opening).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "gamedata/game_state.h"
#include "ui/common/map_picture.h"

namespace {

void BM_LoadAndPaintAllTerritories(benchmark::State& st) {
    qputenv("KV_MEDIA_DIR", KV_MEDIA_DIR);
    kv::GameState state;
    for (int t = 1; t <= kv::kTerritoryCount; ++t) {
        state.territory(t).owner = static_cast<uint8_t>(1 + t % 8);
        state.territory(t).castleLevel = static_cast<uint8_t>(1 + t % 4);
    }
    for (auto _ : st) {
        QImage map = kv::ui::composeMapPicture(state, kv::ui::PaintMode::Normale);
        benchmark::DoNotOptimize(map.constBits());
    }
}
BENCHMARK(BM_LoadAndPaintAllTerritories)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& st) {
    int x = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(kv::ui::hitTestArea(x % 924, (x * 7) % 820));
        ++x;
    }
}
BENCHMARK(BM_HitTest);

}  // namespace
