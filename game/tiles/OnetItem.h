#pragma once
// One tile of the board: a picture with an identity, a frame that shows
// whether it is picked, a lock and an explosion mark, and its animations.
// A tile is in play while this component is enabled.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/data/TemplateRef.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Sprite.h"
#include "game/common/GameTypes.h"
#include "game/tiles/LinkSearch.h"

namespace engine {
class Image;
class BoxCollider;
class Button;
}  // namespace engine

namespace onet {

class GameManager;

class Moving;

class OnetItem : public engine::Component, public IListener {
    ONET_COMPONENT(OnetItem)
public:
    int ID = 0;
    engine::Sprite spriteX;
    engine::Image* itemImage = nullptr;
    engine::Image* imageBox = nullptr;
    engine::Sprite normalSprite;
    engine::Sprite pickedSprite;
    engine::Object* pickedEffect = nullptr;
    engine::Object* correctEffect = nullptr;
    engine::Object* explosionObject = nullptr;
    engine::Object* lockedObj = nullptr;
    // A red cover that shakes and fades on a wrong pick (its animator's "flash" trigger).
    engine::Object* wrongEffect = nullptr;
    engine::TemplateRef UnlockFX;
    // The buzz of a wrong pair, when the player wants one.
    static constexpr int kWrongPairBuzzMs = 120;
    // Place in grid order when the board made the tile; never changes.
    int index = -1;

    engine::Animator* anim() const { return anim_; }
    void set_anim(engine::Animator* a) { anim_ = a; }

    void Init(const engine::Sprite& sprite, int id, bool isLocked, bool isExplosion);
    void ShowUp();
    void ResetAnim();
    void Pick();
    void Picked();
    void UnPicked();
    void SetHint();

    // The link search from this tile to the waiting one; resolves the pair or reacts to a wrong
    // link.
    void CheckCollide();
    // Whether another tile with this picture can be linked to this one; marks the pair when
    // isSearch.
    bool CheckHint(bool isSearch);
    // The hint's search alone: whether a tile links with this one, and which (it may be
    // none when the search met something that is not a tile).
    bool FindPartner(OnetItem*& partner);

    void Correct(int numberLine);
    void Correct(bool force);
    void DisableAnimator();
    void MoveNewPosition(engine::Vec3 pos);

    bool IsLocked() const;
    bool IsExplosion() const;
    // What the tile shows, as a deal record.
    Item ToItem() const { return {ID, spriteX, IsLocked(), IsExplosion()}; }
    // The tile's centre in world units.
    engine::Vec2 Centre() const { return GetObject()->WorldPosition().XY(); }
    // The scratch of the last search run from this tile (its lines, counts and corners).
    engine::Vec2 point1() const { return scratch_.point1; }
    engine::Vec2 point2() const { return scratch_.point2; }

    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

protected:
    void Awake() override;
    void Start() override;

private:
    void WrongPick(GameManager& gm, OnetItem& start);
    void RefuseStrandingLink(GameManager& gm, OnetItem& start);
    void FlashWrong();

    engine::Animator* anim_ = nullptr;
    // Looked up once: gravity hands every tile a target each frame.
    Moving* moving_ = nullptr;
    SearchScratch scratch_;
};

}  // namespace onet
