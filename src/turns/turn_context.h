#pragma once
// What every phase of Make New Turn works on: the master tables, the
// families' in-boxes, the run's values, the one generator and the log.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/random.h"

namespace kv {

constexpr int kInboxLimit = 255;

// Receives the Turn Manager's log text as it is written. Lines end in CR LF
// in the log; `write` gets text without any added line break.
class TurnLog {
  public:
    virtual ~TurnLog() = default;
    virtual void write(const std::string& text) = 0;
    void line(const std::string& text) { write(text + "\r\n"); }
    void dot() { write("."); }
};

// Keeps the whole log in memory (the CLI and the tests read it back).
class StringTurnLog : public TurnLog {
  public:
    void write(const std::string& text) override { text_ += text; }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

struct TurnContext {
    GameState& master;
    Random& random;
    TurnLog& log;
    int newTurn = 1;  // N
    std::array<std::vector<Message>, kFamilyCount> inboxes{};
    std::array<bool, kFamilyCount> eliminated{};
    std::array<bool, kFamilyCount> computerPlayer{};
    std::array<std::string, kFamilyCount> playerNames{};
    // The computer level of a computer family, empty for the classic player.
    std::array<std::string, kFamilyCount> computerLevel{};
    // Per territory: army pay already drawn from its castle this turn.
    std::array<bool, kTerritoryCount> armyPayDrawn{};
    // Called after each log append and twice per battle period, so a window
    // can stay alive; may be empty.
    std::function<void()> keepAlive;

    TurnContext(GameState& m, Random& r, TurnLog& l) : master(m), random(r), log(l) {}

    void pulse() const {
        if (keepAlive) {
            keepAlive();
        }
    }
    bool isEliminated(int family) const { return eliminated[family - 1]; }

    // Appends one message to the recipient's in-box; past 255 the oldest
    // goes. Sender 0 is the Turn Manager.
    void deliverMessage(int sender, int recipient, const BattleDescriptor& event,
                        const std::string& text);
    // An event without battle data.
    void deliverEvent(int recipient, const std::string& text);
    // An event that carries a replayable battle.
    void deliverBattleEvent(int recipient, const BattleDescriptor& descriptor,
                            const std::string& text);

    // Reseeds from the clock, draws a start family s and returns s..8, 1..s-1.
    std::array<int, kFamilyCount> randomFamilyOrder();

    // A phase's title line; `end` closes its row of dots.
    void beginPhase(const std::string& title) {
        log.line(title);
        pulse();
    }
    void step() {
        log.dot();
        pulse();
    }
    void endPhase() {
        log.write("\r\n\r\n");
        pulse();
    }
};

}  // namespace kv
