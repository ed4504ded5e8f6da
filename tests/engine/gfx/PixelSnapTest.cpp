/*
 * Checks that SnapToPixels changes a draw list without changing its picture, and that movements of
 * less than a pixel can vanish in it. Frame builds the list at coordinates that miss the pixel
 * edges. The first test compares rendered pixels through Differing, the second compares the
 * snapped lists themselves.
 */
#include <gtest/gtest.h>

#include "Pixels.h"
#include "engine/gfx/PixelSnap.h"
#include "engine/gfx/Screenshot.h"

namespace engine {
namespace {

using testing::MakeQuad;
using testing::PixelAt;

// 200 x 200 pixels showing 10 world units: 20 pixels a unit.
DrawList Frame(float barFill, float shift) {
    DrawList list;
    list.worldWidth = 10;
    list.clear = {0.1f, 0.1f, 0.1f, 1};
    DrawQuad bar =
        MakeQuad({0.013f + shift, -2.0071f}, {6.0f, 1.033f}, "ui:bar", {0.3f, 0.9f, 0.4f, 1});
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = barFill;
    DrawQuad plain =
        MakeQuad({-2.51f + shift, 2.49f}, {3.013f, 2.2f}, "", {0.8f, 0.2f, 0.2f, 0.5f});
    plain.fill = FillMethod::Horizontal;
    plain.fillAmount = barFill;
    list.items = {MakeQuad({2.02f, 2.01f + shift}, {2.51f, 2.49f}, "ui:tile"), bar, plain};
    return list;
}

int Differing(const DrawList& a, const DrawList& b) {
    std::string error;
    auto one = SoftwareCanvas::Create(200, 200, error),
         two = SoftwareCanvas::Create(200, 200, error);
    // Twice each: the second frame copies pictures painted at their size, as a window does.
    for (int i = 0; i < 2; ++i) one->Draw(a), two->Draw(b);
    // Tolerance 0 below: one step in one channel is enough to count a pixel.
    int count = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (!PixelAt(one->Surface(), x, y).Near(PixelAt(two->Surface(), x, y), 0)) ++count;
    return count;
}

TEST(PixelSnapTest, ASnappedFrameLooksTheSame) {
    DrawList frame = Frame(0.6137f, 0);
    DrawList snapped = frame;
    SnapToPixels(snapped, 200, 200);
    // Without this, a SnapToPixels that did nothing would pass the comparison below.
    EXPECT_NE(snapped, frame);
    EXPECT_EQ(Differing(frame, snapped), 0);
}

TEST(PixelSnapTest, MotionUnderAPixelGivesTheSameFrame) {
    // At 20 pixels a unit the shift of 0.004 is 0.08 pixel, and 0.0008 less fill on the 120-pixel
    // bar is about 0.1 pixel.
    DrawList before = Frame(0.6137f, 0), after = Frame(0.6129f, 0.004f);
    SnapToPixels(before, 200, 200);
    SnapToPixels(after, 200, 200);
    EXPECT_EQ(before, after);
    DrawList moved = Frame(0.6137f, 0.05f);  // a whole pixel
    SnapToPixels(moved, 200, 200);
    EXPECT_NE(before, moved);
}

}  // namespace
}  // namespace engine
