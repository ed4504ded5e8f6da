/*
 * Builds the advert objects once, hidden, and then drives them each frame from the state of the
 * simulated network. CreateAdOverlay assembles the tree and leaves raw pointers to its parts in
 * the component. Update advances the network, delivers its events and then copies what is showing
 * into those parts. Control runs the other way through the button: Dismiss only tells the network
 * to end the advert, and the next Sync brings the card up to date.
 */
#include "engine/ads/AdOverlay.h"

#include <cmath>

#include "engine/ads/SimulatedAds.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kBackdrop{0.02f, 0.03f, 0.07f, 0.94f};
constexpr Color kFrame{0.2f, 0.25f, 0.45f, 1};
constexpr Color kGold{1, 0.84f, 0.29f, 1};
constexpr Color kSoft{0.79f, 0.83f, 0.95f, 1};
constexpr Color kInk{0.11f, 0.14f, 0.25f, 1};
constexpr Color kBannerPaper{0.96f, 0.97f, 0.99f, 1};
constexpr Color kButton{0.36f, 0.40f, 0.52f, 1};

RectLayout Place(Vec2 anchor, Vec2 size, Vec2 pos = {0, 0}) {
    RectLayout r;
    r.anchor = anchor;
    r.anchoredPosition = pos;
    r.size = size;
    return r;
}

RectLayout Filling() {
    RectLayout r;
    r.fill = {1, 1};
    return r;
}

Object* Child(Object& parent, const std::string& name, const RectLayout& rect) {
    auto o = std::make_unique<Object>(name);
    o->SetRect(rect);
    return parent.AddChild(std::move(o));
}

Image* AddImage(Object& o, const std::string& sprite, Color color, bool catchesTaps = false) {
    auto* image = o.AddComponent<Image>();
    image->sprite.name = sprite;
    image->color = color;
    image->raycastTarget = catchesTaps;
    return image;
}

Text* AddText(Object& o, const std::string& text, float size, Color color, bool bold = false) {
    auto* label = o.AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    return label;
}

void BuildBanner(Object& root, AdOverlay& overlay) {
    Object* strip = Child(root, "Banner", Place({0.5f, 0}, {1080, 140}, {0, 70}));
    // The strip's images are not raycast targets, unlike the card's backdrop, so they don't catch
    // taps.
    AddImage(*strip, "", kBannerPaper);
    Object* badge = Child(*strip, "Badge", Place({0.08f, 0.5f}, {90, 56}));
    AddImage(*badge, "ui:button", kGold);
    AddText(*Child(*badge, "Label", Filling()), "AD", 30, kInk, true);
    AddText(*Child(*strip, "Text", Place({0.55f, 0.5f}, {860, 60})), "Your banner could be here",
            36, kInk);
    strip->SetActive(false);
    overlay.banner = strip;
}

void BuildCard(Object& root, AdOverlay& overlay) {
    Object* card = Child(root, "Card", Filling());
    AddImage(*card, "", kBackdrop, true);  // the advert covers the game: taps stop here
    Object* frame = Child(*card, "Frame", Place({0.5f, 0.5f}, {920, 1240}));
    AddImage(*frame, "ui:panel", kFrame);
    overlay.title =
        AddText(*Child(*frame, "Title", Place({0.5f, 0.9f}, {900, 90})), "ADVERT", 60, kGold, true);
    AddImage(*Child(*frame, "Picture", Place({0.5f, 0.66f}, {340, 340})), "emoji:📺", Color{});
    overlay.blurb =
        AddText(*Child(*frame, "Blurb", Place({0.5f, 0.44f}, {860, 120})), "", 38, kSoft);
    Object* countdown = Child(*frame, "Countdown", Place({0.5f, 0.27f}, {170, 170}));
    AddImage(*countdown, "ui:ring", Color{1, 1, 1, 0.15f});
    Object* fill = Child(*countdown, "Fill", Filling());
    overlay.ring = AddImage(*fill, "ui:ring", kGold);
    overlay.ring->fillMethod = FillMethod::Radial;
    overlay.seconds = AddText(*Child(*countdown, "Seconds", Place({0.5f, 0.5f}, {170, 90})), "", 64,
                              Color{}, true);
    Object* dismiss = Child(*frame, "Dismiss", Place({0.5f, 0.09f}, {380, 120}));
    AddImage(*dismiss, "ui:button", kButton, true);
    auto* close = dismiss->AddComponent<Button>();
    // The listener is found by name on the root, where the AdOverlay component sits; the string
    // must match the one registered in Describe.
    close->AddListener(&root, "Dismiss");
    close->back = true;  // Escape, a gamepad's B or a phone's back key closes the advert

    overlay.dismissLabel =
        AddText(*Child(*dismiss, "Label", Filling()), "CLOSE", 44, Color{}, true);
    card->SetActive(false);
    overlay.card = card;
}

}  // namespace

Object* CreateAdOverlay(World& world, std::weak_ptr<SimulatedAds> ads) {
    auto root = std::make_unique<Object>("Adverts");
    root->survivesLoad = true;
    root->AddComponent<Canvas>();
    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->ads = std::move(ads);
    // The tree is complete before AddRoot hands it to the world, so no Update sees it half built.
    BuildBanner(*root, *overlay);
    BuildCard(*root, *overlay);
    return world.AddRoot(std::move(root));
}

void AdOverlay::Dismiss() {
    auto sim = ads.lock();
    if (!sim) return;
    auto showing = sim->Showing();
    // An interstitial ends as Closed; every other kind ends as Skipped, since leaving it early is
    // not watching it to the end. With nothing showing, the press does nothing.
    if (showing) sim->End(showing->kind == AdKind::Interstitial ? AdEnd::Closed : AdEnd::Skipped);
}

// Looks from the last root backwards and lets the first one not marked for destruction decide.
// With roots Game, Adverts, Old, where Old is marked, Old is passed over and the answer is true;
// with Adverts, Game it is false.
bool AdOverlay::OnTop() const {
    const auto& roots = GetWorld()->Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (!(*it)->IsMarkedForDestroy()) return it->get() == GetObject();
    // Reached only when every root is marked, this one included; true then keeps Update from
    // asking for a replacement.
    return true;
}

// The locked pointer keeps the network alive for the whole call, even if a handler drops the last
// other reference. Events go out before Sync, so a change made by a handler is visible in the same
// frame. ReplaceOverlay comes last, so nothing here uses the overlay after it.
void AdOverlay::Update(float) {
    auto sim = ads.lock();
    if (!sim) {
        GetWorld()->Destroy(GetObject());
        return;
    }
    sim->Update();
    sim->DeliverEvents();
    Sync(*sim);
    if (!OnTop()) sim->ReplaceOverlay();
}

void AdOverlay::Sync(const SimulatedAds& sim) {
    if (banner) banner->SetActive(sim.Banner() == BannerState::Shown);
    auto showing = sim.Showing();
    if (card) card->SetActive(showing.has_value());
    // The texts and ring keep their old values while the card is hidden; they are set again when
    // an advert shows.
    if (!showing) return;
    bool rewarded = showing->kind != AdKind::Interstitial;
    if (title) title->text = rewarded ? "REWARDED VIDEO" : "ADVERT";
    if (blurb)
        blurb->text = rewarded ? "Watch to the end for your reward" : "Your advert could be here";
    // A duration of zero or less becomes 1, which keeps the division below valid. With 5 seconds
    // in total and 2.5 left, the ring is half full.
    double total = sim.settings.advertSeconds > 0 ? sim.settings.advertSeconds : 1;
    if (ring) ring->fillAmount = static_cast<float>(showing->secondsLeft / total);
    // Rounds up, so 2.3 seconds left reads 3. The small subtraction stops a rounding error such as
    // 3.0000001 from reading 4.
    if (seconds)
        seconds->text = std::to_string(static_cast<int>(std::ceil(showing->secondsLeft - 1e-6)));
    if (dismissLabel) dismissLabel->text = rewarded ? "SKIP" : "CLOSE";
}

ONET_TYPE_TABLE(AdOverlay)

void AdOverlay::Describe(Schema<AdOverlay>& s) {
    s.Method("Dismiss", &AdOverlay::Dismiss);
}

}  // namespace engine
