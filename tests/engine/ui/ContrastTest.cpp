// The contrast figures the screens are checked against, on pairs whose ratios are known.
#include <gtest/gtest.h>

#include "engine/ui/Contrast.h"

namespace engine {
namespace {

TEST(Contrast, KnownPairsAndPaintingOver) {
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
    EXPECT_NEAR(ContrastRatio(black, white), 21, 1e-3);
    EXPECT_NEAR(ContrastRatio(white, black), 21, 1e-3) << "the order does not matter";
    EXPECT_NEAR(ContrastRatio(white, white), 1, 1e-6);
    // Grey #777777 on white sits just under the bar for text, #767676 just over it.
    EXPECT_NEAR(ContrastRatio({0x77 / 255.f, 0x77 / 255.f, 0x77 / 255.f, 1}, white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio({0x76 / 255.f, 0x76 / 255.f, 0x76 / 255.f, 1}, white), 4.54, 0.01);
    EXPECT_NEAR(RelativeLuminance({1, 0, 0, 1}), 0.2126, 1e-4);

    const Color half = Over({1, 1, 1, 0.5f}, black);
    EXPECT_NEAR(half.r, 0.5, 1e-6);
    EXPECT_NEAR(half.a, 1, 1e-6);
    EXPECT_EQ(Over({1, 0, 0, 1}, white), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Over({1, 0, 0, 0}, white), white);
}

}  // namespace
}  // namespace engine
