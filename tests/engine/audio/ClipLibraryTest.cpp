#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.h"

using engine::ClipLibrary;

TEST(ClipLibrary, FindsClipsByExactNameAndListsThemSorted) {
    ClipLibrary clips;
    clips.Add("pick", {0.1f, 0.2f});
    clips.Add("correct", {0.3f});
    ASSERT_NE(clips.Find("pick"), nullptr);
    EXPECT_EQ(*clips.Find("pick"), (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(clips.Find("Pick"), nullptr);
    EXPECT_EQ(clips.Find(""), nullptr);
    EXPECT_EQ(clips.Names(), (std::vector<std::string>{"correct", "pick"}));
}

TEST(ClipLibrary, ALaterClipOfTheSameNameReplacesTheFirst) {
    ClipLibrary clips;
    clips.Add("swap", {0.1f});
    clips.Add("swap", {0.5f, 0.5f});
    EXPECT_EQ(*clips.Find("swap"), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(clips.Names().size(), 1u);
}

TEST(ClipLibrary, ARecipeIsMadeOnceAtItsFirstFind) {
    ClipLibrary clips;
    int made = 0;
    clips.AddRecipe("winning", [&made] {
        ++made;
        return std::vector<float>{0.4f};
    });
    clips.Add("pick", {0.1f});
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(clips.IsWaiting("winning"));
    EXPECT_FALSE(clips.IsWaiting("pick"));
    EXPECT_EQ(clips.NextToMake(), "winning");
    EXPECT_EQ(*clips.Find("winning"), (std::vector<float>{0.4f}));
    EXPECT_EQ(*clips.Find("winning"), (std::vector<float>{0.4f}));
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(clips.IsWaiting("winning"));
    EXPECT_EQ(clips.NextToMake(), "");
}
