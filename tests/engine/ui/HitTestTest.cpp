/*
 * Checks which button a point on the screen reaches and that a tap there clicks it. At asks for
 * the button without clicking, in layout units from the centre; TapAtPixel goes from window pixels
 * through to the click, which the probes count. The fixture steps the world once after building
 * the tree, and the tests step again after each resize.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "tests/engine/Probe.h"

using engine::Button;
using engine::Object;
using engine::Vec2;

namespace {

// On a 1080×1920 screen: a large button "Back", a smaller "Front" over its
// middle (drawn later, so on top), and an icon inside Front.
struct HitFixture : ::testing::Test {
    engine::World world;
    Object* canvas = nullptr;
    Button* back = nullptr;
    Button* front = nullptr;
    Object* icon = nullptr;

    void SetUp() override {
        canvas = world.AddRoot(std::make_unique<Object>("Canvas"));
        canvas->AddComponent<engine::Canvas>();
        back = AddButton(canvas, "Back", {400, 400});
        front = AddButton(canvas, "Front", {200, 200});
        icon = Widget(front->GetObject(), "Icon", {50, 50});
        // An image with no button of its own, so a hit on it has to be resolved through its
        // parent, Front.
        icon->AddComponent<engine::Image>();
        world.Step(0.02);
    }
    Object* Widget(Object* parent, const std::string& name, Vec2 size) {
        auto o = std::make_unique<Object>(name);
        o->SetRect({{0.5f, 0.5f}, {0, 0}, size});
        return parent->AddChild(std::move(o));
    }
    Button* AddButton(Object* parent, const std::string& name, Vec2 size) {
        Object* o = Widget(parent, name, size);
        o->AddComponent<engine::Image>();
        o->AddComponent<enginetest::Probe>();
        Button* b = o->AddComponent<Button>();
        // A click sends "Ping" to the button's own object, where the probe beside it counts it.
        b->AddListener(o, "Ping");
        return b;
    }
    // The button a tap at a point in layout units from the screen's centre reaches.
    Button* At(Vec2 layout) const { return engine::ButtonAt(world, layout * 0.01f); }
};

TEST_F(HitFixture, ATapReachesTheTopmostButton) {
    EXPECT_EQ(At({0, 0}), front);
    // Front reaches 100 units from the centre and Back 200, so 150 hits only Back and 300 neither.
    EXPECT_EQ(At({150, 0}), back) << "outside Front, inside Back";
    EXPECT_EQ(At({300, 0}), nullptr);
    EXPECT_EQ(At({10, 10}), front) << "the icon on top passes the tap up to its button";
}

TEST_F(HitFixture, WhatCoversAButtonDecides) {
    // Added last, so it lies over both buttons, and unlike the icon it has no button above it to
    // pass a tap to.
    Object* cover = Widget(canvas, "Cover", {1080, 1920});
    auto* image = cover->AddComponent<engine::Image>();
    EXPECT_EQ(At({0, 0}), nullptr) << "an image that catches taps blocks the buttons beneath";
    image->raycastTarget = false;
    EXPECT_EQ(At({0, 0}), front) << "one that does not lets them through";
    // Each switch is put back before the next is tried, so one cause at a time lets the tap
    // through. No step comes between, so the hit test has to read the current state.
    image->raycastTarget = true;
    image->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), front);
    image->SetEnabled(true);
    cover->SetActive(false);
    EXPECT_EQ(At({0, 0}), front);
}

TEST_F(HitFixture, SwitchedOffButtonsGetNoTaps) {
    front->GetObject()->SetActive(false);
    EXPECT_EQ(At({0, 0}), back) << "an inactive button neither takes nor blocks the tap";
    front->GetObject()->SetActive(true);
    // The buttons themselves stay active here; their inactive parent is enough to take them out.
    canvas->SetActive(false);
    EXPECT_EQ(At({0, 0}), nullptr);
    canvas->SetActive(true);
    front->interactable = false;
    EXPECT_EQ(At({0, 0}), nullptr)
        << "a button that is not interactable still covers what is beneath";
}

TEST_F(HitFixture, TapAtPixelClicksTheButtonThere) {
    auto* frontProbe = front->GetObject()->GetComponent<enginetest::Probe>();
    auto* backProbe = back->GetObject()->GetComponent<enginetest::Probe>();
    EXPECT_TRUE(engine::TapAtPixel(world, {540, 960}));
    // Pixels count down, so this is 150 right of and 150 above the centre: past Front's edge at
    // 100, within Back's at 200.
    EXPECT_TRUE(engine::TapAtPixel(world, {540 + 150, 960 - 150}));
    EXPECT_FALSE(engine::TapAtPixel(world, {10, 10}));
    EXPECT_EQ(frontProbe->pings, 1);
    EXPECT_EQ(backProbe->pings, 1);

    // The same taps on a smaller screen of the same shape.
    world.SetWindowSize(540, 960);
    world.Step(0.02);
    // Half the width gives half a pixel per layout unit, so 75 pixels are the same 150 units.
    EXPECT_TRUE(engine::TapAtPixel(world, {270 + 75, 480 - 75}));
    EXPECT_EQ(backProbe->pings, 2);

    // A landscape window: the play area is 810 wide, centred, and taps go through it.
    world.SetWindowSize(1920, 1080);
    world.Step(0.02);
    EXPECT_TRUE(engine::TapAtPixel(world, {960, 540}));
    EXPECT_EQ(frontProbe->pings, 2);
    // 810 pixels for 1080 units is 0.75 pixels per unit, so the offset is 112.5 pixels left and
    // down.
    EXPECT_TRUE(engine::TapAtPixel(world, {960 - 0.75f * 150, 540 + 0.75f * 150}));
    EXPECT_EQ(backProbe->pings, 3);
    // 250 units left is x = 772.5, beyond Back's edge but still inside the play area, which starts
    // at 555.
    EXPECT_FALSE(engine::TapAtPixel(world, {960 - 0.75f * 250, 540}));
}

}  // namespace
