// A whole turn with a closed turn a hostile player made: the input changes
// bytes of Cartan's view of the game anywhere in its tables and adds
// messages; whatever the Turn Manager then accepts or refuses, the turn must
// end in a sound game that can be written.
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "gamedata/game_state.h"
#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"
#include "turns/fog_of_war.h"
#include "turns/merge.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"

namespace {

// Built once: a new game from seed 11 with 1,000 gold and 25,000 population, then armies of
// families 1 and 2 in territory 98, their ships side by side in one sea zone and a spy of family
// 1, so the edits below can reach encounters.
const kv::GameState& startOfTurn() {
    static const kv::GameState game = [] {
        kv::GameState s;
        kv::FamilySet all{};
        all.fill(true);
        kv::distributeDefault(s, all);
        kv::Random r(11);
        kv::buildNewGame(s, 1000, 25000, kv::DateTime{2025, 1, 2, 8, 9, 10}, r, nullptr);
        s.header.set(3, "02-03-2025", "09:10:11");
        // Two families' armies in Cartan's Orano, ships side by side, a spy.
        s.army(1, 1) = kv::Army{98, 120, 20, 5, 1, 1, 300, kv::StayStill, 0, 30};
        s.army(2, 1) = kv::Army{98, 80, 10, 0, 0, 0, 200, kv::StayStill, 0, 20};
        // Neighbour numbers above kTerritoryCount are sea zones; subtracting gives the zone number
        // a Ship stores, e.g. neighbour 110 with 108 territories gives zone 2.
        const int zone = kv::world().neighbours(98)[2] - kv::kTerritoryCount;
        s.ship(1, 1) = kv::Ship{static_cast<uint8_t>(zone), 0, 1, 0, 1};
        s.ship(2, 1) = kv::Ship{static_cast<uint8_t>(zone), 20, 1, 0, 2};
        s.spy(1, 1) = kv::Spy{98, 98};
        return s;
    }();
    return game;
}

// Writes one byte of a record; the offset is taken modulo sizeof(Record), so offset 200 on a
// 52-byte record writes byte 44 and no write leaves the record.
template <typename Record>
void poke(Record& record, uint8_t offset, uint8_t value) {
    static_assert(std::is_trivially_copyable_v<Record>);
    reinterpret_cast<uint8_t*>(&record)[offset % sizeof(Record)] = value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const kv::GameState& old = startOfTurn();
    kv::GameState closed = old;
    // The edits start from family 1's fogged view, the file that family would receive.
    kv::applyFogOfWar(closed, 1);
    // Input is read in groups of four bytes (table, index, offset, value), and 1 to 3 trailing
    // bytes are ignored. table % 7 picks the target: 0 to 4 edit family 1's own records, 5 edits
    // any family's army, and 6 adds a message from family 1.
    for (size_t i = 0; i + 4 <= size; i += 4) {
        const uint8_t table = data[i], index = data[i + 1], offset = data[i + 2],
                      value = data[i + 3];
        // A unit number from 1 to kUnitsPerFamily.
        const int n = index % kv::kUnitsPerFamily + 1;
        switch (table % 7) {
            case 0:
                poke(closed.territory(index % kv::kTerritoryCount + 1), offset, value);
                break;
            case 1:
                poke(closed.army(1, n), offset, value);
                break;
            case 2:
                closed.tactics(1, n)[offset % kv::kTacticsPerArmy] = value;
                break;
            case 3:
                poke(closed.ship(1, n), offset, value);
                break;
            case 4:
                poke(closed.spy(1, n), offset, value);
                break;
            case 5:
                // The high part of index picks the family and the low part picks the unit n.
                poke(closed.army(index / kv::kUnitsPerFamily % kv::kFamilyCount + 1, n), offset,
                     value);
                break;
            default: {
                kv::Message m;
                m.sender = 1;
                m.toFamily[value % kv::kFamilyCount] = 1;
                m.event[0] = index % 2;
                m.event[1] = offset;
                m.setText("x");
                closed.outMessages.push_back(m);
            }
        }
    }
    if (!kv::checkInvariants(closed).empty()) {
        return 0;  // the file reader refuses such a file before the turn sees it
    }
    kv::TurnSettings settings;
    // Family 1 is the only human seat, so its closed turn comes from the callback below.
    for (int f = 2; f <= kv::kFamilyCount; ++f) {
        settings.computerPlayer[f - 1] = true;
    }
    kv::Random random(7);
    kv::StringTurnLog log;
    const auto turn = kv::resolveTurn(
        old, settings, kv::DateTime{2025, 3, 4, 10, 11, 12}, random, log, [&](int family) {
            kv::ClosedTurn ct;
            if (family != 1) {
                return ct;
            }
            ct.state = closed;
            if (auto fault = kv::findClosedTurnFault(old, closed, 1)) {
                ct.status = kv::ClosedTurn::Status::Refused;
                ct.reason = *fault;
            } else {
                ct.status = kv::ClosedTurn::Status::Accepted;
            }
            return ct;
        });
    // Whatever was accepted or refused, the resolved game must pass the invariants or the fuzzer
    // stops.
    if (!kv::checkInvariants(turn.gameFile).empty()) {
        std::abort();
    }
    return 0;
}
