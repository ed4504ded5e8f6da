#pragma once
// The rule cards of the start panel: the first board that brings locks, bombs, falling tiles
// or the time challenge's clock shows, before PLAY, a small card with one line and a
// picture for each rule new to the player, one after the other. Each is remembered in the
// store the moment it shows, so it never comes again (until the lessons are forgotten).
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/teach/BoardRulesShown.h"

namespace onet {

class RuleCards : public engine::Component {
    ONET_COMPONENT(RuleCards)
public:
    engine::Object* card = nullptr;  // covers the start panel while a rule is taught
    engine::Text* line = nullptr;
    engine::Image* picture = nullptr;  // a tile, an arrow or a clock
    engine::Image* face = nullptr;     // the picture on the tile
    // The marks on the tile, where the board's tiles carry them.
    engine::Object* lockMark = nullptr;
    engine::Object* bombMark = nullptr;
    engine::Sprite tile, clock, fallUp, fallDown, fallLeft, fallRight;

    // GOT IT: the next new rule, or the start panel itself.
    void NextLesson();

protected:
    // The start panel shows once the board has dealt: the card reads the board then.
    void OnEnable() override;

private:
    void ShowLesson();
    void Picture(const engine::Sprite& sprite, const engine::Object* tileMark);

    bool read_ = false;
    std::vector<Lesson> due_;
    size_t at_ = 0;
    BoardRulesShown rules_;
};

}  // namespace onet
