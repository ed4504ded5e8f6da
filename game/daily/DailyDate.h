#pragma once
// Calendar dates of the daily challenge: read strictly as YYYY-MM-DD, counted in days, and
// "today" — the player's local date, or the one the command line fixes for tests.
#include <optional>
#include <string>

namespace onet {

struct DailyDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length

    bool operator==(const DailyDate&) const = default;
};

// A real date written YYYY-MM-DD (year 2000 to 9999); none for anything else ("2026-02-30",
// "2026-13-01", "abc").
std::optional<DailyDate> ParseDailyDate(const std::string& text);
// Why text is no date, for the player ("" when it is one).
std::string NotADateMessage(const std::string& text);
std::string DateText(const DailyDate& date);
// 20261224: how a date is written into stored keys and values.
int DateNumber(const DailyDate& date);
std::optional<DailyDate> DateFromNumber(int number);
// Days since 1970-01-01, and back.
long DayCount(const DailyDate& date);
DailyDate DateOfDay(long days);
// 0 Monday … 6 Sunday.
int Weekday(const DailyDate& date);

// Today: the date FixToday set, else the local calendar's.
DailyDate Today();
void FixToday(std::optional<DailyDate> date);

}  // namespace onet
