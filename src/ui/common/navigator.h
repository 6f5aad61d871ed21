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
    // The Map on one area, the Messages screen on one IN message (1-based):
    // for screens that point at a place or an event. False when the program
    // has registered no such opener.
    void setAreaOpener(std::function<void(int area)> opener) { areaOpener_ = std::move(opener); }
    bool openArea(int area) {
        if (!areaOpener_) {
            return false;
        }
        auto opener = areaOpener_;
        opener(area);
        return true;
    }
    void setMessageOpener(std::function<void(int message)> opener) {
        messageOpener_ = std::move(opener);
    }
    bool openMessage(int message) {
        if (!messageOpener_) {
            return false;
        }
        auto opener = messageOpener_;
        opener(message);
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
    std::function<void(int)> areaOpener_;
    std::function<void(int)> messageOpener_;
};

}  // namespace kv::ui
