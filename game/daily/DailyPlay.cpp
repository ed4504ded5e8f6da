/*
 * Carries the daily challenge from its choice, through the opening of its board, to its result.
 * ChooseDaily leaves the date as a number in GlobalValue::dailyDate, where 0 means no daily, and
 * opening and finishing read it back through DailyDay. OpenDailyLevel has to run before each
 * board's FinishDaily, because it clears the flag and the outcome that FinishDaily sets. The
 * outcome stays in memory for LastDailyOutcome until the next daily opens.
 */
#include "game/daily/DailyPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/daily/DailyBoard.h"
#include "game/progress/GameMode_Classic.h"
#include "game/progress/GlobalValue.h"
#include "game/ui/UI_StarsManager.h"

namespace onet {
namespace {
std::optional<DailyOutcome> outcome;
bool boardFinished = false;
}  // namespace

bool IsDaily() {
    return GlobalValue::dailyDate != 0;
}

std::optional<DailyDate> DailyDay() {
    return IsDaily() ? DateFromNumber(GlobalValue::dailyDate) : std::nullopt;
}

void ChooseDaily(const DailyDate& date) {
    GlobalValue::Mode(DailyBoardOf(date).mode);
    GlobalValue::dailyDate = DateNumber(date);
}

bool OpenDailyLevel(GameMode_Classic& set) {
    const std::optional<DailyDate> day = DailyDay();
    GameManager* gm = GameManager::Instance;
    if (!day || !gm || set.Levels.empty()) return false;
    const DailyBoard board = DailyBoardOf(*day);
    gm->TotalLevel = static_cast<int>(set.Levels.size());
    gm->CurrentLevel = board.Level(gm->TotalLevel);
    gm->Score = 0;
    gm->BestScore = 0;
    gm->HintLeft = set.Hint;
    gm->SwapLeft = set.Swap;
    boardFinished = false;
    outcome.reset();
    // Levels count from 1 and the vector from 0, so level 7 is Levels[6].
    HandleGameplay* level = set.Levels[static_cast<size_t>(gm->CurrentLevel - 1)];
    if (!level) return true;
    // Set before SetActive, so the seed is in place for whatever runs on activation.
    level->sharedDealSeed = board.seed;
    level->GetObject()->SetActive(true);
    engine::Log("Daily " + DateText(*day) + ": " + set.GameModeName + " level " +
                std::to_string(gm->CurrentLevel));
    return true;
}

void FinishDaily(engine::World& world, bool won) {
    const std::optional<DailyDate> day = DailyDay();
    GameManager* gm = GameManager::Instance;
    if (!day || !gm || boardFinished) return;
    boardFinished = true;
    int stars = 0;
    if (won) {
        const UI_StarsManager* bar = world.FindObjectOfType<UI_StarsManager>();
        // A board won shows at least its first star, as the success panel does.
        stars = std::clamp(bar ? bar->numberStar() : 1, 1, 3);
    }
    const DailyResult result{stars, std::max(0, gm->Score),
                             static_cast<int>(std::lround(std::max(0.0f, gm->time)))};
    // A day played on the relaxed clock had another clock than everyone's: never its result.
    const bool scored = !gm->PlayedRelaxed() && RecordDaily(engine::StoreOf(world), *day, result);
    // scored is also false after relaxed play: the && then skips RecordDaily, so a date without a
    // result stays open for a later scored board.
    outcome = DailyOutcome{*day, result, scored};
    engine::Log("Daily " + DateText(*day) + (scored ? " scored: " : " replay, not scored: ") +
                std::to_string(result.stars) + " stars, " + std::to_string(result.score) +
                " points, " + ClockText(result.seconds));
}

const std::optional<DailyOutcome>& LastDailyOutcome() {
    return outcome;
}

}  // namespace onet
