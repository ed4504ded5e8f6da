/*
 * Shows how the last daily board ended and shares its result as text. The labels and stars are
 * filled anew each time the panel is enabled, from the last outcome held in memory, with the
 * streak read from the store. Sharing starts from the same outcome but prefers the result stored
 * for its date, then reports on the panel whether the text was taken.
 */
#include "game/daily/DailyPanel.h"

#include "engine/data/Schema.h"
#include "engine/platform/ShareText.h"
#include "engine/store/Store.h"
#include "engine/ui/Language.h"
#include "game/daily/DailyPlay.h"
#include "game/sound/SoundManager.h"

namespace onet {
namespace {

// The label shows this text as it stands: its key must not put its own text back.
void Say(engine::Text* label, const std::string& text) {
    // A label not set on the panel is skipped, so callers need not test for one.
    if (!label) return;
    label->key.clear();
    label->text = text;
}

}  // namespace

ONET_TYPE_TABLE(DailyPanel)

void DailyPanel::Describe(engine::Schema<DailyPanel>& s) {
    s.Field("dateLabel", &DailyPanel::dateLabel)
        .Field("resultLabel", &DailyPanel::resultLabel)
        .Field("scoredLabel", &DailyPanel::scoredLabel)
        .Field("streakLabel", &DailyPanel::streakLabel)
        .Field("sharedLabel", &DailyPanel::sharedLabel)
        .Field("Star1", &DailyPanel::Star1)
        .Field("Star2", &DailyPanel::Star2)
        .Field("Star3", &DailyPanel::Star3)
        .Field("colorEnable", &DailyPanel::colorEnable)
        .Field("colorDisable", &DailyPanel::colorDisable)
        .Method("Share", &DailyPanel::Share);
}

void DailyPanel::OnEnable() {
    const std::optional<DailyOutcome>& outcome = LastDailyOutcome();
    // With no daily board finished there is nothing to show, and the labels and stars stay as they
    // are.
    if (!outcome) return;
    const DailyResult& r = outcome->result;
    Say(dateLabel, DateText(outcome->date));
    Say(resultLabel, engine::Translate("daily.score", {{"n", std::to_string(r.score)}}) + "  ·  " +
                         ClockText(r.seconds));
    Say(scoredLabel, engine::Translate(outcome->scored ? "daily.scored" : "daily.unscored"));
    Say(streakLabel,
        engine::Translate("daily.streak",
                          {{"n", std::to_string(DailyStreak(engine::StoreOf(*GetWorld())))}}));
    // Clears the message an earlier share left behind.
    Say(sharedLabel, "");
    engine::Image* stars[] = {Star1, Star2, Star3};
    // With 2 stars, k of 0 and 1 take the enabled colour and k of 2 the disabled one.
    for (int k = 0; k < 3; ++k)
        if (stars[k]) stars[k]->color = k < r.stars ? colorEnable : colorDisable;
}

void DailyPanel::Share() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
    const std::optional<DailyOutcome>& outcome = LastDailyOutcome();
    if (!outcome) return;
    // What is shared is the day's scored result; a replay does not change it.
    const DailyResult scored =
        ReadDaily(engine::StoreOf(*GetWorld()), outcome->date).value_or(outcome->result);
    // The date comes from the outcome, not from Today, so a board finished before midnight is
    // still shared under its own day.
    const bool taken = engine::ShareText(DailyShareText(outcome->date, scored));
    Say(sharedLabel, engine::Translate(taken ? "daily.shared" : "daily.notShared"));
}

}  // namespace onet
