/*
 * Lists the possible asset folders in order of preference and picks the first that exists on disk.
 */
#include "app/AssetsFolder.h"

#include <filesystem>

namespace onet {

std::vector<std::string> AssetsCandidates(const std::string& programDir) {
    std::vector<std::string> folders;
    if (!programDir.empty()) {
        std::filesystem::path here(programDir);
        folders.push_back((here / "assets").lexically_normal().string());
        folders.push_back((here / ONET_DATA_FROM_PROGRAM / "assets").lexically_normal().string());
    }
    // Added even when programDir is empty, so FindAssets can rely on back().
    folders.push_back(ONET_ASSETS_DIR);
    return folders;
}

std::string FindAssets(const std::string& programDir) {
    std::vector<std::string> folders = AssetsCandidates(programDir);
    for (const std::string& folder : folders) {
        // With an error code, a failed lookup counts as false and does not throw.
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec)) return folder;
    }
    return folders.back();
}

}  // namespace onet
