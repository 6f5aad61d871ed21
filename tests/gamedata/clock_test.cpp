// A header's date as the turn lists write it.
#include <gtest/gtest.h>

#include "gamedata/clock.h"

namespace kv {
namespace {

// longDate turns an MM-DD-YYYY string whose month runs from 01 to 12 into day, month name and
// year. A month of 13 or 00, a one-digit month with a trailing blank, an empty string or letters
// all come back exactly as given.
TEST(LongDate, MonthByNameAndAnythingElseAsItStands) {
    const std::pair<const char*, const char*> cases[] = {{"03-04-2025", "04 Mar 2025"},
                                                         {"12-31-1999", "31 Dec 1999"},
                                                         {"01-01-2000", "01 Jan 2000"},
                                                         {"13-01-2025", "13-01-2025"},
                                                         {"00-01-2025", "00-01-2025"},
                                                         {"3-04-2025 ", "3-04-2025 "},
                                                         {"", ""},
                                                         {"ab-cd-efgh", "ab-cd-efgh"}};
    for (auto [date, shown] : cases) {
        EXPECT_EQ(longDate(date), shown) << date;
    }
    // DateTime::date gives the same form that a header stores, so its result goes through longDate
    // like any header date.
    EXPECT_EQ(longDate(DateTime{2025, 3, 4}.date()), "04 Mar 2025");
}

}  // namespace
}  // namespace kv
