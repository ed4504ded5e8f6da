// The link line effects and the small feedback effects, on the practice screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gfx/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/tiles/AudoRotate.h"
#include "game/tiles/AutoDestroy.h"
#include "game/tiles/DrawLineEffect.h"
#include "game/tiles/EffectLighning.h"
#include "game/tiles/FloatingText.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/HudPanel.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Checks what a link leaves on screen: the straight lines and lightning along its path, the unlock
// spark and the rising score text, and then the small timed components alone in a bare world. The
// fixture starts practice; most of its tests lay out a known board, link two tiles and look up the
// effects among the world's root objects. Paths are compared as points running from the second
// tile picked to the first. The later steps of time check that the effects go away again.
std::vector<Vec2> Flat(const std::vector<Vec3>& points) {
    std::vector<Vec2> out;
    for (const Vec3& p : points) out.push_back(p.XY());
    return out;
}

struct EffectsFixture : ::testing::Test {
    TestGame s;
    void SetUp() override {
        ASSERT_TRUE(s.StartPractice());
        s.Play();
    }

    // The link effects standing loose in the world, oldest first.
    std::vector<engine::Object*> ShownEffects() {
        // An effect that has finished is parked under the container and switched off, so looking
        // only at active roots leaves out those waiting there. The order is that of the world's
        // root list, which the tests with two effects rely on.
        std::vector<engine::Object*> out;
        for (auto& root : s.World().Roots())
            if (root->GetComponent<DrawLineEffect>() && root->ActiveSelf())
                out.push_back(root.get());
        return out;
    }
    Vec2 CellCentre(int r, int c) { return s.Board().CellCentre(r, c); }

    // The straight lines shown, each as its two points.
    static std::vector<std::vector<Vec2>> Lines(engine::Object* effect) {
        std::vector<std::vector<Vec2>> out;
        auto* draw = effect->GetComponent<DrawLineEffect>();
        // The lines are taken in path order, so the result can be compared as a whole and a line
        // wrongly left on shows up as an extra entry.
        for (engine::LineRenderer* line : {draw->lr1, draw->lr2, draw->lr3})
            if (line->IsEnabled()) out.push_back(Flat(line->points));
        return out;
    }
};

TEST_F(EffectsFixture, AOneSegmentLinkShowsOnlyTheFirstLine) {
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    // The path runs from the second tile picked to the first, centre to centre.
    const Vec2 t = s.TileAt(4, 3)->Centre(), from = s.TileAt(4, 2)->Centre();
    s.Link(4, 2, 4, 3);
    std::vector<engine::Object*> shown = ShownEffects();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Lines(shown[0]), (std::vector<std::vector<Vec2>>{{t, from}}));
    auto* lightning = shown[0]->GetComponent<EffectLighning>()->lightning;
    ASSERT_EQ(lightning->PositionCount(), 2);
    // The lightning follows the same two centres as the line, but at depth 10.
    EXPECT_EQ(lightning->points[0], (Vec3{t.x, t.y, 10}));
    EXPECT_EQ(lightning->points[1], (Vec3{from.x, from.y, 10}));
}

TEST_F(EffectsFixture, ALinkThroughTheRingDrawsOutsideTheGrid) {
    std::vector<std::string> rows(10, "defdef");
    // The two a tiles stand at columns 0 and 3 with b and c between them, and the row below is
    // full. The short way is up into the ring, along it and down again: three segments with two
    // corners.
    rows[0] = "abcadf";
    s.Layout(rows);
    s.Link(0, 0, 0, 3);
    ASSERT_EQ(s.Board().numberLine, 3);
    std::vector<engine::Object*> shown = ShownEffects();
    ASSERT_EQ(shown.size(), 1u);
    const Vec2 t = CellCentre(0, 3),
               s0 = CellCentre(0, 0);  // within rounding of the tiles' centres
    Vec2 aboveT = CellCentre(-1, 3), aboveS = CellCentre(-1, 0);
    // The ring's row runs under the top panel here: the line keeps below the panel, still
    // outside the grid.
    float panelBottom = aboveT.y;
    for (HudPanel* panel : s.World().FindObjectsOfType<HudPanel>())
        if (panel->edge == PanelEdge::Top) {
            const engine::WorldRect r = panel->PlacedRect();
            // World y grows upwards, so the lower edge is the centre less half the height.
            panelBottom = r.center.y - r.size.y / 2;
        }
    auto* draw = shown[0]->GetComponent<DrawLineEffect>();
    // Both corners take the same height, or the middle run would slope. Half the line's width is
    // taken off so that the upper edge of the stroke, not its middle, stops at the panel.
    aboveT.y = aboveS.y = std::min(aboveT.y, panelBottom - draw->width / 2);
    // Half a pitch above the tile's centre is the top edge of its cell, so the lowered line must
    // still lie above that.
    EXPECT_GT(aboveT.y, t.y + s.Board().Pitch() / 2);
    std::vector<std::vector<Vec2>> lines = Lines(shown[0]);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::vector<Vec2>> expected = {{t, aboveT}, {aboveT, aboveS}, {aboveS, s0}};
    for (size_t k = 0; k < 3; ++k)
        for (size_t e = 0; e < 2; ++e) {
            EXPECT_NEAR(lines[k][e].x, expected[k][e].x, 1e-4f) << "line " << k + 1 << " end " << e;
            EXPECT_NEAR(lines[k][e].y, expected[k][e].y, 1e-4f) << "line " << k + 1 << " end " << e;
        }
    auto* lightning = shown[0]->GetComponent<EffectLighning>()->lightning;
    // Three segments joined end to end have four points: the two tiles and the two corners.
    ASSERT_EQ(lightning->PositionCount(), 4);
    // The lightning has a width of its own, so its distance from the panel is worked out from that
    // and not from the line's.
    EXPECT_NEAR(lightning->points[1].y,
                std::min(CellCentre(-1, 3).y, panelBottom - lightning->startWidth / 2), 1e-4f);
    EXPECT_EQ(lightning->points[2].z, 10.0f);
}

TEST_F(EffectsFixture, TwoQuickLinksEachShowTheirOwnPath) {
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    const Vec2 a0 = s.TileAt(0, 0)->Centre(), a1 = s.TileAt(0, 1)->Centre();
    const Vec2 b4 = s.TileAt(6, 4)->Centre(), b5 = s.TileAt(6, 5)->Centre();
    s.Link(0, 0, 0, 1);
    // Shorter than the half second an effect stays up, so the first one is still showing when the
    // second link is made.
    s.Step(0.2);
    // Picked right to left, unlike the first link, so the two expected paths run in opposite
    // directions.
    s.Link(6, 5, 6, 4);
    std::vector<engine::Object*> shown = ShownEffects();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Lines(shown[0]), (std::vector<std::vector<Vec2>>{{a1, a0}}));
    EXPECT_EQ(Lines(shown[1]), (std::vector<std::vector<Vec2>>{{b4, b5}}));
}

TEST_F(EffectsFixture, AnEffectParksUnderTheContainerAfterHalfASecond) {
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Link(0, 0, 0, 1);
    engine::Object* effect = ShownEffects().at(0);
    // 0.45 s and then 0.55 s in total lie on either side of the half second.
    s.Step(0.45);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->Parent(), nullptr);
    s.Step(0.1);
    // The pointer is still used here because the effect is parked, not destroyed.
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(effect->Parent(), s.Board().EffectContainer);
    EXPECT_EQ(s.Board().EffectContainer->Name(), "EffectContainer");
}

TEST_F(EffectsFixture, ALineNotDrawnThisTimeIsOffWhateverItsState) {
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Link(0, 0, 0, 1);
    engine::Object* effect = ShownEffects().at(0);
    auto* draw = effect->GetComponent<DrawLineEffect>();
    // Stands in for lines left on by an earlier, longer link. The last link had one segment, so
    // drawing it again must switch both off.
    draw->lr2->SetEnabled(true);
    draw->lr3->SetEnabled(true);
    draw->DrawLine();
    EXPECT_FALSE(draw->lr2->IsEnabled());
    EXPECT_FALSE(draw->lr3->IsEnabled());
    EXPECT_EQ(draw->lr1->startWidth, draw->width);
    EXPECT_EQ(draw->lr1->endWidth, draw->width);
    EXPECT_EQ(draw->lr1->color, draw->material);
}

TEST_F(EffectsFixture, UnlockingShowsASparkThatRemovesItself) {
    // The capital letter lays out the tile to be unlocked; the spark is expected over its cell, at
    // column 0.
    s.Layout(std::vector<std::string>(10, "Aabbcc"));
    s.Link(0, 0, 0, 1);
    engine::Object* fx = s.World().Find("UnlockFX");
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(fx->WorldPosition().x, CellCentre(0, 0).x, 1e-4f);
    EXPECT_NEAR(fx->RectSize().x, 0.9f, 1e-6f) << "a top-level widget is sized in world units";
    s.Step(0.7);
    // Looked up again by name, since the old pointer must not be used once the object has removed
    // itself.
    EXPECT_EQ(s.World().Find("UnlockFX"), nullptr);
}

TEST_F(EffectsFixture, AScoreTextRisesAndGoes) {
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Link(3, 0, 3, 1);
    std::vector<FloatingText*> texts = s.World().FindObjectsOfType<FloatingText>();
    // One link gives two texts, one for each tile; the first found is the one over column 0.
    ASSERT_EQ(texts.size(), 2u);
    engine::Object* text = texts[0]->GetObject();
    EXPECT_EQ(text->Parent(), GUI_UI::instance->GetObject());
    EXPECT_EQ(texts[0]->floatingText->text, "+5");
    EXPECT_EQ(texts[0]->floatingText->color, (engine::Color{1.0f, 235 / 255.0f, 4 / 255.0f, 1}));
    const float startY = text->WorldPosition().y;
    EXPECT_NEAR(startY, CellCentre(3, 0).y, 1e-4f);
    s.Step(0.3);
    EXPECT_GT(text->WorldPosition().y, startY + 0.2f);
    EXPECT_NEAR(text->WorldPosition().x, CellCentre(3, 0).x, 1e-4f) << "it rises straight up";
    s.Step(1);
    EXPECT_TRUE(s.World().FindObjectsOfType<FloatingText>().empty());
}

TEST(FloatingTextLabel, TakesTheColourAndTheText) {
    engine::World world;
    engine::Object* o = world.AddRoot(std::make_unique<engine::Object>("Label"));
    auto* label = o->AddComponent<engine::Text>();
    auto* text = o->AddComponent<FloatingText>();
    // The label is wired by hand and must be set before SetText, which writes through it.
    text->floatingText = label;
    text->SetText("+15", {1, 0, 0, 1});
    EXPECT_EQ(label->text, "+15");
    EXPECT_EQ(label->color, (engine::Color{1, 0, 0, 1}));
}

TEST(AutoDestroyEffect, RemovesItsObjectAfterThreeSecondsByDefault) {
    engine::World world;
    engine::Object* o = world.AddRoot(std::make_unique<engine::Object>("Spark"));
    // The handle tells whether the object still exists; the raw pointer could not be asked once it
    // is destroyed.
    engine::Handle<engine::Object> handle(o);
    o->AddComponent<AutoDestroy>();
    // 174 steps of 1/60 s make 2.9 s; seven more make 181 steps, about 3.02 s, which is past three
    // seconds even with rounding in the sum.
    for (int k = 0; k < 174; ++k) world.Step(1.0 / 60);
    EXPECT_TRUE(handle) << "still there at 2.9 s";
    for (int k = 0; k < 7; ++k) world.Step(1.0 / 60);
    EXPECT_FALSE(handle);
}

TEST(AudoRotateEffect, TurnsCounterClockwiseBySpeedTimesTime) {
    engine::World world;
    engine::Object* o = world.AddRoot(std::make_unique<engine::Object>("Spinner"));
    auto* spin = o->AddComponent<AudoRotate>();
    world.Step(0.5);
    // Half a second gives 5 degrees, so the default speed is 10 degrees a second.
    EXPECT_NEAR(o->RotationZ(), 5.0f, 1e-5f);
    spin->speed = -90;
    world.Step(0.5);
    // The turn adds to the angle already there: 5 + (-90 * 0.5) = -40.
    EXPECT_NEAR(o->RotationZ(), -40.0f, 1e-4f);
}

}  // namespace
}  // namespace onet::testing
