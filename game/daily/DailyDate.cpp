/*
 * Reads, writes and counts calendar dates, and answers what day it is. Text and stored numbers
 * pass the same validity check before they become a date, while the day count and its inverse work
 * by arithmetic alone and check nothing. The weekday is derived from the day count.
 */
#include "game/daily/DailyDate.h"

#include <cctype>
#include <ctime>

namespace onet {
namespace {

// While set, this stands in for the clock in Today; FixToday with no date gives the clock back.
std::optional<DailyDate> fixedToday;

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool Valid(const DailyDate& d) {
    // The month is tested before DaysIn, which uses it as an index into its table.
    return d.year >= 2000 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysIn(d.year, d.month);
}

// Built in place: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + temporary.
std::string TwoDigits(int n) {
    std::string digits = std::to_string(n);
    if (n < 10) digits.insert(digits.begin(), '0');
    return digits;
}

}  // namespace

std::optional<DailyDate> ParseDailyDate(const std::string& text) {
    // The length comes first, so the fixed positions below exist; the digit test then keeps signs
    // and spaces away from stoi.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (size_t k : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
    const DailyDate date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                         std::stoi(text.substr(8, 2))};
    if (!Valid(date)) return std::nullopt;
    return date;
}

std::string NotADateMessage(const std::string& text) {
    if (ParseDailyDate(text)) return {};
    return "\"" + text + "\" is not a date: give a real day as YYYY-MM-DD, such as 2026-12-24";
}

std::string DateText(const DailyDate& date) {
    std::string text = std::to_string(date.year);
    text += '-';
    text += TwoDigits(date.month);
    text += '-';
    text += TwoDigits(date.day);
    return text;
}

int DateNumber(const DailyDate& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

std::optional<DailyDate> DateFromNumber(int number) {
    // 20261224 splits into 2026, 12 and 24; 20260230 splits as well but fails the check on its
    // day.
    const DailyDate date{number / 10000, number / 100 % 100, number % 100};
    if (number <= 0 || !Valid(date)) return std::nullopt;
    return date;
}

// Days from the civil calendar (H. Hinnant's days_from_civil).
long DayCount(const DailyDate& date) {
    // Years are counted from March, so the leap day falls at the end of one: January and February
    // belong to the year before.
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    const long era = y / 400;
    const long yoe = y - era * 400;
    const long mp = (date.month + 9) % 12;
    // Days before the month, March being 0: April has mp 1, and (153 + 2) / 5 gives 31.
    const long doy = (153 * mp + 2) / 5 + date.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, always 146097 days; 719468 moves day 0 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

DailyDate DateOfDay(long days) {
    days += 719468;
    const long era = days / 146097;
    const long doe = days - era * 146097;
    // Takes the leap days out of the day within the era, so that dividing by 365 gives the year
    // within it, 0 to 399.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// 1970-01-01 was a Thursday.
int Weekday(const DailyDate& date) {
    // Day 0 gives 3, Thursday. Day -1 leaves a remainder of -1, which the added 7 keeps from going
    // negative: 9 % 7 is 2, Wednesday.
    return static_cast<int>((DayCount(date) % 7 + 7 + 3) % 7);
}

DailyDate Today() {
    if (fixedToday) return *fixedToday;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void FixToday(std::optional<DailyDate> date) {
    fixedToday = date;
}

}  // namespace onet
