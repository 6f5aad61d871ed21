// Writing and reading a game file in memory and on disk: a new game with no
// messages, and a Turn Manager's file with the full 2,040 incoming messages.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "gamedata/game_file.h"

namespace {

// Fills every table so the file has real data: territory t gets owner t % 8 + 1 (territory 8 gets
// 1, territory 9 gets 2), units 1 to 10 of each family get the same army, and `count` copies of
// one message addressed to family 1 make up the incoming list.
kv::GameState stateWithMessages(int count) {
    kv::GameState s;
    s.header.set(12, "06-01-2026", "12:00:00");
    for (int t = 1; t <= kv::kTerritoryCount; ++t) {
        s.territory(t).owner = static_cast<uint8_t>(t % 8 + 1);
        s.territory(t).population = 20000;
    }
    for (int f = 1; f <= kv::kFamilyCount; ++f) {
        for (int n = 1; n <= 10; ++n) {
            s.army(f, n) = kv::Army{static_cast<uint8_t>(n), 100, 10, 1, 1, 1, 500, 1, 0, 30};
        }
    }
    kv::Message m;
    m.toFamily[0] = 1;
    m.setText("The army of the Cartan family conquered Territory # 12 and took 500 gold.");
    // assign replaces the whole list, so a count of 0 leaves inMessages empty, which is the
    // no-messages case.
    s.inMessages.assign(count, m);
    return s;
}

// One timed read of `file`; false (the run marked failed) when it does not read.
bool readBack(benchmark::State& st, const std::filesystem::path& file) {
    kv::GameState back;
    // Each call decodes into a new state, so no read starts from a previous result.
    if (!kv::ReadGameFile(file, back).ok) {
        st.SkipWithError("read failed");
        return false;
    }
    benchmark::DoNotOptimize(back);
    return true;
}

// Each iteration times one write followed by one read of the same file, so the reported time is
// the sum of both. The message count is part of the file name, so the two benchmarks that use this
// helper never share a file.
void writeAndRead(benchmark::State& st, int messages) {
    const kv::GameState s = stateWithMessages(messages);
    const auto file =
        std::filesystem::temp_directory_path() / ("kv_bench_" + std::to_string(messages) + ".DAT");
    kv::Random random(1);
    for (auto _ : st) {
        if (!kv::WriteGameFile(file, s, 0, random).ok) {
            st.SkipWithError("write failed");
            // The first failure marks the run and leaves the loop; the file is still removed
            // below.
            break;
        }
        if (!readBack(st, file)) {
            break;
        }
    }
    std::filesystem::remove(file);
}

// The same round trip on bytes in memory with no file system, so its time set against
// writeAndRead's shows what the disk adds.
void encodeAndDecode(benchmark::State& st, int messages) {
    const kv::GameState s = stateWithMessages(messages);
    kv::Random random(1);
    for (auto _ : st) {
        const auto bytes = kv::encodeGameFile(s, 0, random);
        kv::GameState back;
        benchmark::DoNotOptimize(kv::decodeGameFile(bytes, back));
    }
}

// Reading the largest kind of file a game keeps: a Turn Manager's file whose
// 2,040 incoming messages are long reports (about 10.8 MB).
void BM_ReadLongMessagesFile(benchmark::State& st) {
    // Each of the kMaxInMessages texts becomes 5,200 characters: 2,040 × 5,200 = 10,608,000
    // characters of text, which makes up most of the file's size.
    kv::GameState s = stateWithMessages(kv::kMaxInMessages);
    for (kv::Message& m : s.inMessages) {
        m.setText(std::string(5200, 'r'));
    }
    const auto file = std::filesystem::temp_directory_path() / "kv_bench_long.DAT";
    kv::Random random(1);
    // The file is written once, untimed, so only reads are measured below.
    if (!kv::WriteGameFile(file, s, 0, random).ok) {
        st.SkipWithError("write failed");
        return;
    }
    // Dividing by 1e6 reports a 10,800,000-byte file as 10.8.
    st.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    for (auto _ : st) {
        if (!readBack(st, file)) {
            break;
        }
    }
    std::filesystem::remove(file);
}

void BM_GameFileNoMessages(benchmark::State& st) {
    writeAndRead(st, 0);
}
void BM_GameFile2040Messages(benchmark::State& st) {
    writeAndRead(st, kv::kMaxInMessages);
}
void BM_GameFileInMemoryNoMessages(benchmark::State& st) {
    encodeAndDecode(st, 0);
}
void BM_GameFileInMemory2040Messages(benchmark::State& st) {
    encodeAndDecode(st, kv::kMaxInMessages);
}

}  // namespace

BENCHMARK(BM_GameFileNoMessages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFile2040Messages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLongMessagesFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFileInMemoryNoMessages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFileInMemory2040Messages)->Unit(benchmark::kMillisecond);
