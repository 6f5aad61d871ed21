#pragma once
// Finding a screen's own controls by what they show: the keys, the
// navigation and the tests all name buttons by their text.
#include <QPushButton>
#include <QString>

namespace kv::ui {

template <typename Buttons>
QPushButton* findButtonByText(const Buttons& buttons, const QString& text) {
    for (QPushButton* b : buttons) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace kv::ui
