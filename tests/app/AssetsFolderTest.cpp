/*
 * Checks which assets folder FindAssets prefers by creating the candidates one at a time, from the
 * last choice to the first, so each new folder has to win over those already there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AssetsFolder.h"
#include "tests/TempDir.h"

namespace onet {
namespace {

namespace fs = std::filesystem;

TEST(AssetsFolder, NextToTheProgramThenTheInstalledDataThenTheSourceTree) {
    testing::TempDir prefix;
    fs::path bin = fs::path(prefix.Path()) / "bin";
    fs::create_directories(bin);
    EXPECT_EQ(FindAssets(bin.string()), ONET_ASSETS_DIR) << "a build that was never installed";

    // Entry 1 is the installed place; three parent steps lead from its assets folder back to the
    // prefix.
    fs::path installed = fs::path(AssetsCandidates(bin.string())[1]);
    EXPECT_EQ(installed.parent_path().parent_path().parent_path(), fs::path(prefix.Path()))
        << "PREFIX/share/onet/assets for PREFIX/bin";
    fs::create_directories(installed);
    EXPECT_EQ(FindAssets(bin.string()), installed.string());

    fs::create_directories(bin / "assets");
    EXPECT_EQ(FindAssets(bin.string()), (bin / "assets").string());
}

}  // namespace
}  // namespace onet
