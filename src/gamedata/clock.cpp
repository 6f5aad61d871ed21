#include "gamedata/clock.h"

#include <cstdio>
#include <ctime>

namespace kv {

std::string DateTime::date() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", month, day, year);
    return buf;
}

std::string DateTime::time() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second);
    return buf;
}

DateTime Clock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace kv
