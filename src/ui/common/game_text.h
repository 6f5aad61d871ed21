#pragma once
// The game's own ways of writing numbers and dates, for labels: the rules
// state them once (numText, longDate), the screens only convert.
#include <QString>
#include <string>

#include "gamedata/clock.h"
#include "gamedata/order_codes.h"

namespace kv::ui {

// A number as the game writes it in texts: a blank before a non-negative one.
inline QString classic(long long n) {
    return QString::fromStdString(numText(n));
}

// A header's date as the turn lists show it ("04 Mar 2025").
inline QString longDate(const std::string& date) {
    const std::string text = kv::longDate(date);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kv::ui
