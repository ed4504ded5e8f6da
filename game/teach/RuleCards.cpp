/*
 * Queues the board's rules the player has not been taught and shows them one at a time on a single
 * card. OnEnable builds the queue from the board and the store, ShowLesson fills the card from the
 * entry at at_, and NextLesson steps on until the queue ends. A lesson is marked only when it
 * shows, so those still waiting in the queue stay due for a later board.
 */
#include "game/teach/RuleCards.h"

#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/store/Store.h"
#include "game/board/HandleGameplay.h"
#include "game/sound/SoundManager.h"
#include "game/teach/TeachingKeys.h"

namespace onet {

ONET_TYPE_TABLE(RuleCards)

void RuleCards::Describe(engine::Schema<RuleCards>& s) {
    s.Field("card", &RuleCards::card)
        .Field("line", &RuleCards::line)
        .Field("picture", &RuleCards::picture)
        .Field("face", &RuleCards::face)
        .Field("lockMark", &RuleCards::lockMark)
        .Field("bombMark", &RuleCards::bombMark)
        .Field("tile", &RuleCards::tile)
        .Field("clock", &RuleCards::clock)
        .Field("fallUp", &RuleCards::fallUp)
        .Field("fallDown", &RuleCards::fallDown)
        .Field("fallLeft", &RuleCards::fallLeft)
        .Field("fallRight", &RuleCards::fallRight)
        .Method("NextLesson", &RuleCards::NextLesson);
}

void RuleCards::OnEnable() {
    // Enabling the panel again must not read the board again: that would append a second set of
    // lessons to due_.
    if (read_) return;
    read_ = true;
    if (card) card->SetActive(false);
    const HandleGameplay* board = HandleGameplay::Instance;
    if (!board || !card) return;
    rules_ = RulesOf(*board);
    const engine::Store& prefs = engine::StoreOf(*GetWorld());
    for (const Lesson& lesson : LessonsFor(rules_))
        if (!Taught(prefs, lesson.taughtKey)) due_.push_back(lesson);
    if (!due_.empty()) ShowLesson();
}

void RuleCards::NextLesson() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
    ++at_;
    // With two lessons due, at_ goes from 0 to 1 and then to 2, which equals the size and closes
    // the card.
    if (at_ < due_.size())
        ShowLesson();
    else if (card)
        card->SetActive(false);
}

void RuleCards::ShowLesson() {
    // Relies on its callers for at_ being below due_.size(), and on OnEnable for a non-null card:
    // without one, due_ stays empty.
    const Lesson& lesson = due_[at_];
    MarkTaught(engine::StoreOf(*GetWorld()), lesson.taughtKey);
    if (line) {
        line->key = lesson.lineKey;
        line->ApplyKey();
    }
    if (lesson.taughtKey == "TaughtLocks")
        Picture(tile, lockMark);
    else if (lesson.taughtKey == "TaughtBombs")
        Picture(tile, bombMark);
    else if (lesson.taughtKey == "TaughtTimeChallenge")
        Picture(clock, nullptr);
    else
        switch (rules_.fall) {
            case ArcadeGravityDirection::Up:
                Picture(fallUp, nullptr);
                break;
            case ArcadeGravityDirection::Down:
                Picture(fallDown, nullptr);
                break;
            case ArcadeGravityDirection::Left:
                Picture(fallLeft, nullptr);
                break;
            // Right lands here. None cannot, as LessonsFor adds no gravity lesson for it.
            default:
                Picture(fallRight, nullptr);
                break;
        }
    card->SetActive(true);
}

// A marked tile shows the mark as the board draws it; an arrow or a clock stands alone.
void RuleCards::Picture(const engine::Sprite& sprite, const engine::Object* tileMark) {
    if (picture) picture->sprite = sprite;
    if (face) face->GetObject()->SetActive(tileMark != nullptr);
    // Marks are compared by address, so a null tileMark switches both off.
    for (engine::Object* mark : {lockMark, bombMark})
        if (mark) mark->SetActive(mark == tileMark);
}

}  // namespace onet
