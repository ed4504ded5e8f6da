#pragma once
// A throwaway assets folder for reader tests: templates are written into it as
// text and it is removed with the fixture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace enginetest {

class TempAssets {
public:
    TempAssets() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("onet-assets-") + (info ? info->name() : "none") + "-" +
                           std::to_string(::getpid());
        for (char& ch : name)
            if (ch == '/') ch = '_';
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "templates");
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    std::string Dir() const { return dir_.string(); }
    // Writes templates/<name>.json.
    void WriteTemplate(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / "templates" / (name + ".json")) << text;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace enginetest
