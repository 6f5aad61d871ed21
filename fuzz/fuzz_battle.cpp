// Battles: any 251 bytes are a descriptor the engine must fight to the end
// without a fault, and the fast searches must fight the same battle as the
// plain cell-by-cell scans, period by period.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "battles/battle_engine.h"
#include "battles/reference_searches.h"

namespace {

std::vector<kv::BattleGrid> fight(const kv::BattleDescriptor& d, bool literal,
                                  kv::BattleResult& result) {
    kv::BattleEngine engine;
    if (literal) {
        engine.useReferenceSearches(&kv::test::scanSearches());
    }
    std::vector<kv::BattleGrid> grids;
    result = kv::fightBattle(engine, d, [&](const kv::BattleEngine& e, int, kv::BattlePhase) {
        grids.push_back(e.grid());
    });
    return grids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kv::BattleDescriptor d;
    d.fill(' ');
    std::memcpy(d.data(), data, std::min(size, d.size()));
    kv::BattleResult fast;
    kv::BattleResult literal;
    const auto fastGrids = fight(d, false, fast);
    const auto literalGrids = fight(d, true, literal);
    if (!(fast == literal) || fastGrids != literalGrids) {
        std::abort();
    }
    return 0;
}
