/*
 * Implements in-box delivery and the random family order for the shared turn context. Every
 * delivery goes through deliverMessage, which addresses exactly one family and caps its in-box at
 * kInboxLimit.
 */
#include "turns/turn_context.h"

namespace kv {

void TurnContext::deliverMessage(int sender, int recipient, const BattleDescriptor& event,
                                 const std::string& text) {
    if (!isFamily(recipient)) {
        return;
    }
    Message m;
    m.sender = static_cast<uint8_t>(sender);
    m.toTurnManager = 0;
    m.toFamily.fill(0);
    m.toFamily[recipient - 1] = 1;
    m.toGameManager = 0;
    m.event = event;
    m.setText(text);
    auto& box = inboxes[recipient - 1];
    // A full box drops just enough of its oldest messages to make room. With 255 messages one is
    // erased; with 257, three are erased. Either way the push that follows ends at 255.
    if (box.size() >= static_cast<size_t>(kInboxLimit)) {
        box.erase(box.begin(), box.begin() + (box.size() - kInboxLimit + 1));
    }
    box.push_back(std::move(m));
}

void TurnContext::deliverEvent(int recipient, const std::string& text) {
    deliverMessage(0, recipient, Message::blankEvent(), text);
}

void TurnContext::deliverBattleEvent(int recipient, const BattleDescriptor& descriptor,
                                     const std::string& text) {
    deliverMessage(0, recipient, descriptor, text);
}

std::array<int, kFamilyCount> TurnContext::randomFamilyOrder() {
    random.reseedFromClock();
    const int s = random.below(kFamilyCount) + 1;
    std::array<int, kFamilyCount> order{};
    // The order is a rotation starting at s: with s = 3 it runs 3, 4, …, 8, 1, 2, so each family
    // appears exactly once.
    for (int k = 0; k < kFamilyCount; ++k) {
        order[k] = (s - 1 + k) % kFamilyCount + 1;
    }
    return order;
}

}  // namespace kv
