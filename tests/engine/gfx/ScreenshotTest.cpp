/*
 * Saves draw lists through SavePng into a folder made for each test, then checks what reached the
 * disk. One test loads the PNG back and compares pixels; the others provoke failures and expect
 * false with a message in `error`, not an exception. SetUp creates the folder, PathOf names files
 * in it and TearDown removes it with everything inside.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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
        // Process id and test name together keep parallel runs from sharing, and later deleting,
        // one folder.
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
    // (319, 479) is the last pixel, so a frame cut short or shifted would show here.
    EXPECT_TRUE(PixelAt(png.get(), 319, 479).Near(ToRgba(list.clear)));
}

TEST_F(ScreenshotTest, FailuresAreReportedNotThrown) {
    DrawList list;
    std::string error;
    EXPECT_FALSE(SavePng(list, 64, 64, PathOf("missing_folder/shot.png"), error));
    EXPECT_NE(error.find("missing_folder"), std::string::npos) << error;
    // Cleared so that the check below can't pass on the earlier message.
    error.clear();
    EXPECT_FALSE(SavePng(list, 0, 64, PathOf("empty.png"), error));
    EXPECT_FALSE(error.empty());
}

// The writer itself never follows a link or opens a pipe, whatever the caller checked before.
TEST_F(ScreenshotTest, WritesOnlyARegularFileNeverThroughALinkOrAPipe) {
    DrawList list;
    std::string error;
    const std::string target = PathOf("precious.txt");
    { std::ofstream(target) << "keep me"; }
    // The stream above closed with its block, so the text is written out before the link is tried.
    std::filesystem::create_symlink(target, PathOf("link.png"));
    EXPECT_FALSE(SavePng(list, 16, 16, PathOf("link.png"), error));
    EXPECT_NE(error.find("link.png"), std::string::npos) << error;
    std::ifstream in(target);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "keep me");

    // Opening a pipe for writing normally waits until something reads from it, and nothing does
    // here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(PathOf("pipe.png").c_str(), 0600), 0);
    error.clear();
    EXPECT_FALSE(SavePng(list, 16, 16, PathOf("pipe.png"), error)) << "must not block or write";
    EXPECT_NE(error.find("pipe.png"), std::string::npos) << error;

    error.clear();
    // A new name in the same folder works, so the refusals above come from what stood at those
    // paths.
    EXPECT_TRUE(SavePng(list, 16, 16, PathOf("shot.png"), error)) << error;
    EXPECT_GT(std::filesystem::file_size(PathOf("shot.png")), 0u);
}

}  // namespace
}  // namespace engine
