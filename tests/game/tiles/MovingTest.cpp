/*
 * Checks how Moving glides an object towards its target as the world steps. A table covers single
 * frames, including the snap at the end, and further tests cover arrival, a change of target and
 * Init. Each test sets target and speed on the component, steps the world and reads the object's
 * position back.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/tiles/Moving.h"

namespace onet {
namespace {

using engine::Vec3;

// The world owns the object, and the object its component, so both pointers are only borrowed. The
// members initialise in this order, each from the one before.
struct MovingFixture : ::testing::Test {
    engine::World world;
    engine::Object* object = world.AddRoot(std::make_unique<engine::Object>("Glider"));
    Moving* mover = object->AddComponent<Moving>();
};

// The cases use speed 10 and 0.1 s, a step of one unit. Towards (3, 4, 0), 5 away, that gives
// (0.6, 0.8, 0). A target at 1.005 leaves 0.005 and is snapped to; one at 1.02 leaves 0.02 and is
// not.
struct StepCase {
    const char* name;
    Vec3 start, target;
    float speed, dt;
    Vec3 expected;
};

// One frame from `start` towards `target`.
const StepCase kSteps[] = {
    {"StepsAlongTheStraightLine", {0, 0, 0}, {3, 4, 0}, 10, 0.1f, {0.6f, 0.8f, 0}},
    {"NeverPassesTheTarget", {0, 0, 0}, {0.5f, 0, 0}, 10, 0.1f, {0.5f, 0, 0}},
    {"AStepThatEndsJustOnTheTargetStops", {0, 0, 0}, {0, -1, 0}, 10, 0.1f, {0, -1, 0}},
    {"EndingLessThanAHundredthShortSnapsOntoIt",
     {0, 0, 0},
     {1.005f, 0, 0},
     10,
     0.1f,
     {1.005f, 0, 0}},
    {"EndingAHundredthOrMoreShortDoesNot", {0, 0, 0}, {1.02f, 0, 0}, 10, 0.1f, {1.0f, 0, 0}},
};

class MovingStep : public MovingFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MovingStep, OneFrame) {
    const StepCase& c = GetParam();
    object->SetWorldPosition(c.start);
    mover->targetPos = c.target;
    mover->speed = c.speed;
    world.Step(c.dt);
    Vec3 p = object->WorldPosition();
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
    // The tolerance above would hide a glide that stops just beside its target, so arrival is
    // compared exactly.
    if (c.expected == c.target) {
        EXPECT_EQ(p, c.target) << "a glide that arrives stands exactly on its target";
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, MovingStep, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MovingFixture, StaysOnAfterArrivingAndFollowsANewTargetAtOnce) {
    mover->speed = 10;
    mover->targetPos = {0.5f, 0, 0};
    world.Step(0.1);
    ASSERT_EQ(object->WorldPosition(), (Vec3{0.5f, 0, 0}));
    // With no distance left there is no direction either; the step must leave the position as it
    // is.
    world.Step(0.1);
    EXPECT_TRUE(mover->IsEnabled());
    EXPECT_EQ(object->WorldPosition(), (Vec3{0.5f, 0, 0}));
    mover->targetPos = {0.5f, 2, 0};
    world.Step(0.1);
    // One unit of the two, without Init or enabling the component again.
    EXPECT_NEAR(object->WorldPosition().y, 1.0f, 1e-5f);
}

TEST_F(MovingFixture, InitOnlySetsTheTarget) {
    mover->Init({4, 0, 0});
    EXPECT_EQ(mover->targetPos, (Vec3{4, 0, 0}));
    EXPECT_EQ(object->WorldPosition(), (Vec3{0, 0, 0}));
}

// The target is about 3.04 away and a frame covers 0.05, so frame 61 arrives; the rest check that
// it stays put.
TEST_F(MovingFixture, ArrivesExactlyOverManyFrames) {
    mover->speed = 3;
    mover->targetPos = {-2.37f, 1.9f, 0};
    for (int k = 0; k < 200; ++k) world.Step(1.0 / 60);
    EXPECT_EQ(object->WorldPosition(), mover->targetPos);
}

}  // namespace
}  // namespace onet
