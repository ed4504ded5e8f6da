#pragma once
// The first lessons of all, on the board: the first board of Classic Easy level 1 points a
// hand at a pair the player can link, with one line; after the player's first link, one
// line says that a link may turn twice and run around the outside of the board. Each is
// remembered in the store once shown.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Text.h"
#include "game/common/GameTypes.h"

namespace onet {

class OnetItem;

class FirstLinkLesson : public engine::Component, public IListener {
    ONET_COMPONENT(FirstLinkLesson)
public:
    engine::Object* hand1 = nullptr;  // over the first tile of the pair
    engine::Object* hand2 = nullptr;  // over its partner
    engine::Object* line = nullptr;   // the strip that holds the line
    engine::Text* lineText = nullptr;
    // How long the link rule stays up, in seconds of play.
    float lineSeconds = 7;

    // The tiles the hands point at while they are up, else null.
    OnetItem* PointedAt(int which) const {
        return pointing_ ? (which == 0 ? first_.Get() : second_.Get()) : nullptr;
    }

    void IPlay() override;
    void ISuccess() override { Hide(); }
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override { Hide(); }

protected:
    void Awake() override { Hide(); }
    void Update(float dt) override;

private:
    void ShowLine(const std::string& key);
    void PointAt(engine::Object* hand, const OnetItem* tile);
    void Hide();

    bool armed_ = false;  // play started: waiting for the first link
    bool pointing_ = false;
    engine::Handle<OnetItem> first_, second_;
    int scoreAtPlay_ = 0;
    float lineLeft_ = 0;
};

}  // namespace onet
