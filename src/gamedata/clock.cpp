/*
 * Formats a DateTime as fixed-width text, rewrites a mm-dd-yyyy date in the long form, and reads
 * the local wall clock.
 */
#include "gamedata/clock.h"

#include <cstdio>
#include <ctime>

namespace kv {

std::string DateTime::date() const {
    char buf[32];
    // Each field is zero-padded, so month 3, day 5, year 2025 gives "03-05-2025".
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", month, day, year);
    return buf;
}

std::string DateTime::time() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second);
    return buf;
}

std::string longDate(const std::string& date) {
    static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Only the dashes and the month's digits are checked; the day and year text is copied as it
    // stands.
    if (date.size() == 10 && date[2] == '-' && date[5] == '-' && digit(date[0]) && digit(date[1])) {
        const int month = (date[0] - '0') * 10 + (date[1] - '0');
        if (month >= 1 && month <= 12) {
            return date.substr(3, 2) + " " + kMonths[month - 1] + " " + date.substr(6, 4);
        }
    }
    return date;
}

DateTime Clock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace kv
