/*
 * Checks coroutines that a component runs through StartRoutine: how many frames a wait lasts, and
 * when a routine is cut short. Waiter's coroutines note the world's frame number after a wait, the
 * tests push time on with World::Step, and the notes are compared with the frames expected.
 * SelfHider covers a routine that switches off the object it runs on.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/Probe.h"

using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::Seconds;
using engine::World;

namespace {
// The coroutines write through this, so a Waiter must stay in place for as long as its world is
// stepped with one of them unfinished.
struct Waiter {
    std::vector<long> resumedAt;  // frame numbers
    World* world;
    Routine Run(double seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await Seconds(seconds);
            resumedAt.push_back(world->FrameCount());
        }
    }
    Routine OneFrame() {
        co_await NextFrame();
        resumedAt.push_back(world->FrameCount());
    }
};

Object* NewObject(World& w, const std::string& name) {
    return w.AddRoot(std::make_unique<Object>(name));
}
}  // namespace

// At 1/999 s a frame, 0.1 s needs 99.9 frames and so ends on the 100th, while 1.0 s must end on
// exactly the 999th although the added durations are rounded. A wait of zero still costs one
// frame.
TEST(Routine, WaitsResumeOnTheFrameWhoseTimeReachesThem) {
    struct Case {
        double dt;
        double wait;
        long expectedFrame;  // frame counted from the one that started the wait
    };
    // Frame time is the sum of the frames' durations; a wait of exactly n frames
    // must not slip a frame through rounding.
    for (Case c : {Case{1.0 / 60, 1.0, 60}, Case{1.0 / 60, 1.5, 90}, Case{1.0 / 999, 1.0, 999},
                   Case{1.0 / 999, 0.1, 100}, Case{1.0 / 60, 0.0, 1}}) {
        World w;
        Object* o = NewObject(w, "A");
        auto* p = o->AddComponent<enginetest::Probe>();
        w.Step(c.dt);
        Waiter waiter{{}, &w};
        long startFrame = w.FrameCount();
        p->StartRoutine(waiter.Run(c.wait, 1));
        // The bound ends the loop if the routine never resumes; the longest case needs 999 frames.
        for (int i = 0; i < 3000 && waiter.resumedAt.empty(); ++i) w.Step(c.dt);
        ASSERT_EQ(waiter.resumedAt.size(), 1u);
        EXPECT_EQ(waiter.resumedAt[0] - startFrame, c.expectedFrame)
            << "dt " << c.dt << " wait " << c.wait;
    }
}

TEST(Routine, NextFrameAndRepeatedWaits) {
    World w;
    auto* p = NewObject(w, "A")->AddComponent<enginetest::Probe>();
    Waiter waiter{{}, &w};
    p->StartRoutine(waiter.OneFrame());
    EXPECT_TRUE(waiter.resumedAt.empty()) << "never in the frame that started it";
    w.Step(0.01);
    ASSERT_EQ(waiter.resumedAt.size(), 1u);
    Waiter repeat{{}, &w};
    p->StartRoutine(repeat.Run(0.25, 4));
    // Each wait takes two frames, so four need eight of these ten.
    for (int i = 0; i < 10; ++i) w.Step(0.125);
    EXPECT_EQ(repeat.resumedAt.size(), 4u);
}

TEST(Routine, EndsWhenItsObjectIsSwitchedOffOrDestroyed) {
    World w;
    Object* a = NewObject(w, "A");
    Object* b = NewObject(w, "B");
    auto* pa = a->AddComponent<enginetest::Probe>();
    auto* pb = b->AddComponent<enginetest::Probe>();
    Waiter wa{{}, &w}, wb{{}, &w};
    pa->StartRoutine(wa.Run(0.1, 5));
    pb->StartRoutine(wb.Run(0.1, 5));
    // This frame completes the first wait of both routines, so a later count above one would mean
    // a routine ran on.
    w.Step(0.1);
    a->SetActive(false);
    w.Destroy(b);
    for (int i = 0; i < 10; ++i) w.Step(0.1);
    EXPECT_EQ(wa.resumedAt.size(), 1u);
    EXPECT_EQ(wb.resumedAt.size(), 1u);
    a->SetActive(true);
    for (int i = 0; i < 10; ++i) w.Step(0.1);
    EXPECT_EQ(wa.resumedAt.size(), 1u) << "switching back on does not revive it";
}

namespace {
// A routine that switches its own object off mid-way must end cleanly.
class SelfHider : public engine::Component {
    ONET_COMPONENT(SelfHider)
public:
    int after = 0;
    Routine Hide() {
        co_await Seconds(0.1);
        GetObject()->SetActive(false);
        // Still runs: switching off ends the routine at its next wait, not between two statements,
        // so after stops at 1.
        ++after;
        co_await Seconds(0.1);
        ++after;
    }
};

ONET_TYPE_TABLE(SelfHider)
void SelfHider::Describe(engine::Schema<SelfHider>&) {}
}  // namespace

TEST(Routine, CanSwitchOffItsOwnObject) {
    World w;
    auto* h = NewObject(w, "A")->AddComponent<SelfHider>();
    h->StartRoutine(h->Hide());
    for (int i = 0; i < 5; ++i) w.Step(0.1);
    EXPECT_EQ(h->after, 1);
}
