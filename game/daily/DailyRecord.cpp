/*
 * Keeps one result per date as three integers in the store, plus a streak count with the last day
 * it covers. ReadDaily checks what it reads and treats a damaged record as not played; RecordDaily
 * relies on that answer, so it refuses a second result but writes over a damaged one. A result for
 * today then moves the streak, starting from what DailyStreak makes of the stored count and date.
 */
#include "game/daily/DailyRecord.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/ui/Language.h"

namespace onet {
namespace {

// A damaged record is read again by every look at it; the log hears of it once.
void LogOnce(const std::string& line) {
    static std::set<std::string> told;
    if (told.insert(line).second) engine::Log(line);
}

std::string Key(const DailyDate& date, const char* field) {
    return "Daily" + std::to_string(DateNumber(date)) + field;
}

constexpr const char* kFields[] = {"Stars", "Score", "Seconds"};
constexpr const char* kStreak = "DailyStreak";
constexpr const char* kStreakDate = "DailyStreakDate";

// What damages a record, or "" for a sound one.
std::string Damage(engine::Store& prefs, const DailyDate& date, const DailyResult& r) {
    // Missing fields are reported first: ReadDaily reads them as -1, which the range checks below
    // would otherwise name as a stored value.
    for (const char* field : kFields)
        if (!prefs.HasKey(Key(date, field))) return std::string("no ") + field;
    if (r.stars < 0 || r.stars > 3) return "stars " + std::to_string(r.stars);
    if (r.score < 0) return "score " + std::to_string(r.score);
    if (r.seconds < 0) return "seconds " + std::to_string(r.seconds);
    return {};
}

}  // namespace

std::optional<DailyResult> ReadDaily(engine::Store& prefs, const DailyDate& date) {
    bool any = false;
    // One key is enough to count as a record, so a partial one is logged as damaged while an
    // unplayed date stays silent.
    for (const char* field : kFields) any = any || prefs.HasKey(Key(date, field));
    if (!any) return std::nullopt;
    const DailyResult r{prefs.GetInt(Key(date, "Stars"), -1), prefs.GetInt(Key(date, "Score"), -1),
                        prefs.GetInt(Key(date, "Seconds"), -1)};
    if (std::string damage = Damage(prefs, date, r); !damage.empty()) {
        LogOnce("Daily record " + DateText(date) + " is damaged (" + damage +
                "): read as not played");
        return std::nullopt;
    }
    return r;
}

bool RecordDaily(engine::Store& prefs, const DailyDate& date, const DailyResult& result) {
    if (ReadDaily(prefs, date)) return false;
    engine::SavePoint save(prefs);
    prefs.SetInt(Key(date, "Stars"), result.stars);
    prefs.SetInt(Key(date, "Score"), result.score);
    prefs.SetInt(Key(date, "Seconds"), result.seconds);
    // Only a day played on the day carries the streak: a past date opened later does not.
    const DailyDate today = Today();
    if (!(date == today)) return true;
    // Read before the streak date is overwritten, since the gap to that date decides the count: 4
    // up to yesterday becomes 5, and after a missed day 0 becomes 1.
    const int streak = DailyStreak(prefs);
    const std::optional<DailyDate> last = DateFromNumber(prefs.GetInt(kStreakDate, 0));
    // The streak date can already be today when today's damaged record is written again; the day
    // is then not counted twice.
    const bool playedToday = last && *last == today;
    prefs.SetInt(kStreak, playedToday ? streak : streak + 1);
    prefs.SetInt(kStreakDate, DateNumber(today));
    return true;
}

int DailyStreak(engine::Store& prefs) {
    if (!prefs.HasKey(kStreakDate)) return 0;
    const std::optional<DailyDate> last = DateFromNumber(prefs.GetInt(kStreakDate, 0));
    const int streak = prefs.GetInt(kStreak, 0);
    if (!last || streak < 1) {
        LogOnce("Daily streak is damaged (" + std::string(kStreakDate) + " " +
                std::to_string(prefs.GetInt(kStreakDate, 0)) + ", " + kStreak + " " +
                std::to_string(streak) + "): read as 0");
        return 0;
    }
    // Day counts are subtracted, not date numbers: 31 January to 1 February is 1, where 20250201 -
    // 20250131 would be 70. A last day later than today gives a negative gap and so 0.
    const long gap = DayCount(Today()) - DayCount(*last);
    return gap == 0 || gap == 1 ? streak : 0;
}

std::string ClockText(int seconds) {
    std::string text = std::to_string(seconds / 60);
    // 65 seconds gives "1:05"; minutes don't roll over into hours, so 3725 gives "62:05".
    text += seconds % 60 < 10 ? ":0" : ":";
    text += std::to_string(seconds % 60);
    return text;
}

std::string DailyShareText(const DailyDate& date, const DailyResult& result) {
    std::string stars;
    for (int k = 0; k < 3; ++k) stars += k < result.stars ? "★" : "☆";
    return engine::Translate("daily.share", {{"date", DateText(date)},
                                             {"stars", stars},
                                             {"score", std::to_string(result.score)},
                                             {"time", ClockText(result.seconds)}});
}

}  // namespace onet
