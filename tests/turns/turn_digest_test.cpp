/*
 * Tests the turn digest from four sides. Battle messages made by the battle phases are checked
 * through battleOutcome and then through computeTurnDigest. Two hand-built turns are compared line
 * by line. turnAlerts is run over a set of single-change setups. Archive reading by
 * readPreviousTurn and readScoreHistory is run against a temp directory holding written turn files
 * and deliberately corrupted ones.
 */
#include "turns/turn_digest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "battles/standard_tactics.h"
#include "gamedata/game_file.h"
#include "gamedata/temp_dir.h"
#include "gamedata/turn_files.h"
#include "state_builder.h"
#include "turns/score.h"

namespace kv {
namespace {

using test::emptyWorld;
using test::Harness;

// Returns the first line of that kind in digest order, or nullptr. Tests call it only for kinds
// they expect once, and check that with countLines.
const DigestLine* findLine(const TurnDigest& d, DigestKind kind) {
    for (const DigestLine& l : d.lines) {
        if (l.kind == kind) {
            return &l;
        }
    }
    return nullptr;
}

int countLines(const TurnDigest& d, DigestKind kind) {
    int n = 0;
    for (const DigestLine& l : d.lines) {
        n += l.kind == kind ? 1 : 0;
    }
    return n;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The verdict of every battle must agree with what the turn did to the
// armies, ships and castles, seen from both families.
TEST(TurnDigest, BattleVerdictsAgreeWithTheTurnThatFoughtThem) {
    struct Case {
        const char* what;
        int menA, menB;  // army battle; menB < 0: ship battle, menA < 0: castle assault
    };
    const Case cases[] = {
        {"strong attacker", 160, 10},    {"strong defender", 10, 160},
        {"attacker without men", 0, 30}, {"castle without guard", -1, 0},
        {"sea battle", 0, -1},
    };
    // Each case gets a fresh Harness scripted with the single draw 0.0, so the outcome does not
    // depend on a seed.
    for (const Case& c : cases) {
        Harness h(std::vector{0.0});
        // Both counts >= 0 selects an army battle, and a negative menA selects a castle assault.
        // Otherwise it is a sea battle: {0, -1} fails the first test, and menA = 0 is not
        // negative.
        if (c.menA >= 0 && c.menB >= 0) {
            // Knights are a quarter of menA by integer division: 160 gives 40, 10 gives 2, and 0
            // gives none.
            h.army(2, 1,
                   {.location = 20,
                    .soldiers = c.menA,
                    .knights = c.menA / 4,
                    .action = AttackArmy,
                    .target = encodeUnitRef(5, 9)});
            h.army(5, 9, {.location = 20, .soldiers = c.menB, .knights = c.menB / 4});
            h.state.tactics(2, 1) = LoadStandardTactics(LinearFront);
            h.state.tactics(5, 9) = LoadStandardTactics(LinearFront);
            armyBattles(h.ctx);
        } else if (c.menA < 0) {
            h.own(53, 5, Donjon).castleDamage = 90;
            h.army(2, 1, {.location = 53, .soldiers = 100, .action = AttackCastle});
            // ArmySpec has no field for rams, so they are set on the state after army() has reset
            // the slot. Doing it before that call would be wiped.
            h.state.army(2, 1).rams = 3;
            h.state.tactics(2, 1) = LoadStandardTactics(LinearFront);
            castleBattles(h.ctx);
        } else {
            h.ship(2, 1, 4).action = AttackShip;
            h.state.ship(2, 1).target = static_cast<uint8_t>(encodeUnitRef(5, 9));
            h.state.ship(2, 1).tactic = 2;
            h.ship(5, 9, 4).damage = 96;  // five more sink it
            shipBattles(h.ctx);
        }
        // inbox(5)[0] is read below without a size check. That relies on the battle writing to the
        // defender as well.
        ASSERT_EQ(h.inbox(2).size(), 1u) << c.what;
        const auto mine = battleOutcome(h.inbox(2)[0], 2);
        const auto theirs = battleOutcome(h.inbox(5)[0], 5);
        ASSERT_TRUE(mine && theirs) << c.what;
        EXPECT_FALSE(battleOutcome(h.inbox(2)[0], 3)) << c.what << ": a family not in it";
        EXPECT_TRUE(mine->attacked) << c.what;
        EXPECT_FALSE(theirs->attacked) << c.what;
        EXPECT_EQ(mine->enemy, 5) << c.what;
        EXPECT_EQ(theirs->enemy, 2) << c.what;

        bool attackerWon = false;
        bool defenderWon = false;
        // The winner is judged from the state the phase left behind: the castle's owner, or which
        // side's ship or army still exists.
        if (c.menA < 0) {
            attackerWon = h.state.territory(53).owner == 2;
            defenderWon = !attackerWon;
            EXPECT_EQ(mine->place, 53) << c.what;
        } else if (c.menB < 0) {
            attackerWon = !h.state.ship(5, 9).exists() && h.state.ship(2, 1).exists();
            defenderWon = !h.state.ship(2, 1).exists() && h.state.ship(5, 9).exists();
            EXPECT_EQ(mine->place, areaOfSeaZone(4)) << c.what;
        } else {
            const bool a = h.state.army(2, 1).exists();
            const bool b = h.state.army(5, 9).exists();
            attackerWon = a && !b;
            defenderWon = b && !a;
            EXPECT_EQ(mine->place, 20) << c.what;
        }
        // If both sides survive, or neither does, both flags stay false. The ASSERT rejects such a
        // fixture instead of checking a verdict for it.
        ASSERT_TRUE(attackerWon || defenderWon) << c.what << ": the fixture should be decisive";
        const DigestKind forA = attackerWon ? DigestKind::BattleWon : DigestKind::BattleLost;
        const DigestKind forB = attackerWon ? DigestKind::BattleLost : DigestKind::BattleWon;
        EXPECT_EQ(mine->result, forA) << c.what;
        EXPECT_EQ(theirs->result, forB) << c.what;

        // The digest lists it and links it to the event.
        GameState turn = emptyWorld();
        // A one-turn digest with no earlier turn is built from family 2's inbox alone. Its only
        // message is linked as 1, so message links count from 1.
        turn.inMessages = h.inbox(2);
        const TurnDigest d = computeTurnDigest(nullptr, turn, 2);
        const DigestLine* line = findLine(d, forA);
        ASSERT_NE(line, nullptr) << c.what;
        EXPECT_EQ(line->message, 1) << c.what;
        EXPECT_EQ(line->area, mine->place) << c.what;
        // The text names the enemy, family 5, by its family name.
        EXPECT_TRUE(contains(line->text, "Eullan")) << line->text;
    }
}

TEST(TurnDigest, ChangesBetweenTwoTurnsWithNamesAndLinks) {
    GameState before = emptyWorld();
    before.header.set(4, "01-01-2025", "10:00:00");
    Territory& home = before.territory(20);
    home.owner = 3;
    home.castleLevel = Donjon;
    home.castleGold = 1000;
    home.population = 5000;
    home.castleGoods = {10, 0, 0, 80, 0};
    before.territory(21).owner = 3;  // lost to Leibner
    before.territory(53).owner = 3;  // lost with its castle
    before.territory(53).castleLevel = Defenced;
    before.territory(54).owner = 2;  // gained from Leibner
    before.territory(55).owner = 2;  // gained with its castle
    before.territory(55).castleLevel = Donjon;
    before.army(3, 1) = Army{.location = 21, .soldiers = 40};
    before.army(3, 2) = Army{.location = 20, .soldiers = 40};
    before.ship(3, 1) = Ship{.location = 7};
    before.spy(3, 4) = Spy{.location = 60, .destination = 60};

    // now starts as a copy of before, so only the fields changed below differ between the two
    // turns.
    GameState now = before;
    now.header.set(5, "01-02-2025", "10:00:00");
    now.territory(20).castleLevel = Defenced;
    now.territory(20).castleGold = 1300;
    now.territory(20).population = 5120;
    now.territory(20).castleGoods = {15, 0, 0, 60, 0};
    now.territory(21).owner = 2;
    now.territory(53).owner = 2;
    now.territory(54).owner = 3;
    now.territory(55).owner = 3;
    now.army(3, 1) = Army{};
    now.ship(3, 1) = Ship{};
    now.ship(3, 2) = Ship{.location = 9};
    now.spy(3, 4) = Spy{};

    // The digest is read from family 3's view. Because an earlier turn is given, no Note line is
    // expected.
    const TurnDigest d = computeTurnDigest(&before, now, 3);
    EXPECT_EQ(d.turn, 5);
    EXPECT_EQ(d.previousTurn, 4);
    EXPECT_EQ(findLine(d, DigestKind::Note), nullptr);

    struct Expect {
        DigestKind kind;
        int area;
        std::string part;
    };
    // Ship lines link to areaOfSeaZone of the zone. Every other line links to the territory
    // itself.
    const Expect expected[] = {
        {DigestKind::TerritoryLost, 21, world().territoryName(21) + " to Leibner"},
        {DigestKind::CastleLost, 53, world().territoryName(53) + " (Defenced) to Leibner"},
        {DigestKind::TerritoryGained, 54, world().territoryName(54) + " from Leibner"},
        {DigestKind::CastleGained, 55, world().territoryName(55) + " (Donjon) from Leibner"},
        {DigestKind::CastleChanged, 20, "Defenced (was Donjon)"},
        {DigestKind::ArmyLost, 21, "Army #1 lost (last in " + world().territoryName(21)},
        {DigestKind::ShipLost, areaOfSeaZone(7), "Ship #1 lost (last in Sea Zone # 7)"},
        {DigestKind::ShipLaunched, areaOfSeaZone(9), "Ship #2 launched in Sea Zone # 9"},
        {DigestKind::SpyLost, 60, "Spy #4 lost (last in " + world().territoryName(60)},
    };
    for (const Expect& e : expected) {
        const DigestLine* line = findLine(d, e.kind);
        ASSERT_NE(line, nullptr) << e.part;
        EXPECT_EQ(line->area, e.area) << line->text;
        EXPECT_TRUE(contains(line->text, e.part)) << line->text << " / " << e.part;
        EXPECT_EQ(countLines(d, e.kind), 1) << e.part;
    }
    // One line per own territory: the changes of one kept, the contents of
    // the gained ones, nothing for one where nothing moved.
    std::vector<std::pair<int, std::string>> castles;
    // Own territories in now are 20, 54 and 55, since 21 and 53 were lost, and they are listed in
    // area order. For 20 the line gives deltas: gold 1000→1300 is +300, goods slot 0 (Iron) 10→15
    // is +5, slot 3 (Food) 80→60 is -20. Goods that stayed at 0 are left out.
    for (const DigestLine& l : d.lines) {
        if (l.kind == DigestKind::Castle) {
            castles.emplace_back(l.area, l.text);
        }
    }
    ASSERT_EQ(castles.size(), 3u);
    EXPECT_EQ(castles[0].first, 20);
    EXPECT_EQ(castles[0].second, world().territoryName(20) +
                                     " (Defenced): gold 1300 (+300), population 5120 (+120), "
                                     "Iron 15 (+5), Food 60 (-20)");
    EXPECT_EQ(castles[1].first, 54);
    EXPECT_EQ(castles[2].first, 55);
    EXPECT_TRUE(contains(findLine(d, DigestKind::Treasury)->text, "1300 (+300) gold"))
        << findLine(d, DigestKind::Treasury)->text;
    // The unit that stayed is not reported lost.
    EXPECT_FALSE(contains(findLine(d, DigestKind::ArmyLost)->text, "Army #2"));
}

TEST(TurnDigest, WithoutAnEarlierTurnDescribesThePosition) {
    GameState now = emptyWorld();
    now.header.set(1, "01-02-2025", "10:00:00");
    now.territory(20).owner = 4;
    now.territory(20).castleLevel = Donjon;
    now.territory(20).castleGold = 900;
    now.territory(20).castleGoods = {0, 7, 0, 0, 0};
    now.army(4, 1) = Army{.location = 20, .soldiers = 40, .knights = 5};
    now.spy(4, 1) = Spy{.location = 20, .destination = 20};

    // With no earlier turn, previousTurn is -1 and a Note line leads the digest.
    const TurnDigest d = computeTurnDigest(nullptr, now, 4);
    EXPECT_EQ(d.previousTurn, -1);
    ASSERT_NE(findLine(d, DigestKind::Note), nullptr);
    // 40 soldiers plus 5 knights make 45 men. Note the singular "army" and "spy" and the plural
    // "ships" for a count of 0.
    EXPECT_TRUE(contains(findLine(d, DigestKind::Forces)->text, "1 army (45 men), 0 ships, 1 spy"));
    const DigestLine* castle = findLine(d, DigestKind::Castle);
    ASSERT_NE(castle, nullptr);
    // With no earlier turn there are no deltas. The population of 1000 comes from emptyWorld, and
    // of the goods only the non-zero slot 1 (Wood 7) is listed.
    EXPECT_EQ(castle->text,
              world().territoryName(20) + " (Donjon): gold 900, population 1000, Wood 7");
    for (DigestKind k : {DigestKind::TerritoryGained, DigestKind::ArmyLost, DigestKind::SpyLost}) {
        EXPECT_EQ(findLine(d, k), nullptr);
    }
    // A family out of range gets nothing rather than a crash.
    EXPECT_TRUE(computeTurnDigest(nullptr, now, 0).lines.empty());
    EXPECT_TRUE(computeTurnDigest(&now, now, 9).lines.empty());
}

// Alerts come from the opened turn alone and each leads to its place or
// message; what is not the family's business raises none.
TEST(TurnDigest, AlertsFromTheOpenedTurnWithTheirLinks) {
    const int me = 3;
    const int castle = 20;
    const auto touches = [](int a, int b) {
        for (int n : world().neighbours(a)) {
            if (n == b) {
                return true;
            }
        }
        return false;
    };
    // field is the first territory other than the castle that is not adjacent to it. Adjacency is
    // tested in both directions.
    int field = 0;  // own, no castle, away from the castle
    for (int t = 1; t <= kTerritoryCount && field == 0; ++t) {
        field = t != castle && !touches(t, castle) && !touches(castle, t) ? t : 0;
    }
    // beside is the first land neighbour of the castle other than field. isLandArea keeps sea
    // areas out.
    int beside = 0;  // a foreign territory next to the castle
    for (int n : world().neighbours(castle)) {
        if (isLandArea(n) && n != field && beside == 0) {
            beside = n;
        }
    }
    ASSERT_NE(beside, 0);
    int far = 0;  // foreign and next to nothing of ours
    // far is searched from the highest territory down. It must not be castle, field or beside, and
    // none of its neighbours may be castle or field.
    for (int t = kTerritoryCount; t >= 1 && far == 0; --t) {
        bool near = t == castle || t == field || t == beside;
        for (int n : world().neighbours(t)) {
            near = near || n == castle || n == field;
        }
        far = near ? 0 : t;
    }

    struct Case {
        const char* what;
        std::function<void(GameState&)> setUp;
        std::vector<std::pair<DigestKind, int>> expected;  // kind, area or message
        const char* text;                                  // in the first alert
    };
    const auto army = [](int family, int n, uint8_t where) {
        return [=](GameState& s) { s.army(family, n) = Army{.location = where, .soldiers = 60}; };
    };
    // An empty Message is pushed before m, so m is message 2. That is why the case expects
    // {PlayerMessage, 2}. The alert quotes only the first line of the text, without its leading
    // spaces.
    const auto message = [](int sender) {
        return [=](GameState& s) {
            Message m;
            m.sender = static_cast<uint8_t>(sender);
            m.toFamily[me - 1] = 1;
            m.setText("  Peace for three turns?\r\nYours, the other side");
            s.inMessages.push_back(Message{});
            s.inMessages.push_back(m);
        };
    };
    // Location 203 puts the army aboard a ship rather than in a territory, and such an army raises
    // no alert. Where a case expects two alerts, their order is checked too: EnemyNear comes
    // before CastleThreatened.
    const Case cases[] = {
        {"quiet turn", [](GameState&) {}, {}, ""},
        {"a player's message",
         message(2),
         {{DigestKind::PlayerMessage, 2}},
         "Message from Leibner: \"Peace for three turns?\""},
        {"own message sent back", message(me), {}, ""},
        {"enemy in an own field",
         army(5, 7, static_cast<uint8_t>(field)),
         {{DigestKind::EnemyNear, field}},
         "Enemy in your"},
        {"enemy next to the castle",
         army(5, 7, static_cast<uint8_t>(beside)),
         {{DigestKind::EnemyNear, beside}, {DigestKind::CastleThreatened, castle}},
         "Army #7 (60 men)"},
        {"enemy in the castle's territory",
         army(2, 1, static_cast<uint8_t>(castle)),
         {{DigestKind::EnemyNear, castle}, {DigestKind::CastleThreatened, castle}},
         "Enemy in your"},
        {"enemy far away", army(5, 7, static_cast<uint8_t>(far)), {}, ""},
        {"enemy aboard a ship", army(5, 7, 203), {}, ""},
        {"own army", army(me, 1, static_cast<uint8_t>(beside)), {}, ""},
        {"no tax at the castle",
         [](GameState& s) { s.territory(castle).taxRate = 0; },
         {{DigestKind::TaxHint, castle}},
         "(0 %)"},
    };
    // Every case starts from the same base. Family 3 holds a Donjon at castle with 10 % tax and 25
    // guards, and also holds field. Family 2 holds beside.
    for (const Case& c : cases) {
        GameState s = emptyWorld();
        s.territory(castle).owner = me;
        s.territory(castle).castleLevel = Donjon;
        s.territory(castle).taxRate = 10;
        s.territory(castle).guardSoldiers = 25;
        s.territory(field).owner = me;
        s.territory(beside).owner = 2;
        c.setUp(s);
        const std::vector<DigestLine> alerts = turnAlerts(s, me);
        std::vector<std::pair<DigestKind, int>> got;
        for (const DigestLine& l : alerts) {
            EXPECT_TRUE(isAlert(l.kind)) << c.what;
            // For PlayerMessage the message number is recorded, and for every other kind the area.
            got.emplace_back(l.kind, l.kind == DigestKind::PlayerMessage ? l.message : l.area);
        }
        EXPECT_EQ(got, c.expected) << c.what;
        if (!alerts.empty()) {
            EXPECT_TRUE(contains(alerts[0].text, c.text)) << c.what << ": " << alerts[0].text;
        }
        // The digest lists them first, after the note.
        const TurnDigest d = computeTurnDigest(nullptr, s, me);
        // d.lines[0] is the Note, since there is no earlier turn, so alert i must appear at line i
        // + 1.
        for (size_t i = 0; i < alerts.size(); ++i) {
            ASSERT_LT(i + 1, d.lines.size());
            EXPECT_EQ(d.lines[i + 1].text, alerts[i].text) << c.what;
        }
    }
    const GameState s = emptyWorld();
    EXPECT_TRUE(turnAlerts(s, 0).empty());
    EXPECT_TRUE(turnAlerts(s, 9).empty());
}

TEST(TurnDigest, PreviousTurnIsTheNewestReadableArchiveBelowTheTurn) {
    testing::TempDir dir;
    const int family = 6;
    std::string why;
    // The archive directory has not been created yet, so the reason given is that no earlier turn
    // exists.
    EXPECT_FALSE(readPreviousTurn(dir.path(), family, 5, &why));
    EXPECT_TRUE(contains(why, "No earlier turn")) << why;

    ASSERT_TRUE(ensureOldTurnDirectory(dir.path(), family).ok);
    Random r(3);
    for (int t : {2, 3, 5}) {
        GameState s = emptyWorld();
        s.header.set(t, "01-02-2025", "10:00:00");
        ASSERT_TRUE(WriteGameFile(oldTurnFile(dir.path(), family, t), s, 0, r).ok);
    }
    // The archives are turns 2, 3 and 5. Asked for turn 5, the newest archive strictly below it is
    // 3.
    const auto prev = readPreviousTurn(dir.path(), family, 5);
    ASSERT_TRUE(prev);
    EXPECT_EQ(prev->header.turnNumber(), 3);  // turn 5's own archive is not "previous"

    // A damaged archive is reported, not used and not fatal.
    std::ofstream(oldTurnFile(dir.path(), family, 4), std::ios::binary) << "not a turn";
    // Corrupt turn 4 is now the newest archive below 5. The read fails and reports it, rather than
    // falling back to turn 3.
    EXPECT_FALSE(readPreviousTurn(dir.path(), family, 5, &why));
    EXPECT_TRUE(contains(why, "turn 4 cannot be read")) << why;
}

// The score table rides in message 2, addressed to every family. An empty message comes first.
GameState withScoreTable(int turn, const GameState& board,
                         std::array<bool, kFamilyCount> gone = {}) {
    GameState s = emptyWorld();
    s.header.set(turn, "01-02-2025", "10:00:00");
    Message m;
    m.toFamily.fill(1);
    m.setText(scoreTableText(board, gone, turn));
    s.inMessages.push_back(Message{});
    s.inMessages.push_back(m);
    return s;
}

TEST(ScoreHistory, ReadsTheScoreTablesOfKeptTurnsOldestFirst) {
    GameState board = emptyWorld();
    board.territory(1).owner = 1;
    board.territory(2).owner = 7;
    board.territory(2).castleLevel = Defenced;
    board.ship(7, 1) = Ship{.location = 3};
    std::array<bool, kFamilyCount> gone{};
    gone[4] = true;  // Eullan is out of the game

    // score holds one optional value per family. The family marked gone has none, and a turn with
    // no score table yields nothing at all.
    const auto table = scoreTableOf(withScoreTable(9, board, gone));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->turn, 9);
    for (const ScoreRow& row : rankFamilies(board)) {
        if (row.family == 5) {
            EXPECT_FALSE(table->score[4]);
        } else {
            EXPECT_EQ(table->score[static_cast<size_t>(row.family - 1)], row.score) << row.family;
        }
    }
    EXPECT_FALSE(scoreTableOf(emptyWorld()));

    // Archives of turns 1..6: turn 4 damaged, turn 2 without a score table;
    // at most three of the newest are read, then the current turn.
    testing::TempDir dir;
    const int family = 7;
    ASSERT_TRUE(ensureOldTurnDirectory(dir.path(), family).ok);
    Random r(3);
    // Each turn, family 7 owns territory 2 plus territories 11..10+t. Turn 5 therefore counts 6
    // territories, and turn 7 counts 8 once territory 30 is added. That is the 10 × 6 and 10 × 8
    // term in the checks below.
    for (int t = 1; t <= 6; ++t) {
        board.territory(10 + t).owner = 7;  // Lebesan grows by a territory a turn
        GameState s = t == 2 ? emptyWorld() : withScoreTable(t, board);
        s.header.set(t, "01-02-2025", "10:00:00");
        ASSERT_TRUE(WriteGameFile(oldTurnFile(dir.path(), family, t), s, 0, r).ok);
    }
    std::ofstream(oldTurnFile(dir.path(), family, 4), std::ios::binary) << "damaged";
    board.territory(30).owner = 7;
    const GameState current = withScoreTable(7, board);

    // Unlike readPreviousTurn, this skips archives it cannot use: damaged turn 4 and table-less
    // turn 2. With a limit of 3 it returns 5, 6 and the current turn 7, oldest first.
    const auto history = readScoreHistory(dir.path(), family, current, 3);
    std::vector<int> turns;
    for (const ScoreTurn& st : history) {
        turns.push_back(st.turn);
    }
    EXPECT_EQ(turns, (std::vector<int>{5, 6, 7}));
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(*history[0].score[6], 10 * 6 + 50 + 5);
    EXPECT_EQ(*history[2].score[6], 10 * 8 + 50 + 5);
    EXPECT_EQ(readScoreHistory(dir.path(), family, current, 10).size(), 5u);  // 1, 3, 5, 6, 7
    // When the directory does not exist, only the current turn's table is returned.
    EXPECT_EQ(readScoreHistory(dir.path() / "missing", family, current).size(), 1u);
}

}  // namespace
}  // namespace kv
