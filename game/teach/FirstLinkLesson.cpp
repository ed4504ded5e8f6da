/*
 * Runs two one-time lessons during play: hands over a linkable pair, then a line about the link
 * rule. IPlay decides what is due and notes the score at that moment. Update keeps the hands on
 * their tiles and waits for the score to pass the noted one, which ends the first lesson and may
 * start the second. The store remembers what was shown.
 */
#include "game/teach/FirstLinkLesson.h"

#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/store/Store.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/progress/ModeSets.h"
#include "game/teach/TeachingKeys.h"
#include "game/tiles/OnetItem.h"

namespace onet {

ONET_TYPE_TABLE(FirstLinkLesson)

void FirstLinkLesson::Describe(engine::Schema<FirstLinkLesson>& s) {
    s.Field("hand1", &FirstLinkLesson::hand1)
        .Field("hand2", &FirstLinkLesson::hand2)
        .Field("line", &FirstLinkLesson::line)
        .Field("lineText", &FirstLinkLesson::lineText)
        .Field("lineSeconds", &FirstLinkLesson::lineSeconds);
}

namespace {
void Show(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void FirstLinkLesson::Hide() {
    Show(hand1, false);
    Show(hand2, false);
    Show(line, false);
    pointing_ = false;
    lineLeft_ = 0;
}

void FirstLinkLesson::IPlay() {
    GameManager* gm = GameManager::Instance;
    HandleGameplay* board = HandleGameplay::Instance;
    if (!gm || !board) return;
    engine::Store& prefs = engine::StoreOf(*GetWorld());
    // An untaught link rule arms the wait on any board, with or without a pair to point at.
    armed_ = !Taught(prefs, "TaughtLinkRule");
    scoreAtPlay_ = gm->Score;
    const bool firstBoard = gm->GameMode == ModeSetFor(GameMode::ClassicEasy).storeName &&
                            gm->CurrentLevel == 1 && !Taught(prefs, "TaughtFirstPair");
    OnetItem *a = nullptr, *b = nullptr;
    // The search runs only on the first board. When it finds no pair, nothing is marked, so the
    // lesson stays due.
    if (!firstBoard || !board->FindLinkablePair(a, b)) return;
    MarkTaught(prefs, "TaughtFirstPair");
    // Armed even when the link rule is already known, because the first link must still take the
    // hands down.
    armed_ = true;
    pointing_ = true;
    first_ = a;
    second_ = b;
    ShowLine("teach.firstPair");
    // The pair pulses as a hint does, and a hand points at each of its tiles.
    a->SetHint();
    b->SetHint();
    PointAt(hand1, a);
    PointAt(hand2, b);
}

void FirstLinkLesson::ShowLine(const std::string& key) {
    if (lineText) {
        lineText->key = key;
        lineText->ApplyKey();
    }
    Show(line, true);
}

// The fingertip of the hand rests on the lower half of the tile, the hand below it.
void FirstLinkLesson::PointAt(engine::Object* hand, const OnetItem* tile) {
    HandleGameplay* board = HandleGameplay::Instance;
    if (!hand || !tile || !board) return;
    const engine::Vec2 at = tile->Centre();
    hand->SetWorldPosition({at.x, at.y - 0.55f * board->CellPitch(), 0});
    hand->SetActive(true);
}

void FirstLinkLesson::Update(float dt) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (pointing_) {
        // Tiles may move (a reshuffle): the hands follow them.
        if (first_.Get() && second_.Get()) {
            PointAt(hand1, first_.Get());
            PointAt(hand2, second_.Get());
        }
    }
    if (armed_ && gm->Score > scoreAtPlay_) {
        armed_ = false;
        // Hide also zeroes lineLeft_, so it has to run before the rule line and its countdown are
        // set.
        Hide();
        engine::Store& prefs = engine::StoreOf(*GetWorld());
        if (!Taught(prefs, "TaughtLinkRule")) {
            MarkTaught(prefs, "TaughtLinkRule");
            ShowLine("teach.linkRule");
            lineLeft_ = lineSeconds;
        }
    }
    // The countdown stands still while isPlaying is false. ShowLine alone does not start it, so
    // the first-pair line has no time limit of its own.
    if (lineLeft_ > 0 && gm->isPlaying) {
        lineLeft_ -= dt;
        if (lineLeft_ <= 0) Show(line, false);
    }
}

}  // namespace onet
