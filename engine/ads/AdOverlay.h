#pragma once
// What the simulated advert networks put over the game: a banner strip at the
// bottom and, while an advert shows, a full-screen card with its countdown and
// a close (or skip) button. It lives on a top-level object of its own that
// survives scene loads, and it is where the networks' clock and events meet the
// frame loop: each frame it completes due loads and delivers waiting events.
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace engine {

class SimulatedAds;
class Image;
class Text;

class AdOverlay : public Component {
    ONET_COMPONENT(AdOverlay)
public:
    // The card's button: closes an interstitial, skips a rewarded advert or a video.
    void Dismiss();

    std::weak_ptr<SimulatedAds> ads;
    Object* card = nullptr;
    Object* banner = nullptr;
    Text* title = nullptr;
    Text* blurb = nullptr;
    Text* seconds = nullptr;
    Image* ring = nullptr;
    Text* dismissLabel = nullptr;

protected:
    void Update(float dt) override;

private:
    bool OnTop() const;
    void Sync(const SimulatedAds& sim);
};

// Builds the overlay as the last top-level object of the world.
Object* CreateAdOverlay(World& world, std::weak_ptr<SimulatedAds> ads);

}  // namespace engine
