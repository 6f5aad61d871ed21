#pragma once
// How a screen opens another without knowing who builds it: the program
// registers one opener per screen; a screen asks for it by name.
#include <functional>
#include <map>

namespace kv::ui {

enum class ScreenId {
    GameSlots,
    OldTurns,
    Messages,
    Map,
    BattleSimulator,
    Options,
    Converter,
};

class Navigator {
  public:
    void setOpener(ScreenId id, std::function<void()> opener) { openers_[id] = std::move(opener); }
    bool canOpen(ScreenId id) const { return openers_.count(id) != 0; }
    // False when no screen of that name exists yet.
    bool open(ScreenId id) {
        auto found = openers_.find(id);
        if (found == openers_.end()) {
            return false;
        }
        // The opener may replace itself while it runs.
        auto opener = found->second;
        opener();
        return true;
    }
    // Ends the program (after the caller has done what quitting asks).
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }
    void quit() {
        if (quit_) {
            quit_();
        }
    }

  private:
    std::map<ScreenId, std::function<void()>> openers_;
    std::function<void()> quit_;
};

}  // namespace kv::ui
