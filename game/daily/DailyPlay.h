#pragma once
// The daily challenge on the play screen: which set, level and deal the day's board is, and
// what becomes of the board's end — the day's scored result the first time, nothing stored
// for a replay. A daily board never touches its mode's own progress.
#include <optional>

#include "engine/core/World.h"
#include "game/daily/DailyDate.h"
#include "game/daily/DailyRecord.h"

namespace onet {

class GameMode_Classic;

// True while the day's board is what the play screen plays.
bool IsDaily();
std::optional<DailyDate> DailyDay();
// Makes the next play screen the daily challenge of that date.
void ChooseDaily(const DailyDate& date);

// Called by the level set that opens: for the daily, switches on the day's level with the
// day's deal and the set's own allowance, and answers true; otherwise false.
bool OpenDailyLevel(GameMode_Classic& set);

// The day's board has ended, won or lost: the first end of a date is its scored result.
// Once per board; nothing for a board that is no daily.
void FinishDaily(engine::World& world, bool won);

// The end of the last daily board: its result, and whether it was the scored one.
struct DailyOutcome {
    DailyDate date;
    DailyResult result;
    bool scored = false;
};
const std::optional<DailyOutcome>& LastDailyOutcome();

}  // namespace onet
