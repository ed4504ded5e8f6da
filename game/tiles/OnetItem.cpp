/*
 * Runs a tile's life from deal to removal and judges the pairs the player taps. The first tap
 * leaves the tile in the board's startItem; the second compares pictures, searches for a path from
 * the tapped tile and ends in a correct link, a wrong pick or a refusal. Correct(int) hands the
 * path to the board, then resolves both tiles through Correct(bool). Hints search in a similar way
 * but resolve nothing. A search leaves its corners in scratch_, so the tile that searched must
 * also build the path, before it searches again.
 */
#include "game/tiles/OnetItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/settings/Settings.h"
#include "game/sound/SoundManager.h"
#include "game/tiles/Moving.h"

namespace onet {

ONET_TYPE_TABLE(OnetItem)

void OnetItem::Describe(engine::Schema<OnetItem>& s) {
    s.Field("ID", &OnetItem::ID)
        .Field("spriteX", &OnetItem::spriteX)
        .Field("itemImage", &OnetItem::itemImage)
        .Field("imageBox", &OnetItem::imageBox)
        .Field("normalSprite", &OnetItem::normalSprite)
        .Field("pickedSprite", &OnetItem::pickedSprite)
        .Field("pickedEffect", &OnetItem::pickedEffect)
        .Field("correctEffect", &OnetItem::correctEffect)
        .Field("explosionObject", &OnetItem::explosionObject)
        .Field("lockedObj", &OnetItem::lockedObj)
        .Field("UnlockFX", &OnetItem::UnlockFX)
        .Field("wrongEffect", &OnetItem::wrongEffect)
        .Method("Pick", &OnetItem::Pick)
        .Method("DisableAnimator", &OnetItem::DisableAnimator)
        .Method("ShowUp", &OnetItem::ShowUp)
        .Method("ResetAnim", &OnetItem::ResetAnim);
}

// A tile may lack either component, so later uses of anim_ and moving_ check for null first.
void OnetItem::Awake() {
    anim_ = GetObject()->GetComponent<engine::Animator>();
    moving_ = GetObject()->GetComponent<Moving>();
}

void OnetItem::Start() {
    scratch_.Line1.clear();
    scratch_.Line2.clear();
    if (imageBox) imageBox->sprite = normalSprite;
    if (pickedEffect) pickedEffect->SetActive(false);
    if (correctEffect) correctEffect->SetActive(false);
}

// The lock has no flag of its own: the mark's active state is the state, so hiding lockedObj is
// what unlocks the tile. A tile without the object counts as unlocked.
bool OnetItem::IsLocked() const {
    return lockedObj && lockedObj->ActiveSelf();
}
bool OnetItem::IsExplosion() const {
    return explosionObject && explosionObject->ActiveSelf();
}

void OnetItem::Init(const engine::Sprite& sprite, int id, bool isLocked, bool isExplosion) {
    if (itemImage) itemImage->sprite = sprite;
    ID = id;
    spriteX = sprite;
    if (lockedObj) lockedObj->SetActive(isLocked);
    if (explosionObject) explosionObject->SetActive(isExplosion);
    // The board is told last, when the picture, the ID and both marks are already in place for it
    // to read.
    if (HandleGameplay::Instance) HandleGameplay::Instance->TileDealt(this);
}

void OnetItem::ShowUp() {
    if (anim_) anim_->SetTrigger("showup");
}

// Touches the animator only; the frame sprite and the picked effect go back through UnPicked.
void OnetItem::ResetAnim() {
    if (!anim_) return;
    anim_->SetTrigger("reset");
    anim_->SetBool("ispicked", false);
}

void OnetItem::SetHint() {
    if (anim_) anim_->SetTrigger("hint");
}

void OnetItem::Picked() {
    if (anim_) anim_->SetBool("ispicked", true);
    if (imageBox) imageBox->sprite = pickedSprite;
    if (pickedEffect) pickedEffect->SetActive(true);
}

void OnetItem::UnPicked() {
    if (anim_) anim_->SetBool("ispicked", false);
    if (imageBox) imageBox->sprite = normalSprite;
    if (pickedEffect) pickedEffect->SetActive(false);
}

void OnetItem::Pick() {
    HandleGameplay* board = HandleGameplay::Instance;
    GameManager* gm = GameManager::Instance;
    // A resolved tile keeps its button until it has vanished; taking the tap
    // would resolve and score it twice.
    if (!board || !gm || !IsEnabled()) return;
    OnetItem* start = board->startItem.Get();
    if (!start) {
        board->startItem = this;
        Picked();
        SoundManager::PlaySfx(&SoundManager::pick);
        return;
    }
    // Tapping the waiting tile again takes the pick back, at the price of a wrong pick: the combo
    // drops to 0 and the game counts it.
    if (start == this) {
        board->startItem = nullptr;
        WrongPick(*gm, *start);
        return;
    }
    if (start->ID == ID)
        CheckCollide();
    else
        WrongPick(*gm, *start);
    if (anim_) anim_->SetBool("ispicked", false);
    // Emptied only now because CheckCollide and Correct(int) still read startItem to find the
    // other tile.
    board->startItem = nullptr;
}

// Expects both pictures to match already, which Pick has checked.
void OnetItem::CheckCollide() {
    HandleGameplay* board = HandleGameplay::Instance;
    GameManager* gm = GameManager::Instance;
    OnetItem* start = board ? board->startItem.Get() : nullptr;
    if (!start || !gm) return;
    // Asked before the search, so a pair that would strand a lock costs no combo even when no path
    // joins it.
    if (board->StrandsLock(*this, *start)) {
        RefuseStrandingLink(*gm, *start);
        return;
    }
    LinkResult link;
    // Without a positive pitch the link stays not found and the pair ends as a wrong pick.
    if (board->Pitch() > 0)
        link = CheckCollideSearch(board->CurrentProber(), board->Geometry(), Centre(), ID,
                                  start->Centre(), start->index, scratch_);
    if (link.found) {
        Correct(link.numberLine);
        // Raised after both tiles scored, so they score at the combo from before this link.
        gm->Combo += 1;
        return;
    }
    WrongPick(*gm, *start);
}

// Both tiles go back to their normal look and flash red as the wrong sound plays; the
// combo ends and the game counts a wrong pick.
void OnetItem::WrongPick(GameManager& gm, OnetItem& start) {
    gm.Combo = 0;
    // When the waiting tile is tapped twice, start is this same tile, so the paired steps here
    // must bear running twice on one object.
    start.UnPicked();
    UnPicked();
    gm.WrongLink();
    SoundManager::PlaySfx(&SoundManager::wrong);
    if (Settings::vibration) engine::Vibrate(kWrongPairBuzzMs);
    start.FlashWrong();
    FlashWrong();
}

// Linking the last two free tiles of a picture would leave its lock with no partner and the
// board unwinnable: the pair is let go with a word, and it is not a mistake (no combo lost).
void OnetItem::RefuseStrandingLink(GameManager& gm, OnetItem& start) {
    start.UnPicked();
    UnPicked();
    SoundManager::PlaySfx(&SoundManager::wrong);
    // The message stands midway: centres (0, 0) and (2, 4) put it at (1, 2).
    const engine::Vec2 between = (Centre() + start.Centre()) * 0.5f;
    gm.ShowBoardMessage("Unlock the locked tile first", between, {1, 1, 1, 1});
}

void OnetItem::FlashWrong() {
    if (!wrongEffect) return;
    if (auto* flash = wrongEffect->GetComponent<engine::Animator>()) flash->SetTrigger("flash");
}

bool OnetItem::FindPartner(OnetItem*& partner) {
    partner = nullptr;
    HandleGameplay* board = HandleGameplay::Instance;
    if (!board || board->Pitch() <= 0) return false;
    LinkResult link =
        CheckHintSearch(board->CurrentProber(), board->Geometry(), Centre(), ID, index, scratch_);
    if (!link.found) return false;
    partner = board->TileWithIndex(link.partner);
    // The partner found would strand this picture's lock: only the lock itself will do.
    if (partner && board->StrandsLock(*this, *partner)) {
        // The hint search stops at its first match, so the locked tile needs a pair search of its
        // own, which overwrites the scratch of the first.
        partner = board->LockedTileOf(ID);
        if (!partner) return false;
        link = CheckCollideSearch(board->CurrentProber(), board->Geometry(), Centre(), ID,
                                  partner->Centre(), partner->index, scratch_);
        if (!link.found) return false;
    }
    return true;
}

bool OnetItem::CheckHint(bool isSearch) {
    HandleGameplay* board = HandleGameplay::Instance;
    OnetItem* partner = nullptr;
    if (!FindPartner(partner)) return false;
    // With isSearch false this only answers the question: no animation starts and the board's
    // hints stay as they were. FindPartner has already returned false if there is no board, so
    // board is set here.
    if (isSearch) {
        SetHint();
        if (partner) partner->SetHint();
        board->hint1 = this;
        board->hint2 = partner;
    }
    return true;
}

// Builds the path from this tile to the waiting one: one point more than segments, so 3 segments
// give centre, point1, point2, centre. Points and numberLine are filled before the line effect is
// created. The false passed below is a bool and so picks the other overload.
void OnetItem::Correct(int numberLine) {
    HandleGameplay* board = HandleGameplay::Instance;
    if (!board) return;
    OnetItem* start = board->startItem.Get();
    SoundManager::PlaySfx(&SoundManager::correct);
    board->Points.clear();
    board->StartRoutine(board->CheckAvailableItemCo());
    engine::Vec2 s = start ? start->Centre() : Centre();
    if (numberLine == 1)
        board->Points = {Centre(), s};
    else if (numberLine == 2)
        board->Points = {Centre(), scratch_.point1, s};
    else if (numberLine == 3)
        board->Points = {Centre(), scratch_.point1, scratch_.point2, s};
    board->numberLine = numberLine;
    if (board->LineEffect.IsSet())
        engine::Instantiate(*GetWorld(), board->LineEffect, nullptr, engine::Vec3{0, 0, 0});
    if (start) start->Correct(false);
    Correct(false);
}

void OnetItem::Correct(bool force) {
    HandleGameplay* board = HandleGameplay::Instance;
    // A link to a locked tile only opens the lock: the tile stays enabled, on the board and with
    // its collider, and needs another link to go. With force the lock is ignored and the tile goes
    // at once.
    if (!force && IsLocked()) {
        if (UnlockFX.IsSet())
            engine::Instantiate(*GetWorld(), UnlockFX, nullptr, GetObject()->WorldPosition());
        SoundManager::PlaySfx(&SoundManager::unlock);
        lockedObj->SetActive(false);
        ResetAnim();
        UnPicked();
        return;
    }
    if (board) board->RemoveOnet(this);
    if (correctEffect) correctEffect->SetActive(true);
    Picked();
    if (anim_) anim_->SetTrigger("correct");
    if (GameManager::Instance)
        GameManager::Instance->ShowFloatingText(nullptr, Centre(),
                                                {1.0f, 235 / 255.0f, 4 / 255.0f, 1});
    // With the collider off, the ray query no longer meets this tile, though its object lives on
    // until DisableAnimator.
    if (auto* box = GetObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (IsExplosion() && board) board->CheckExplosion(ID, GetObject()->WorldPosition());
    // From here Pick ignores the tile, so it can't be scored again while it vanishes.
    SetEnabled(false);
}

// Ends the tile's life, not just its animation: the object is destroyed last, after the steps that
// still use it. A hint shown on two other tiles is called off on the way.
void OnetItem::DisableAnimator() {
    if (anim_) anim_->SetEnabled(false);
    if (auto* button = GetObject()->GetComponent<engine::Button>()) button->SetEnabled(false);
    UnPicked();
    if (pickedEffect) pickedEffect->SetActive(false);
    if (correctEffect) correctEffect->SetActive(false);
    HandleGameplay* board = HandleGameplay::Instance;
    if (board && board->hint1 && board->hint2 && board->hint1.Get() != this &&
        board->hint2.Get() != this) {
        board->hint1->ResetAnim();
        board->hint1 = nullptr;
        board->hint2->ResetAnim();
        board->hint2 = nullptr;
    }
    GetWorld()->Destroy(GetObject());
}

// Only sets the target; Moving glides there over the next frames. Repeating the target of a
// resting tile moves nothing, since Moving compares it with the place it arrived at.
void OnetItem::MoveNewPosition(engine::Vec3 pos) {
    if (!moving_) return;
    moving_->targetPos = pos;
    moving_->SetEnabled(true);
}

}  // namespace onet
