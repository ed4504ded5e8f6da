/*
 * Checks when a World runs the events of its objects and components, from Awake to OnDestroy.
 * Probe components write their events to a shared journal as "A.Awake" and count their updates,
 * and the tests move time on with Step and then read both. Starts, delayed calls and destruction
 * happen inside Step, so it matters on which side of a Step a check stands.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/Probe.h"

using engine::Object;
using engine::World;
using enginetest::Probe;

namespace {
struct Fixture : ::testing::Test {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    World world;
    // The journal is set before the probe is attached, in time for any event that attaching sets
    // off. The object owns the probe; the returned pointer is only for looking at it.
    Probe* AddProbe(Object* o) {
        auto p = std::make_unique<Probe>();
        p->journal = &journal;
        return static_cast<Probe*>(o->AddComponent(std::move(p)));
    }
    // Builds an object outside any world, so its active flag is settled before AddRoot or AddChild
    // takes ownership of it.
    std::unique_ptr<Object> Detached(const std::string& name, bool active = true) {
        auto o = std::make_unique<Object>(name);
        o->SetActive(active);
        return o;
    }
};
}  // namespace

TEST_F(Fixture, CreatedOnFirstActivationStartedBeforeFirstFrame) {
    auto tree = Detached("A", false);
    Probe* p = nullptr;
    {
        // Components of a detached tree get their journal before the tree enters the world.
        p = tree->AddComponent<Probe>();
        p->journal = &journal;
    }
    Object* a = world.AddRoot(std::move(tree));
    EXPECT_TRUE(journal.empty()) << "an inactive object creates nothing";
    a->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    EXPECT_EQ(p->updates, 0);
    world.Step(0.1);
    EXPECT_EQ(journal.back(), "A.Start");
    EXPECT_EQ(p->updates, 1) << "start comes before the first frame of work, in the same frame";
}

TEST_F(Fixture, SwitchedOffObjectsDoNoFrameWorkAndDisableTheirComponents) {
    Object* a = world.AddRoot(Detached("A"));
    Object* b = a->AddChild(Detached("B"));
    Probe* pa = AddProbe(a);
    Probe* pb = AddProbe(b);
    world.Step(0.1);
    a->SetActive(false);
    world.Step(0.1);
    world.Step(0.1);
    // The single update comes from the first step; the two steps after the parent was switched off
    // add none, for the child either.
    EXPECT_EQ(pa->updates, 1);
    EXPECT_EQ(pb->updates, 1);
    // Switching off the parent leaves the child's own flag on, which is why switching the parent
    // back on is enough to bring the child back to work.
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_TRUE(b->ActiveSelf());
    a->SetActive(true);
    world.Step(0.1);
    EXPECT_EQ(pb->updates, 2);
    int awakes = 0, starts = 0;
    for (auto& j : journal) {
        awakes += j.find("Awake") != std::string::npos;
        starts += j.find("Start") != std::string::npos;
    }
    // Two probes give two of each event, and going off and on again must add no more.
    EXPECT_EQ(awakes, 2) << "created once each";
    EXPECT_EQ(starts, 2) << "started once each";
}

TEST_F(Fixture, ComponentEnabledFlagIsItsOwn) {
    Object* a = world.AddRoot(Detached("A"));
    Probe* p = AddProbe(a);
    world.Step(0.1);
    p->SetEnabled(false);
    world.Step(0.1);
    EXPECT_EQ(p->updates, 1);
    EXPECT_TRUE(a->ActiveInHierarchy());
    // OnDisable is still the newest entry after a whole step, so the disabled component wrote
    // nothing in it.
    EXPECT_EQ(journal.back(), "A.OnDisable");
}

TEST_F(Fixture, DestroyIsDeferredToTheEndOfTheFrameAndHandlesSeeItGone) {
    Object* a = world.AddRoot(Detached("A"));
    AddProbe(a);
    world.Step(0.1);
    engine::Handle<Object> h(a);
    world.Destroy(a);
    EXPECT_TRUE(h) << "still there until the frame ends";
    world.Step(0.1);
    // The handle learns that the object is gone, while the raw pointer `a` is left dangling and
    // must not be used from here on.
    EXPECT_FALSE(h);
    EXPECT_EQ(journal.back(), "A.OnDestroy");
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(Fixture, DelayedDestroy) {
    Object* a = world.AddRoot(Detached("A"));
    engine::Handle<Object> h(a);
    // Four steps of 0.1 reach 0.4, short of the delay. The fifth reaches 0.5, and that already
    // counts as due.
    world.Destroy(a, 0.5);
    for (int i = 0; i < 4; ++i) world.Step(0.1);
    EXPECT_TRUE(h);
    world.Step(0.1);
    EXPECT_FALSE(h);
}

TEST_F(Fixture, EnumerationFollowsHierarchyOrder) {
    Object* a = world.AddRoot(Detached("A"));
    Object* b = a->AddChild(Detached("B"));
    b->AddChild(Detached("B1"));
    a->AddChild(Detached("C"));
    world.AddRoot(Detached("D"));
    for (const char* path : {"A", "A/B", "A/B/B1", "A/C", "D"}) {
        Object* o = path == std::string("A") || path == std::string("D") ? world.Find(path)
                                                                         : world.Find(path);
        ASSERT_NE(o, nullptr) << path;
        AddProbe(o)->label = path;
    }
    world.Find("A/C")->SetActive(false);
    std::vector<std::string> order;
    for (Probe* p : world.FindObjectsOfType<Probe>()) order.push_back(p->label);
    // A parent comes before its children, and a whole tree before the next root. "A/C" is missing
    // because it was switched off.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A/B", "A/B/B1", "D"}));
    EXPECT_EQ(world.FindObjectOfType<Probe>()->label, "A");
    // A bare name is enough to find an object deep in a tree; Path then gives the full way to it.
    EXPECT_EQ(world.Find("B1")->Path(), "A/B/B1");
}

TEST_F(Fixture, DelayedCallByName) {
    Object* a = world.AddRoot(Detached("A"));
    Probe* p = AddProbe(a);
    // The delay ends between the second step, at 0.2, and the third, at 0.3, so the call comes in
    // the third.
    p->Invoke("Ping", 0.25);
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(p->pings, 0);
    world.Step(0.1);
    EXPECT_EQ(p->pings, 1);
    engine::LogCapture log;
    // The method is looked up by its text at run time, so a wrong name shows up only as a logged
    // error that quotes it.
    p->Invoke("NoSuchMethod", 0);
    world.Step(0.1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("NoSuchMethod"), std::string::npos);
}
