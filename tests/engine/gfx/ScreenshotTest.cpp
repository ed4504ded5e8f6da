#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Pixels.h"
#include "engine/gfx/Screenshot.h"
#include "engine/gfx/SdlHandles.h"

namespace engine {
namespace {

using testing::MakeQuad;
using testing::PixelAt;
using testing::ToRgba;

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("onet_gfx_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(ScreenshotTest, RedQuadInTheCentreOverTheClearColour) {
    DrawList list;
    list.clear = {0.1f, 0.2f, 0.4f, 1};
    list.items.push_back(MakeQuad({0, 0}, {2, 2}, "", {1, 0, 0, 1}));
    std::string error;
    ASSERT_TRUE(SavePng(list, 320, 480, PathOf("shot.png"), error)) << error;

    SurfacePtr loaded{IMG_Load(PathOf("shot.png").c_str())};
    ASSERT_TRUE(loaded) << IMG_GetError();
    // An opaque frame is saved without alpha: read it as 32-bit pixels.
    SurfacePtr png{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    ASSERT_TRUE(png) << SDL_GetError();
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 480);
    EXPECT_TRUE(PixelAt(png.get(), 160, 240).Near({255, 0, 0, 255}))
        << PixelAt(png.get(), 160, 240);
    EXPECT_TRUE(PixelAt(png.get(), 0, 0).Near(ToRgba(list.clear))) << PixelAt(png.get(), 0, 0);
    EXPECT_TRUE(PixelAt(png.get(), 319, 479).Near(ToRgba(list.clear)));
}

TEST_F(ScreenshotTest, FailuresAreReportedNotThrown) {
    DrawList list;
    std::string error;
    EXPECT_FALSE(SavePng(list, 64, 64, PathOf("missing_folder/shot.png"), error));
    EXPECT_NE(error.find("missing_folder"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(SavePng(list, 0, 64, PathOf("empty.png"), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
