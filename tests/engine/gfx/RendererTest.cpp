/*
 * Draws small lists on a SoftwareCanvas and reads pixels back to check placement, clipping, tints,
 * fills, texts, lines and fallbacks. RendererTest gives each test its own canvas; its Draw wraps
 * items in a list with a fixed view and clear colour, and At, IsClear and Drawn probe the
 * fixture's canvas, while others are read through PixelAt. The last tests draw frames repeatedly,
 * because the canvas reuses painted pictures and layers in later frames, and compare the result
 * with frames drawn another way.
 */
#include <gtest/gtest.h>

#include "Pixels.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screenshot.h"

namespace engine {
namespace {

using testing::CountDifferent;
using testing::MakeQuad;
using testing::PixelAt;
using testing::Rgba;
using testing::ToRgba;

constexpr Color kClear{0.1f, 0.1f, 0.1f, 1};
constexpr Color kRed{1, 0, 0, 1};

// A 200 x 200 pixel canvas showing 10 world units across: 20 pixels a unit,
// world (0, 0) at pixel (100, 100).
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { canvas_ = MakeCanvas({}); }

    static std::unique_ptr<SoftwareCanvas> MakeCanvas(FontPaths fonts) {
        std::string error;
        auto canvas = SoftwareCanvas::Create(200, 200, error, std::move(fonts));
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void;
        // after a failure the caller gets a null canvas.
        EXPECT_TRUE(canvas) << error;
        return canvas;
    }

    void Draw(std::vector<DrawItem> items, SoftwareCanvas* on = nullptr) {
        DrawList list;
        list.worldWidth = 10;
        list.clear = kClear;
        list.items = std::move(items);
        (on ? on : canvas_.get())->Draw(list);
    }
    Rgba At(int x, int y) const { return PixelAt(canvas_->Surface(), x, y); }
    bool IsClear(int x, int y) const { return At(x, y).Near(ToRgba(kClear)); }
    int Drawn(SDL_Rect area) const {
        return CountDifferent(canvas_->Surface(), area, ToRgba(kClear));
    }

    std::unique_ptr<SoftwareCanvas> canvas_;
};

TEST_F(RendererTest, WorldPointsMapWithYUpAndTheOriginInTheMiddle) {
    // World (2, 3) is 40 px right of and 60 px above the centre.
    Draw({MakeQuad({2, 3}, {0.5f, 0.5f}, "", kRed)});
    EXPECT_TRUE(At(140, 40).Near(ToRgba(kRed))) << At(140, 40);
    // Where the quad would land if y pointed down, and next, if x were mirrored.
    EXPECT_TRUE(IsClear(140, 160));
    EXPECT_TRUE(IsClear(60, 40));
}

TEST_F(RendererTest, APlayAreaHoldsTheViewAndClipsIt) {
    // The view lands on a 100 x 200 box in the middle: 10 pixels a unit, centre (100, 100).
    DrawList list;
    list.worldWidth = 10;
    list.clear = kClear;
    list.area = {50, 0, 100, 200};
    // At 10 pixels a unit the quad lands at (100 + 20, 100 - 30); the bar is 200 pixels wide, so
    // unclipped it would span x 0..200 instead of 50..150.
    list.items = {MakeQuad({2, 3}, {0.5f, 0.5f}, "", kRed), MakeQuad({0, 0}, {20, 2}, "", kRed)};
    canvas_->Draw(list);
    EXPECT_TRUE(At(120, 70).Near(ToRgba(kRed))) << At(120, 70);
    EXPECT_TRUE(At(55, 100).Near(ToRgba(kRed))) << "the wide bar reaches the area's edge";
    EXPECT_TRUE(IsClear(45, 100)) << "and stops there";
    EXPECT_TRUE(IsClear(155, 100));
}

TEST_F(RendererTest, TintMultipliesThePicture) {
    Draw({MakeQuad({0, 0}, {4, 4}, "ui:circle", {0, 1, 0, 1})});
    EXPECT_TRUE(At(100, 100).Near({0, 255, 0, 255})) << At(100, 100);
}

TEST_F(RendererTest, LaterItemsDrawOverEarlierOnes) {
    Draw({MakeQuad({0, 0}, {4, 4}, "", kRed), MakeQuad({0, 0}, {2, 2}, "", {0, 0, 1, 1})});
    EXPECT_TRUE(At(100, 100).Near({0, 0, 255, 255}));
    EXPECT_TRUE(At(65, 100).Near(ToRgba(kRed)));
}

TEST_F(RendererTest, EmojiDrawsInColour) {
    Draw({MakeQuad({0, 0}, {6, 6}, "emoji:🍎")});
    int coloured = 0;
    for (int y = 40; y < 160; ++y) {
        for (int x = 40; x < 160; ++x) {
            Rgba c = At(x, y);
            if (c.r > c.g + 80 && c.r > c.b + 80) ++coloured;  // the apple is red
        }
    }
    // The quad covers 120 x 120 = 14400 pixels; a grey or white glyph would score none, since red
    // must lead by more than 80.
    EXPECT_GT(coloured, 2000);
}

TEST_F(RendererTest, EmojiWithoutItsFontIsAColouredDisc) {
    LogCapture log;
    FontPaths fonts;
    fonts.emoji = "/nonexistent/emoji.ttf";
    auto canvas = MakeCanvas(fonts);
    Draw({MakeQuad({0, 0}, {6, 6}, "emoji:🍎")}, canvas.get());
    // The quad spans 40..160, so a disc filling it has a radius of 60: this point is 50 from the
    // centre, while (45, 45) is about 78 away.
    Rgba rim = PixelAt(canvas->Surface(), 100, 50);  // inside the disc, clear of the letter
    EXPECT_FALSE(rim.Near(ToRgba(kClear))) << rim;
    EXPECT_FALSE(rim.r == rim.g && rim.g == rim.b) << rim;
    EXPECT_TRUE(PixelAt(canvas->Surface(), 45, 45).Near(ToRgba(kClear)));  // outside the disc
}

struct FillCase {
    const char* sprite;
    float rotation;
    bool leftShown;  // on screen
};
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << '"' << c.sprite << "\" turned " << c.rotation;
}

class HorizontalFill : public RendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(HorizontalFill, ShowsOnlyTheLeftShare) {
    // 160 px across at the centre: the picture's left half spans x 20..100.
    DrawQuad q = MakeQuad({0, 0}, {8, 4}, GetParam().sprite, kRed);
    q.fill = FillMethod::Horizontal;
    q.fillAmount = 0.5f;
    q.rotation = GetParam().rotation;
    Draw({q});
    // Turning by 180 degrees moves the picture's left half to the right of the screen, x 100..180,
    // so the probes swap sides.
    int shownX = GetParam().leftShown ? 60 : 140, hiddenX = GetParam().leftShown ? 140 : 60;
    EXPECT_TRUE(At(shownX, 100).Near(ToRgba(kRed), 40)) << At(shownX, 100);
    // The hidden half is probed at its middle and 30 pixels to each side: x 110, 140 and 170 when
    // the left is shown.
    EXPECT_TRUE(IsClear(hiddenX, 100)) << At(hiddenX, 100);
    EXPECT_TRUE(IsClear(hiddenX - 30, 100)) << At(hiddenX - 30, 100);
    EXPECT_TRUE(IsClear(hiddenX + 30, 100)) << At(hiddenX + 30, 100);
}

INSTANTIATE_TEST_SUITE_P(Sprites, HorizontalFill,
                         ::testing::Values(FillCase{"", 0, true}, FillCase{"ui:bar", 0, true},
                                           FillCase{"ui:tile", 0, true},
                                           FillCase{"ui:circle", 0, true}, FillCase{"", 180, false},
                                           FillCase{"ui:bar", 180, false}),
                         [](const ::testing::TestParamInfo<FillCase>& info) {
                             // Test names may not hold a colon, so `+ 3` skips the "ui:" prefix:
                             // "ui:bar" turned becomes "bar_turned". An empty sprite is handled
                             // first, as skipping 3 characters would run past its end.
                             std::string name =
                                 info.param.sprite[0] ? info.param.sprite + 3 : "plain";
                             return name + (info.param.rotation != 0 ? "_turned" : "");
                         });

TEST_F(RendererTest, RadialFillSweepsClockwiseFromTheTop) {
    struct Case {
        float amount;
        bool upperRight, lowerRight, lowerLeft, upperLeft;
    };
    for (Case c : {Case{0.25f, true, false, false, false}, Case{0.5f, true, true, false, false},
                   Case{0.75f, true, true, true, false}, Case{1.0f, true, true, true, true},
                   Case{0.0f, false, false, false, false}}) {
        for (const char* sprite : {"", "ui:bar"}) {
            DrawQuad q = MakeQuad({0, 0}, {6, 6}, sprite, kRed);
            q.fill = FillMethod::Radial;
            q.fillAmount = c.amount;
            Draw({q});
            SCOPED_TRACE(std::string(sprite) + " at " + std::to_string(c.amount));
            // Each probe lies 30 pixels off the centre both ways, well away from the sweep's
            // edges, which fall on the axes for these amounts.
            EXPECT_EQ(!IsClear(130, 70), c.upperRight);
            EXPECT_EQ(!IsClear(130, 130), c.lowerRight);
            EXPECT_EQ(!IsClear(70, 130), c.lowerLeft);
            EXPECT_EQ(!IsClear(70, 70), c.upperLeft);
        }
    }
}

TEST_F(RendererTest, UnknownSpriteIsMagentaAndLoggedOnce) {
    LogCapture log;
    // The record of logged names outlasts a canvas, as the second canvas below shows, so no other
    // test in the process may use this name or its one error could be spent already.
    const std::string name = "ui:no_such_shape_for_the_renderer_test";
    Draw({MakeQuad({0, 0}, {2, 2}, name)});
    Draw({MakeQuad({0, 0}, {2, 2}, name), MakeQuad({2, 2}, {1, 1}, name)});
    auto other = MakeCanvas({});
    Draw({MakeQuad({0, 0}, {2, 2}, name)}, other.get());

    EXPECT_TRUE(At(100, 100).Near({255, 0, 255, 255})) << At(100, 100);
    // Four quads on two canvases used the name, yet one error is expected. ASSERT stops the test
    // otherwise, before the list is indexed.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(name), std::string::npos) << log.Errors()[0];
}

TEST_F(RendererTest, EveryShapeNameDrawsWithoutError) {
    LogCapture log;
    for (const char* name :
         {"ui:tile", "ui:tile_picked", "ui:panel", "ui:button", "ui:circle", "ui:ring", "ui:star",
          "ui:lock", "ui:bomb", "ui:bar", "ui:empty", "ui:sparkle"}) {
        Draw({MakeQuad({0, 0}, {4, 4}, name)});
        EXPECT_GT(Drawn({60, 60, 80, 80}), 100) << name;
    }
    // The message is evaluated only on failure, when the list does have a first error.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
}

// Text in a box centred on the origin, covering rows 60..140; font size 0.8 is 16 pixels at 20 a
// unit.
DrawText MakeText(const std::string& text, TextAlign align) {
    DrawText t;
    t.center = {0, 0};
    t.size = {8, 4};  // pixels 20..180 across
    t.text = text;
    t.fontSize = 0.8f;
    t.color = {1, 1, 1, 1};
    t.align = align;
    return t;
}

TEST_F(RendererTest, TextDrawsInsideItsBoxByAlignment) {
    struct Case {
        TextAlign align;
        SDL_Rect inked, blank;
    };
    // Rows 80..120 hold the single line; each inked box sits at the edge or middle that the
    // alignment pulls the text to, and the blank one where another alignment would put it.
    for (Case c : {Case{TextAlign::Left, {20, 80, 40, 40}, {140, 80, 40, 40}},
                   Case{TextAlign::Center, {80, 80, 40, 40}, {20, 80, 20, 40}},
                   Case{TextAlign::Right, {140, 80, 40, 40}, {20, 80, 40, 40}}}) {
        Draw({MakeText("Hint", c.align)});
        SCOPED_TRACE(int(c.align));
        EXPECT_GT(Drawn(c.inked), 50);
        EXPECT_EQ(Drawn(c.blank), 0);
    }
}

TEST_F(RendererTest, TextBreaksLinesOnNewline) {
    // One line 16 px high sits in rows 92..108; a second line moves both apart.
    Draw({MakeText("Level", TextAlign::Center)});
    EXPECT_EQ(Drawn({20, 60, 160, 20}), 0);
    // The newline at the end opens a third line, so 48 pixels are centred on row 100: lines start
    // at 76, 92 and 108. Were it dropped, two lines would span 84..116 and the second, at
    // 100..116, would overlap the rows expected blank.
    Draw({MakeText("Level\n12\n", TextAlign::Center)});
    EXPECT_GT(Drawn({20, 76, 160, 16}), 20);  // first of three lines
    EXPECT_GT(Drawn({20, 92, 160, 16}), 20);  // second
    EXPECT_EQ(Drawn({20, 110, 160, 40}), 0);  // the empty third
}

TEST_F(RendererTest, LinesFollowTheirPointsAtTheirWidth) {
    DrawLine line;
    // In pixels: (20, 100) to (180, 100), then up to (180, 40). At 10 pixels wide the first
    // segment covers rows 95..105, so row 97 is inked and row 90 is not.
    line.points = {{-4, 0}, {4, 0}, {4, 3}};
    line.width = 0.5f;  // 10 px
    line.color = kRed;
    Draw({line});
    EXPECT_TRUE(At(60, 100).Near(ToRgba(kRed)));
    EXPECT_TRUE(At(60, 97).Near(ToRgba(kRed)));
    EXPECT_TRUE(IsClear(60, 90));
    EXPECT_TRUE(At(180, 60).Near(ToRgba(kRed)));  // up the second segment
    EXPECT_TRUE(IsClear(100, 60));
}

// Pictures, texts and see-through fills shown at the same size again are
// copied from a painting at that size: it must look like the first frame,
// drawn piece by piece.
TEST_F(RendererTest, RepeatedFramesLookLikeTheFirst) {
    std::string error;
    auto canvas = SoftwareCanvas::Create(320, 320, error);  // room for a fill that is painted
    ASSERT_TRUE(canvas) << error;
    DrawQuad panel = MakeQuad({-2, 2}, {5.3f, 3.1f}, "ui:panel", {0.4f, 0.6f, 1, 0.7f});
    DrawQuad bar = MakeQuad({2, -2}, {5, 1.2f}, "ui:bar", {1, 0.8f, 0.2f, 1});
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.6f;
    DrawText label;
    label.center = {0, -4};
    label.size = {8, 1};
    label.text = "Level: 14";
    label.fontSize = 0.8f;
    label.color = {1, 1, 1, 0.9f};
    std::vector<DrawItem> frame = {MakeQuad({0, 0}, {10, 10}, "", {0.2f, 0.5f, 0.3f, 1}),
                                   MakeQuad({1, 1}, {2.2f, 2.2f}, "emoji:🍎"),
                                   MakeQuad({0, 0}, {10, 10}, "", {0, 0, 0, 0.6f}),
                                   panel,
                                   bar,
                                   MakeQuad({3, 3}, {1.5f, 1.5f}, "ui:tile"),
                                   label};
    Draw(frame, canvas.get());
    SDL_Surface* s = canvas->Surface();
    // Copied out because later draws overwrite the same surface; stored row by row, hence the
    // index y * w + x below.
    std::vector<Rgba> first;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) first.push_back(PixelAt(s, x, y));
    for (int i = 0; i < 3; ++i) Draw(frame, canvas.get());
    // A tolerance of 3 leaves room for rounding where blending piece by piece and blending a
    // finished copy differ slightly.
    int differing = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (!PixelAt(s, x, y).Near(first[y * s->w + x], 3)) ++differing;
    EXPECT_EQ(differing, 0);
}

// Buttons of one picture and one size in different colours, frame after frame: each keeps
// its own colour once the painted copies take over.
TEST_F(RendererTest, SameSizedPicturesKeepTheirOwnTints) {
    constexpr Color kBlue{0, 0, 1, 1};
    std::vector<DrawItem> frame = {MakeQuad({-2.5f, 0}, {4, 2}, "ui:button", kRed),
                                   MakeQuad({2.5f, 0}, {4, 2}, "ui:button", kBlue)};
    // Checked after every frame, as copies take over only after the first; one shared by picture
    // and size alone would show a button in the other's colour.
    for (int i = 0; i < 3; ++i) {
        Draw(frame);
        Rgba red = At(50, 100), blue = At(150, 100);
        EXPECT_TRUE(red.r > 128 && red.b < 64) << "frame " << i << ": " << red;
        EXPECT_TRUE(blue.b > 128 && blue.r < 64) << "frame " << i << ": " << blue;
    }
}

// A frame that starts as the one before copies that part from a layer
// painted once: it must look as if drawn item by item.
TEST_F(RendererTest, FramesThatShareTheirStartLookAsIfDrawnWhole) {
    // Only barFill varies, and the bar is last, so all frames share their first 26 items:
    // background, 24 pictures and the see-through fill.
    auto frame = [](float barFill) {
        std::vector<DrawItem> items = {MakeQuad({0, 0}, {10, 10}, "", {0.2f, 0.3f, 0.5f, 1})};
        for (int i = 0; i < 24; ++i)
            items.push_back(MakeQuad({-4.0f + (i % 6) * 1.6f, -3.0f + (i / 6) * 1.6f}, {1.5f, 1.5f},
                                     i % 2 ? "ui:tile" : "emoji:🍎"));
        items.push_back(MakeQuad({0, 0}, {10, 10}, "", {0, 0, 0, 0.5f}));
        DrawQuad bar = MakeQuad({0, 4}, {8, 0.6f}, "ui:bar", {0.3f, 0.9f, 0.4f, 1});
        bar.fill = FillMethod::Horizontal;
        bar.fillAmount = barFill;
        items.push_back(bar);
        return items;
    };
    for (float fill : {0.9f, 0.8f, 0.7f}) Draw(frame(fill));
    EXPECT_EQ(canvas_->LayeredItems(), 26u) << "all but the bar come from the layer";
    auto whole = MakeCanvas({});
    for (int i = 0; i < 2; ++i) Draw(frame(0.7f), whole.get());
    EXPECT_EQ(whole->LayeredItems(), 27u) << "a repeated frame is all layer";
    // Drawn item by item, once its pictures are painted at their sizes.
    auto fresh = MakeCanvas({});
    Draw(frame(0.7f), fresh.get());
    // The empty frame breaks the shared start, so the next draw has no layer to copy, while
    // pictures painted at their size earlier can still be reused.
    Draw({}, fresh.get());
    Draw(frame(0.7f), fresh.get());
    ASSERT_EQ(fresh->LayeredItems(), 0u);
    int differing = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            Rgba drawn = PixelAt(fresh->Surface(), x, y);
            if (!At(x, y).Near(drawn, 0) || !PixelAt(whole->Surface(), x, y).Near(drawn, 0))
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}

// A layer of a play area narrower than the target keeps its items off the
// bars beside it, pictures painted at their size while it is painted too.
TEST_F(RendererTest, ALayerKeepsItemsInsideThePlayArea) {
    DrawList list;
    list.worldWidth = 10;
    list.area = {50, 0, 100, 200};  // 10 pixels a unit
    list.clear = kClear;
    for (int i = 0; i < 20; ++i)
        list.items.push_back(
            MakeQuad({-4.0f + (i % 5) * 2, -8.0f + (i / 5) * 4}, {1.8f, 1.8f}, "ui:tile"));
    // Wider than the play area.
    list.items.push_back(MakeQuad({0, 0}, {30, 2}, "ui:panel", kRed));
    for (int i = 0; i < 3; ++i) canvas_->Draw(list);
    // All 21 items must come from the layer, or the probes below would test ordinary drawing.
    ASSERT_EQ(canvas_->LayeredItems(), list.items.size());
    EXPECT_FALSE(IsClear(100, 100)) << At(100, 100);
    // The panel is 300 pixels wide, from -50 to 250 unclipped, so x 20 and 180 would be covered if
    // the layer ignored the play area.
    EXPECT_TRUE(IsClear(20, 100)) << At(20, 100);
    EXPECT_TRUE(IsClear(180, 100)) << At(180, 100);
    auto direct = MakeCanvas({});
    direct->Draw(list);
    // An empty list in between keeps this canvas from layering, as in the test above.
    direct->Draw({});
    direct->Draw(list);
    int differing = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (!At(x, y).Near(PixelAt(direct->Surface(), x, y), 0)) ++differing;
    EXPECT_EQ(differing, 0) << "pictures painted while the layer was";
}

}  // namespace
}  // namespace engine
