/*
 * Feeds renderer names to IsSoftwareRasteriser; the radeonsi row names LLVM just as the llvmpipe
 * row does, so matching "LLVM" alone would take a GPU for software, and an empty name counts as
 * not software.
 */
#include <gtest/gtest.h>

#include "engine/platform/SoftwareGl.h"

namespace engine {
namespace {

TEST(SoftwareGlTest, KnowsMesasSoftwareRasterisersFromGpus) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    for (Case c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
          Case{"Software Rasterizer swrast", true},
          Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
          Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false}, Case{"", false}})
        EXPECT_EQ(IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
}  // namespace engine
