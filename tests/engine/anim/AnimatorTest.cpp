/*
 * Checks how an Animator picks states and poses its object, frame by frame. Build gives a tile an
 * Idle rest state, the states under test and a Probe; a test then sets triggers or bools, steps
 * the world and reads the current state, the tile's visual values or the probe's ping count. One
 * step is 0.125 s, and the step that enters a state already counts towards its clip, so a 0.5 s
 * clip ends on its fourth step.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "tests/engine/Probe.h"

using engine::Animator;
using engine::AnimState;
using engine::Object;

namespace {

// Steps are powers of two, so clip times add up exactly.
constexpr double kStep = 0.125;

AnimState State(const std::string& name) {
    AnimState s;
    s.name = name;
    return s;
}

// The raw pointers are null until Build runs and then point into the world, which owns the tile
// and its components.
struct AnimatorFixture : ::testing::Test {
    engine::World world;
    Object* tile = nullptr;
    enginetest::Probe* probe = nullptr;
    Animator* animator = nullptr;

    // The tile rests in "Idle"; the states under test come after it.
    void Build(std::vector<AnimState> states) {
        tile = world.AddRoot(std::make_unique<Object>("Tile"));
        probe = tile->AddComponent<enginetest::Probe>();
        auto a = std::make_unique<Animator>();
        // States are filled in before the tile takes the Animator, so the first step below finds
        // them and settles in Idle.
        a->states.push_back(State("Idle"));
        for (auto& s : states) a->states.push_back(s);
        a->defaultState = "Idle";
        animator = static_cast<Animator*>(tile->AddComponent(std::move(a)));
        world.Step(kStep);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
};

TEST_F(AnimatorFixture, ATriggerEntersItsStateAndTheClipReturnsToRest) {
    AnimState pop = State("Pop");
    pop.trigger = "pop";
    pop.duration = 0.5f;
    pop.scale = {1, 2};
    Build({pop});
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("pop");
    Steps(1);
    EXPECT_EQ(animator->CurrentState(), "Pop");
    EXPECT_FALSE(animator->IsTriggerSet("pop")) << "a trigger is used up when taken";
    // A quarter of the way through, so the scale lies strictly between its ends 1 and 2.
    EXPECT_GT(tile->visualScale.x, 1);
    EXPECT_LT(tile->visualScale.x, 2);
    // Five steps in all: the clip ends on the fourth, and one more shows the tile at rest.
    Steps(4);
    EXPECT_EQ(animator->CurrentState(), "Idle")
        << "a clip without hold returns to rest when it ends";
    EXPECT_EQ(tile->visualScale, (engine::Vec2{1, 1}));

    animator->SetTrigger("nothing waits for this");
    // A trigger no state waits for is dropped in that step too, so it can't fire later.
    Steps(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("nothing waits for this"));
}

TEST_F(AnimatorFixture, AShakeSwingsBothWaysAndComesToRest) {
    AnimState shake = State("Shake");
    shake.trigger = "shake";
    shake.duration = 1;
    shake.shake = 10;
    Build({shake});
    animator->SetTrigger("shake");
    float least = 0, most = 0;
    // Seven of the clip's eight steps, so the samples all fall before its end; least and most must
    // land on opposite sides of zero.
    for (int i = 0; i < 7; ++i) {
        world.Step(kStep);
        least = std::min(least, tile->visualRotation);
        most = std::max(most, tile->visualRotation);
    }
    EXPECT_LT(least, -2);
    EXPECT_GT(most, 2);
    EXPECT_LE(std::max(-least, most), 10);
    Steps(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(tile->visualRotation, 0);
}

TEST_F(AnimatorFixture, ABoolStatePlaysWhileItsBoolIsTrue) {
    AnimState shake = State("Shake");
    shake.whileBool = "shaking";
    // Two steps long, so the six steps below play it three times over.
    shake.duration = 0.25f;
    shake.loop = true;
    Build({shake});
    animator->SetBool("shaking", true);
    Steps(1);
    EXPECT_EQ(animator->CurrentState(), "Shake");
    Steps(5);
    EXPECT_EQ(animator->CurrentState(), "Shake") << "a looping clip keeps playing";
    animator->SetBool("shaking", false);
    Steps(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetBool("shaking", true);
    Steps(1);
    EXPECT_EQ(animator->CurrentState(), "Shake") << "and starts again when the bool comes back";
}

TEST_F(AnimatorFixture, ABoolStateIsNotRestartedByAnotherBool) {
    AnimState glow = State("Glow");
    glow.whileBool = "glowing";
    glow.duration = 1;
    glow.hold = true;
    AnimState blink = State("Blink");
    blink.whileBool = "blinking";
    blink.duration = 1;
    blink.hold = true;
    Build({glow, blink});
    animator->SetBool("glowing", true);
    Steps(1);
    animator->SetBool("blinking", true);
    // Four steps since Glow began give 0.5 s; a restart by the second bool would show 0.375.
    Steps(3);
    EXPECT_EQ(animator->CurrentState(), "Glow") << "the playing state stays while its bool is true";
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f) << "and its clip keeps running";
    animator->SetBool("glowing", false);
    // One step both leaves Glow and enters Blink.
    Steps(1);
    EXPECT_EQ(animator->CurrentState(), "Blink") << "from rest, the bool still up takes over";
}

TEST_F(AnimatorFixture, AClipEventCallsTheObjectOnceAtTheEnd) {
    AnimState vanish = State("Vanish");
    vanish.trigger = "vanish";
    vanish.duration = 0.5f;
    // The name must match the method that Probe registers in Describe.
    vanish.event = "Ping";
    AnimState fade = State("Fade");
    fade.trigger = "fade";
    fade.duration = 0.25f;
    fade.hold = true;
    fade.event = "Ping";
    Build({vanish, fade});

    animator->SetTrigger("vanish");
    Steps(3);
    EXPECT_EQ(probe->pings, 0) << "not before the clip ends";
    Steps(1);
    EXPECT_EQ(probe->pings, 1);
    Steps(8);
    EXPECT_EQ(probe->pings, 1) << "once";

    animator->SetTrigger("fade");
    // The clip ends on the second step and is held for six more, without a second call.
    Steps(8);
    EXPECT_EQ(probe->pings, 2) << "a held clip calls once too, though it stays on its end";
}

TEST_F(AnimatorFixture, HoldKeepsTheLastPose) {
    AnimState out = State("Out");
    out.trigger = "out";
    out.duration = 0.5f;
    out.hold = true;
    out.scale = {1, 0.25f};
    out.alpha = {1, 0};
    Build({out});
    animator->SetTrigger("out");
    Steps(10);  // the clip ends at the fourth
    EXPECT_EQ(animator->CurrentState(), "Out");
    // Both axes follow the one scale range, from 1 down to 0.25.
    EXPECT_FLOAT_EQ(tile->visualScale.x, 0.25f);
    EXPECT_FLOAT_EQ(tile->visualScale.y, 0.25f);
    EXPECT_FLOAT_EQ(tile->visualAlpha, 0);
    EXPECT_EQ(tile->LocalScale(), (engine::Vec3{1, 1, 1}))
        << "poses change the look, never the layout";
}

}  // namespace
