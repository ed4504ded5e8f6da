/*
 * Puts each row's values into XDG_DATA_HOME and HOME and compares the folder DefaultDataDir
 * answers. The environment is shared by the whole process, so SetUp saves both variables and
 * TearDown restores them, unsetting one that was unset before.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/store/Store.h"

namespace {

// Unset gives nullopt and empty gives "", which the table tells apart. The text is copied because
// a later setenv may invalidate getenv's pointer.
std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void Put(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

// An absolute dataHome wins even without a home. Otherwise home is used with .local/share below
// it, and without either the folder is relative to the current one.
struct Environment {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
};

class DefaultDataDirTest : public ::testing::TestWithParam<Environment> {
protected:
    void SetUp() override {
        savedDataHome_ = Get("XDG_DATA_HOME");
        savedHome_ = Get("HOME");
    }
    void TearDown() override {
        Put("XDG_DATA_HOME", savedDataHome_);
        Put("HOME", savedHome_);
    }
    std::optional<std::string> savedDataHome_;
    std::optional<std::string> savedHome_;
};

TEST_P(DefaultDataDirTest, FollowsTheEnvironment) {
    Put("XDG_DATA_HOME", GetParam().dataHome);
    Put("HOME", GetParam().home);
    EXPECT_EQ(engine::DefaultDataDir(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultDataDirTest,
    ::testing::Values(Environment{"/x/data", "/home/p", "/x/data/onet"},
                      Environment{"/x/data/", "/home/p", "/x/data/onet"},
                      Environment{std::nullopt, "/home/p", "/home/p/.local/share/onet"},
                      Environment{"", "/home/p", "/home/p/.local/share/onet"},
                      // a relative data home is ignored, as the XDG rules ask
                      Environment{"rel/data", "/home/p", "/home/p/.local/share/onet"},
                      Environment{"/x/data", std::nullopt, "/x/data/onet"},
                      Environment{std::nullopt, std::nullopt, "./onet-data"},
                      Environment{"", "", "./onet-data"}));

}  // namespace
