// Every control a thumb must hit, on every screen and panel, on two phone shapes: big enough,
// far enough from its neighbours, its texts readable and every text and icon standing out
// from what is behind it. The screens are walked from the world's objects, so a button or a
// panel added later is measured too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/EmojiArt.h"
#include "engine/gfx/FontSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/board/BoardFrame.h"
#include "game/ui/FPSDisplay.h"
#include "game/ui/MenuManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using engine::Color;
using engine::Object;
using engine::World;

struct Shape {
    int width, height;
    float target;  // the smallest side of a control, in CSS pixels
};

// Thresholds that hold on every shape.
constexpr float kSpacing = 8;    // between two controls, CSS pixels
constexpr float kTextSize = 12;  // a letter's em, CSS pixels
constexpr float kContrast = 4.5f;

// The lowest value seen of one measure, and where.
struct Lowest {
    float value = std::numeric_limits<float>::infinity();
    std::string what;
    void See(float v, const std::string& where) {
        if (v < value) value = v, what = where;
    }
};

bool StartsWith(const std::string& s, const std::string& head) {
    return s.rfind(head, 0) == 0;
}

// Inside a board tile, whose size is the board's and not a control's.
bool InTile(const Object& o) {
    for (const Object* p = &o; p; p = p->Parent())
        if (p->GetComponent<OnetItem>()) return true;
    return false;
}

// Pictures that cover their rectangle's centre: plain fills, panels, buttons, bars, discs.
bool CoversCentre(const engine::Sprite& s) {
    return s.name.empty() || s.name == "ui:panel" || s.name == "ui:button" || s.name == "ui:bar" ||
           s.name == "ui:circle" || s.name == "ui:tile";
}

bool IsEmoji(const engine::Sprite& s) {
    return StartsWith(s.name, "emoji:");
}

class Walker {
public:
    Walker(testing::TestGame& game, Shape shape) : game_(game), shape_(shape) {}

    // Measures what is on screen now, under the name of the screen.
    void Check(const std::string& screen) {
        World& world = game_.World();
        pixelsPerUnit_ = engine::Canvas::ViewportIn(world).pixelsPerUnit;
        ++screens_;
        std::vector<engine::Button*> buttons;
        for (engine::Button* b : engine::ReachableButtons(world))
            if (!StartsWith(b->GetObject()->Path(), "Adverts/") && !InTile(*b->GetObject()))
                buttons.push_back(b);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Object& o = *buttons[i]->GetObject();
            const engine::WorldRect r = engine::WorldRectOf(o, false);
            const float side = std::min(r.size.x, r.size.y) * pixelsPerUnit_;
            EXPECT_GE(side + 0.01f, shape_.target)
                << screen << ": " << o.Path() << " is " << r.size.x * pixelsPerUnit_ << " x "
                << r.size.y * pixelsPerUnit_ << " px";
            smallestTarget.See(side, o.Path());
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const Object& n = *buttons[j]->GetObject();
                const float gap = Gap(r, engine::WorldRectOf(n, false)) * pixelsPerUnit_;
                EXPECT_GE(gap + 0.01f, kSpacing)
                    << screen << ": " << o.Path() << " and " << n.Path();
                smallestSpacing.See(gap, o.Path() + " / " + n.Path());
            }
            if (!Named(o))
                for (const Object* icon : Icons(o)) CheckIcon(screen, *icon);
        }
        for (engine::Text* label : world.FindObjectsOfType<engine::Text>())
            if (!StartsWith(label->GetObject()->Path(), "Adverts/") &&
                !label->GetObject()->GetComponent<FPSDisplay>())
                CheckLabel(screen, *label);
    }

    int Screens() const { return screens_; }

    Lowest smallestTarget, smallestSpacing, smallestText, lowestContrast;

private:
    // The distance between two rectangles; negative when they overlap.
    static float Gap(const engine::WorldRect& a, const engine::WorldRect& b) {
        const float dx = std::abs(a.center.x - b.center.x) - (a.size.x + b.size.x) / 2;
        const float dy = std::abs(a.center.y - b.center.y) - (a.size.y + b.size.y) / 2;
        if (dx > 0 && dy > 0) return std::hypot(dx, dy);
        return std::max(dx, dy);
    }

    // Whether a text on the button names it. A picture beside a text only adorns it; a
    // button named by its picture alone needs that picture to stand out.
    static bool Named(const Object& button) {
        std::vector<engine::Text*> texts;
        button.GetComponentsInChildren(texts);
        for (const engine::Text* t : texts)
            if (t->IsEnabled() && !t->text.empty()) return true;
        return false;
    }

    // The emoji pictures a button shows: its own and its children's.
    static std::vector<const Object*> Icons(const Object& button) {
        std::vector<const Object*> out;
        std::vector<const Object*> todo{&button};
        while (!todo.empty()) {
            const Object* o = todo.back();
            todo.pop_back();
            if (!o->ActiveInHierarchy()) continue;
            const engine::Image* image = o->GetComponent<engine::Image>();
            if (image && image->IsEnabled() && IsEmoji(image->sprite)) out.push_back(o);
            for (const auto& c : o->Children()) todo.push_back(c.get());
        }
        return out;
    }

    void CheckLabel(const std::string& screen, const engine::Text& label) {
        const Object& o = *label.GetObject();
        if (!label.IsEnabled() || label.text.empty() || engine::VisualAlphaOf(o) <= 0.01f) return;
        const float lineHeight = label.fontSize * o.WorldScale().y * pixelsPerUnit_;
        const engine::SizedFont font = fonts_.Text(label.bold, lineHeight);
        ASSERT_NE(font.font, nullptr);
        const float em = lineHeight * font.pointSize / TTF_FontHeight(font.font);
        EXPECT_GE(em + 0.01f, kTextSize)
            << screen << ": " << o.Path() << " \"" << label.text << "\" is " << em << " px";
        smallestText.See(em, o.Path());
        const Color behind = Behind(o, false);
        const Color shown = engine::Over(label.color, behind);
        CheckContrast(screen, o, "its text", shown, behind);
    }

    void CheckIcon(const std::string& screen, const Object& icon) {
        const engine::Image& image = *icon.GetComponent<engine::Image>();
        const Color picture = MeanColour(image.sprite.name);
        const Color tinted{picture.r * image.color.r, picture.g * image.color.g,
                           picture.b * image.color.b, picture.a * image.color.a};
        const Color behind = Behind(icon, true);
        CheckContrast(screen, icon, "its icon", engine::Over(tinted, behind), behind);
    }

    void CheckContrast(const std::string& screen, const Object& o, const std::string& what,
                       Color front, Color behind) {
        const float ratio = engine::ContrastRatio(front, behind);
        char colours[64];
        std::snprintf(colours, sizeof colours, " (%02X%02X%02X on %02X%02X%02X)", Byte(front.r),
                      Byte(front.g), Byte(front.b), Byte(behind.r), Byte(behind.g), Byte(behind.b));
        EXPECT_GE(ratio + 0.005f, kContrast)
            << screen << ": " << o.Path() << ", " << what << colours << ", is " << ratio << ":1";
        lowestContrast.See(ratio, o.Path() + colours);
    }

    static int Byte(float c) { return static_cast<int>(std::lround(engine::Clamp01(c) * 255)); }

    // The colour drawn under the centre of `target` before it: every picture that covers the
    // point, in drawing order, the hierarchy's, over a black window. `ownImage`: the target's
    // own picture is the one measured, not part of what lies behind.
    Color Behind(const Object& target, bool ownImage) {
        const engine::Vec2 at = engine::WorldRectOf(target, false).center;
        Color colour{0, 0, 0, 1};
        bool reached = false;
        for (const auto& root : game_.World().Roots())
            Paint(*root, target, at, ownImage, colour, reached);
        return colour;
    }

    void Paint(const Object& o, const Object& target, engine::Vec2 at, bool ownImage, Color& colour,
               bool& reached) {
        if (reached || !o.ActiveSelf()) return;
        if (&o == &target && ownImage) {
            reached = true;
            return;
        }
        const engine::Image* image = o.GetComponent<engine::Image>();
        if (image && image->IsEnabled() && CoversCentre(image->sprite) &&
            engine::WorldRectOf(o, false).Contains(at)) {
            Color c = image->color;
            c.a *= engine::VisualAlphaOf(o);
            colour = engine::Over(c, colour);
        }
        if (&o == &target) {
            reached = true;
            return;
        }
        for (const auto& child : o.Children()) Paint(*child, target, at, ownImage, colour, reached);
    }

    // An emoji's colour: the mean of its pixels, weighted by how opaque each is.
    Color MeanColour(const std::string& sprite) {
        auto known = meanColours_.find(sprite);
        if (known != meanColours_.end()) return known->second;
        Color mean{1, 1, 1, 1};
        engine::SurfacePtr art = engine::PaintEmoji(fonts_, sprite.substr(6));
        if (art && SDL_LockSurface(art.get()) == 0) {
            double r = 0, g = 0, b = 0, weight = 0;
            for (int y = 0; y < art->h; ++y) {
                const auto* row = static_cast<const Uint32*>(art->pixels) + y * art->pitch / 4;
                for (int x = 0; x < art->w; ++x) {
                    Uint8 pr, pg, pb, pa;
                    SDL_GetRGBA(row[x], art->format, &pr, &pg, &pb, &pa);
                    r += pr * pa, g += pg * pa, b += pb * pa, weight += pa;
                }
            }
            SDL_UnlockSurface(art.get());
            if (weight > 0)
                mean = {static_cast<float>(r / weight / 255), static_cast<float>(g / weight / 255),
                        static_cast<float>(b / weight / 255), 1};
        }
        meanColours_[sprite] = mean;
        return mean;
    }

    testing::TestGame& game_;
    Shape shape_;
    float pixelsPerUnit_ = 1;
    int screens_ = 0;
    engine::FontSet fonts_{engine::FontPaths{}};
    std::map<std::string, Color> meanColours_;
};

// Each panel that lies off under `parent`, shown by itself over what is on screen, and inside
// it each part that lies off and holds buttons or texts (a panel's own question, shop or notice).
void WalkPanels(testing::TestGame& game, Walker& walker, const std::string& parent) {
    Object* panels = game.Find(parent);
    ASSERT_NE(panels, nullptr) << parent;
    std::vector<Object*> off;
    for (const auto& c : panels->Children())
        if (!c->ActiveSelf()) off.push_back(c.get());
    for (Object* panel : off) {
        panel->SetActive(true);
        game.Frames(2);
        walker.Check(panel->Path());
        std::vector<Object*> parts;
        for (const auto& c : panel->Children())
            if (!c->ActiveSelf() && (c->GetComponentInChildren<engine::Button>(true) ||
                                     c->GetComponentInChildren<engine::Text>(true)))
                parts.push_back(c.get());
        for (Object* part : parts) {
            part->SetActive(true);
            game.Frames(2);
            walker.Check(part->Path());
            part->SetActive(false);
        }
        panel->SetActive(false);
        game.Frames(2);
    }
}

class TouchTargets : public ::testing::TestWithParam<Shape> {};

TEST_P(TouchTargets, EveryControlTextAndIconOnEveryScreen) {
    const Shape shape = GetParam();
    testing::TestGame game(shape.width, shape.height);
    Walker walker(game, shape);

    ASSERT_TRUE(game.StartSession({.scene = "Home"}));
    game.Step(4);  // the banner is up by now
    walker.Check("home");
    WalkPanels(game, walker, "Canvas");

    // The level map's cells are made as it opens: one won with the widest best there can be.
    game.Do({{"cmd", "set_pref"}, {"key", "Classic EasyReach"}, {"value", 5}});
    game.Do({{"cmd", "set_pref"}, {"key", "Classic EasyLevel1Stars"}, {"value", 3}});
    game.Do({{"cmd", "set_pref"}, {"key", "Classic EasyLevel1Best"}, {"value", 99999}});
    game.Do({{"cmd", "press"}, {"object", "Canvas/UI/ClassicButton"}});
    game.Do(
        {{"cmd", "press"}, {"object", "Canvas/Classic/Card/Modes/ClassicEasyButton/LevelsButton"}});
    game.Frames(2);
    ASSERT_TRUE(game.Shown("Canvas/LevelMap/Card/Grid/Level1"));
    walker.Check("level map");
    game.Do({{"cmd", "press"}, {"object", "Canvas/LevelMap/Card/BackButton"}});
    game.Do({{"cmd", "press"}, {"object", "Canvas/Classic/Card/BackButton"}});

    game.LoadMode("ClassicEasy");
    game.Step(3);
    ASSERT_TRUE(game.Shown("Canvas/Panels/StartUI"));
    walker.Check("start");
    MenuManager::Instance->PlayGame();
    game.Step(1);
    walker.Check("play");
    WalkPanels(game, walker, "Canvas/Panels");
    EXPECT_GE(walker.Screens(), 16);

    std::printf(
        "%dx%d: smallest target %.1f px (%s); smallest spacing %.1f px (%s); smallest "
        "text %.1f px (%s); lowest contrast %.2f:1 (%s)\n",
        shape.width, shape.height, walker.smallestTarget.value, walker.smallestTarget.what.c_str(),
        walker.smallestSpacing.value, walker.smallestSpacing.what.c_str(),
        walker.smallestText.value, walker.smallestText.what.c_str(), walker.lowestContrast.value,
        walker.lowestContrast.what.c_str());
}

// On a tall phone the largest board fills the room between the display's panels, its ring's
// columns kept on screen: its tiles are as large as the screen allows.
TEST(TilesOnATallPhone, TheLargeBoardFillsTheRoomBetweenThePanels) {
    testing::TestGame game(390, 844);
    ASSERT_TRUE(game.StartSession({.scene = "bench_large"}));
    game.Step(1.5);
    HandleGameplay& board = game.Board();
    ASSERT_EQ(board.Rows(), 16);
    const engine::WorldRect block = BlockOf(board.onetItems);
    const engine::WorldRect room = RoomBetweenPanels(game.World(), *board.GetObject());
    const float ringColumns = 2 * board.Pitch();
    EXPECT_TRUE(std::abs(block.size.y - room.size.y) < 1e-3f ||
                std::abs(block.size.x + ringColumns - room.size.x) < 1e-3f)
        << "the tiles fill " << block.size.x << " x " << block.size.y << " of " << room.size.x
        << " x " << room.size.y;
    const float tile = engine::WorldRectOf(*board.onetItems.front()->GetObject(), false).size.x *
                       engine::Canvas::ViewportIn(game.World()).pixelsPerUnit;
    std::printf("390x844: a tile of the Large board is %.1f px\n", tile);
}

INSTANTIATE_TEST_SUITE_P(Phones, TouchTargets,
                         ::testing::Values(Shape{390, 844, 44}, Shape{320, 568, 40}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace onet
