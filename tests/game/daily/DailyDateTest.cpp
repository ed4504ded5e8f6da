// Dates are read strictly: a real day written YYYY-MM-DD, nothing else.
#include <gtest/gtest.h>

#include "game/daily/DailyDate.h"

namespace onet {
namespace {

// Covers the date helpers in both directions: text and eight-digit numbers to dates, and dates to
// day counts and back.
TEST(DailyDate, OnlyRealDaysAreDates) {
    EXPECT_EQ(ParseDailyDate("2026-12-24"), (DailyDate{2026, 12, 24}));
    EXPECT_EQ(ParseDailyDate("2028-02-29"), (DailyDate{2028, 2, 29}));
    // 2100 is divisible by 100 but not by 400, so it has no 29 February. 1999-12-31 is a real day,
    // refused because its year is too early. "+026" has the right length but a sign among its
    // digits.
    for (const char* bad :
         {"2026-02-30", "2026-13-01", "2026-00-10", "2026-04-31", "2100-02-29", "abc", "",
          "2026-1-05", "2026/01/05", " 2026-01-05", "2026-01-05x", "1999-12-31", "+026-01-05"})
        EXPECT_FALSE(ParseDailyDate(bad)) << bad;
}

TEST(DailyDate, DaysCountAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(DayCount({1970, 1, 1}), 0);
    // Weekdays count from Monday as 0, so Thursday is 3.
    EXPECT_EQ(Weekday({2026, 12, 24}), 3) << "a Thursday";
    for (DailyDate d : {DailyDate{2026, 12, 31}, DailyDate{2028, 2, 28}, DailyDate{2028, 2, 29}}) {
        const DailyDate next = DateOfDay(DayCount(d) + 1);
        EXPECT_EQ(DateOfDay(DayCount(d)), d);
        EXPECT_EQ(DayCount(next) - DayCount(d), 1);
    }
    EXPECT_EQ(DateOfDay(DayCount({2028, 2, 28}) + 1), (DailyDate{2028, 2, 29}));
    EXPECT_EQ(DateFromNumber(20261224), (DailyDate{2026, 12, 24}));
    EXPECT_FALSE(DateFromNumber(20260230));
    EXPECT_EQ(DateText({2027, 1, 5}), "2027-01-05");
}

}  // namespace
}  // namespace onet
