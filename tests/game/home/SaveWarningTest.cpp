// The home screen's line for progress that can't be saved, on the real Home scene.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "engine/ui/Text.h"
#include "game/progress/GlobalValue.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

class SaveWarningTest : public testing::GameTest {
protected:
    void SetUp() override {
        testing::SessionSetup setup;
        setup.scene = "Home";
        ASSERT_TRUE(StartSession(setup));
        Frame();
    }
    std::string Line() {
        engine::Object* line = Find("Canvas/UI/SaveProblem");
        return line ? line->GetComponent<engine::Text>()->text : "no line";
    }
};

// Shown while another program holds the file, gone once the home screen has saved
// what waited, without any other save.
TEST_F(SaveWarningTest, SaysSoWhileProgressCannotBeSavedAndNoLonger) {
    EXPECT_EQ(Line(), "");
    sqlite3* other = nullptr;
    sqlite3_open(Store().FilePath().c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    GlobalValue::TurnMusic(Store());
    Frame();
    EXPECT_EQ(Line(), "Progress can't be saved: the save file is in use by another program");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    Frame();
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(Store().HasUnsaved());
}

}  // namespace
}  // namespace onet
