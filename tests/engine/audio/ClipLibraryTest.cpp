/*
 * Checks a store of named sample clips that can be filled in three ways: with ready samples, with
 * a function that returns them, or with a maker that builds them slice by slice. The tests add
 * clips and then use Find, IsWaiting and NextToMake to see when the making happens and that it
 * happens once. Find makes whatever is still pending for its clip, so the order of calls within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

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
    // The recipe counts its own runs through a reference to `made`, which tells late making from
    // early and a kept clip from one made again.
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

namespace {
// Makes a clip of one sample a slice: `slices` slices in all.
class CountingMaker : public engine::ClipMaker {
public:
    explicit CountingMaker(int slices) : slices_(slices) {}
    bool MakeSome() override {
        samples_.push_back(0.1f);
        // True on the slice that brings the count to `slices_`: with 3, the calls give false,
        // false, true. The comparison is for equality, so the library has to stop calling once it
        // has seen true.
        return static_cast<int>(samples_.size()) == slices_;
    }
    std::vector<float> Take() override { return std::move(samples_); }

private:
    int slices_;
    std::vector<float> samples_;
};
}  // namespace

TEST(ClipLibrary, AMakerMakesItsClipASliceAtATimeAndFindFinishesIt) {
    ClipLibrary clips;
    clips.AddMaker("music", std::make_unique<CountingMaker>(3));
    clips.AddMaker("other", std::make_unique<CountingMaker>(5));
    EXPECT_FALSE(clips.MakeSome("music"));
    EXPECT_FALSE(clips.MakeSome("music"));
    EXPECT_TRUE(clips.IsWaiting("music"));
    EXPECT_TRUE(clips.MakeSome("music"));
    EXPECT_FALSE(clips.IsWaiting("music"));
    // Asking again for a finished clip adds nothing to it: the Find below still sees three
    // samples.
    EXPECT_TRUE(clips.MakeSome("music")) << "a made clip is made";
    EXPECT_EQ(*clips.Find("music"), std::vector<float>(3, 0.1f));

    // One slice of five is made here, which leaves four for Find.
    EXPECT_FALSE(clips.MakeSome("other"));
    EXPECT_EQ(*clips.Find("other"), std::vector<float>(5, 0.1f)) << "Find finishes the making";
    // An unknown name answers false, just as an unfinished clip does, so false alone does not
    // promise more work.
    EXPECT_FALSE(clips.MakeSome("nosuch"));
    EXPECT_EQ(clips.NextToMake(), "");
}
