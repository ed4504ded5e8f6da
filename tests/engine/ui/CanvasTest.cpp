/*
 * Checks how a window size becomes a canvas 1080 layout units wide, and how window pixels, world
 * units and drawn positions map onto each other. The fixture holds one world with a canvas root;
 * Screen sets the window size and steps the world before sizes are read. The canvas takes its
 * height from the window's shape, held between 3:4 and 9:21; beyond those limits the play area is
 * a centred part of the window.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

using engine::Object;
using engine::Vec2;

namespace {

struct CanvasFixture : ::testing::Test {
    engine::World world;
    Object* canvas = nullptr;

    void SetUp() override {
        canvas = world.AddRoot(std::make_unique<Object>("Canvas"));
        canvas->AddComponent<engine::Canvas>();
    }
    // A widget under the canvas, placed against an anchor of the canvas.
    Object* Widget(Vec2 anchor, Vec2 pos) {
        auto o = std::make_unique<Object>("Widget");
        o->SetRect({anchor, pos, {10, 10}});
        return canvas->AddChild(std::move(o));
    }
    void Screen(int w, int h) {
        world.SetWindowSize(w, h);
        world.Step(0.02);
    }
};

TEST_F(CanvasFixture, LayoutUnitsMapToWorldUnits) {
    Screen(1080, 1920);
    // At 0.01 world units per layout unit, 540 right of the centre is 5.4, the canvas's right
    // edge.
    EXPECT_FLOAT_EQ(Widget({0.5f, 0.5f}, {540, 0})->WorldPosition().x, 5.4f);
    EXPECT_FLOAT_EQ(Widget({0.5f, 0.5f}, {0, -250})->WorldPosition().y, -2.5f);
    EXPECT_EQ(canvas->WorldPosition(), (engine::Vec3{0, 0, 0}))
        << "the canvas is centred on the origin";
}

TEST_F(CanvasFixture, SizeFollowsTheScreen) {
    struct Case {
        int w, h;
        float height;  // layout units
    };
    // The height is 1080 * h / w, held between 1440 and 2520: 720x1280 gives 1920, while 1080x2700
    // would give 2700 and is cut to 2520.
    const Case cases[] = {{1080, 1920, 1920},
                          {720, 1280, 1920},
                          {1080, 2400, 2400},
                          {1536, 2048, 1440},
                          // Wider than 3:4 or narrower than 9:21: the play area's shape.
                          {1920, 1080, 1440},
                          {800, 600, 1440},
                          {1080, 2700, 2520}};
    // Made once, before any size is set, so each case also checks that an existing widget moves
    // with the resize.
    Object* topRight = Widget({1, 1}, {0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        Screen(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas->Rect().size.x, 1080);
        EXPECT_FLOAT_EQ(canvas->Rect().size.y, c.height);
        EXPECT_FLOAT_EQ(canvas->WorldScale().x, 0.01f);
        EXPECT_NEAR(topRight->WorldPosition().x, 5.4f, 1e-5);
        // Half the height at 0.01 per unit: 1920 / 200 = 9.6.
        EXPECT_NEAR(topRight->WorldPosition().y, c.height / 200, 1e-5)
            << "a widget anchored to the top follows it";
    }
}

TEST_F(CanvasFixture, WindowPixelsAndWorldConvertBothWays) {
    struct Case {
        Vec2 window;
        Vec2 areaTopLeft, areaBottomRight;  // the play area, window pixels
    };
    // For 1920x1080 the area is 1080 * 3 / 4 = 810 wide, leaving (1920 - 810) / 2 = 555 on each
    // side. For 900x2600 it is 900 * 21 / 9 = 2100 tall, leaving 250 above and below.
    const Case cases[] = {
        {{1080, 1920}, {0, 0}, {1080, 1920}}, {{720, 1280}, {0, 0}, {720, 1280}},
        {{1080, 2400}, {0, 0}, {1080, 2400}}, {{1920, 1080}, {555, 0}, {1365, 1080}},
        {{800, 600}, {175, 0}, {625, 600}},   {{900, 2600}, {0, 250}, {900, 2350}}};
    for (const Case& c : cases) {
        Vec2 s = c.window;
        Screen(static_cast<int>(s.x), static_cast<int>(s.y));
        SCOPED_TRACE(::testing::Message() << s.x << "x" << s.y);
        // The window keeps its size; the play area is the part the game lays out in.
        EXPECT_EQ(world.WindowWidth(), static_cast<int>(s.x));
        EXPECT_EQ(world.WindowHeight(), static_cast<int>(s.y));
        EXPECT_EQ(world.PlayAreaWidth(), static_cast<int>(c.areaBottomRight.x - c.areaTopLeft.x));
        EXPECT_EQ(world.PlayAreaHeight(), static_cast<int>(c.areaBottomRight.y - c.areaTopLeft.y));
        // The play area's corners are the canvas's corners.
        engine::WorldRect r = engine::WorldRectOf(*canvas);
        Vec2 topLeft = engine::Canvas::WindowPixelToWorld(world, c.areaTopLeft);
        Vec2 bottomRight = engine::Canvas::WindowPixelToWorld(world, c.areaBottomRight);
        EXPECT_NEAR(topLeft.x, r.center.x - r.size.x / 2, 1e-4);
        EXPECT_NEAR(topLeft.y, r.center.y + r.size.y / 2, 1e-4)
            << "pixels count down, the world counts up";
        EXPECT_NEAR(bottomRight.x, r.center.x + r.size.x / 2, 1e-4);
        EXPECT_NEAR(bottomRight.y, r.center.y - r.size.y / 2, 1e-4);
        // In windows with margins {0, 0} lies outside the play area, so the conversion has to hold
        // there too.
        for (Vec2 p : {Vec2{0, 0}, Vec2{s.x / 2, s.y / 2}, Vec2{13, s.y - 7},
                       Vec2{s.x * 0.3f, s.y * 0.8f}}) {
            Vec2 back = engine::Canvas::WorldToWindowPixel(
                world, engine::Canvas::WindowPixelToWorld(world, p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
        }
        // What is drawn lands where a tap on it comes back from.
        engine::DrawList list;
        engine::BuildDrawList(world, list);
        // The mapping used for drawing is built from the list alone and must agree with the
        // canvas's. The point at y -7.25 lies just below a 1440-unit canvas, whose bottom is at
        // -7.2.
        const engine::Viewport drawn = engine::Viewport::For(list.worldWidth, list.area);
        for (Vec2 p : {Vec2{0, 0}, Vec2{-5.4f, 3}, Vec2{2.5f, -7.25f}}) {
            const Vec2 pixel = drawn.ToPixels(p);
            const Vec2 tapped = engine::Canvas::WindowPixelToWorld(world, pixel);
            EXPECT_NEAR(tapped.x, p.x, 1e-4);
            EXPECT_NEAR(tapped.y, p.y, 1e-4);
        }
    }
}

}  // namespace
