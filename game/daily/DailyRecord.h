#pragma once
// The daily challenge's stored results, one record per date, and the streak of consecutive
// days played. Keys (integers, see docs/store.md): "Daily<YYYYMMDD>Stars", "…Score",
// "…Seconds"; "DailyStreak" and "DailyStreakDate" (YYYYMMDD of the streak's last day).
#include <optional>
#include <string>

#include "engine/store/Store.h"
#include "game/daily/DailyDate.h"

namespace onet {

struct DailyResult {
    int stars = 0;  // 0 (lost) to 3
    int score = 0;
    int seconds = 0;  // of play on the board

    bool operator==(const DailyResult&) const = default;
};

// The scored result of that date; none when the day was not finished. A record that is
// partly there or out of range (stars 7, a negative score) reads as none, with a log line.
std::optional<DailyResult> ReadDaily(engine::Store& prefs, const DailyDate& date);
// Keeps the result as the date's scored one when the date has none yet, in one save point;
// a result for today also carries the streak on. False (nothing written) for a replay.
bool RecordDaily(engine::Store& prefs, const DailyDate& date, const DailyResult& result);
// Consecutive days up to today (or up to yesterday, while today is still open) with a
// result scored on the day itself; 0 once a day was missed.
int DailyStreak(engine::Store& prefs);

// The short text a player shares: date, stars, score and time.
std::string DailyShareText(const DailyDate& date, const DailyResult& result);
// m:ss.
std::string ClockText(int seconds);

}  // namespace onet
