/*
 * Ties a randomly named folder under the system's temporary path to the life of one object, so
 * declare it before whatever still uses its files.
 */
#pragma once
// A temporary folder for one test, removed with everything in it afterwards.
#include <filesystem>
#include <random>
#include <string>

namespace onet::testing {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("onet-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // Gives the owner rights back first, so a test that made the folder read-only still gets
        // it emptied; errors land in ec, as a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace onet::testing
