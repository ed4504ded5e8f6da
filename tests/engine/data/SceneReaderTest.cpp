/*
 * Checks the path from scene text to a tree of objects: JSON is read, components are made by
 * registered type name, templates are copied in, and references written as paths become pointers.
 * The fixture puts small templates into a temporary assets folder, and the tests read scenes
 * against them or instantiate them straight into a World. A failed read must return a message that
 * leads to the faulty object and field, and must hand back no objects. Good reads are checked
 * field by field, with care that references inside a template copy stay inside that copy.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneReader.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/Probe.h"
#include "tests/engine/data/TempAssets.h"

using engine::Object;
using enginetest::Probe;

namespace {

// A root with a probe pointing at its left child, the left child pointing at
// its sibling, and the right child pointing back at the root.
const char* const kPairTemplate = R"({
  "name": "Pair",
  "components": [{"type": "Probe", "value": 1, "label": "pair", "other": "Left"}],
  "children": [
    {"name": "Left", "components": [{"type": "Probe", "other": "Right"}]},
    {"name": "Right", "components": [{"type": "Probe", "other": "."}]}
  ]
})";

// The member order matters: templates is built from assets.Dir(), so assets has to be constructed
// first, and it is destroyed last. The library exists before SetUp writes the template files, so
// it must find them when they are asked for and not when it is constructed.
struct SceneReaderFixture : ::testing::Test {
    enginetest::TempAssets assets;
    engine::TemplateLibrary templates{assets.Dir()};

    void SetUp() override {
        // Types have to be registered before a scene is read, since the JSON names components by
        // text such as "Probe" or "Image". SetUp runs for each test, so registering the same type
        // again in one process has to be harmless.
        engine::RegisterEngineTypes();
        engine::RegisterType<Probe>();
        assets.WriteTemplate("Pair", kPairTemplate);
        // Text where a whole number belongs, one level down, so that the error has to name
        // "Broken/Inner" inside the template as well as the object in the scene that asked for the
        // copy.
        assets.WriteTemplate("Broken", R"({
          "name": "Broken",
          "children": [{"name": "Inner", "components": [{"type": "Probe", "value": "seven"}]}]
        })");
        // Well-formed, but its reference leads to no object, so it can fail only when paths are
        // resolved.
        assets.WriteTemplate("Loose", R"({
          "name": "Loose", "components": [{"type": "Probe", "other": "Nowhere"}]
        })");
        // The shortest possible loop: expanding Self asks for Self again. Without a check on the
        // templates already being expanded, reading it would never end.
        assets.WriteTemplate(
            "Self", R"({"name": "Self", "children": [{"name": "Again", "template": "Self"}]})");
        // Ping and Pong form a loop of two, which a check of a template against its direct parent
        // alone would miss. The chain reported is Ping → Pong → Ping.
        assets.WriteTemplate(
            "Ping", R"({"name": "Ping", "children": [{"name": "P", "template": "Pong"}]})");
        assets.WriteTemplate(
            "Pong", R"({"name": "Pong", "children": [{"name": "Q", "template": "Ping"}]})");
    }

    // Returns the reader's message, empty on success. "scenes/test.json" is only the label that
    // messages carry; the text comes from the argument and no such file is written.
    std::string Read(const std::string& text, std::vector<std::unique_ptr<Object>>& out) {
        return engine::ReadSceneText(text, "scenes/test.json", templates, out);
    }
};

// Gives null when the path leads nowhere, so a caller that follows the result directly relies on
// the object being there.
Probe* ProbeAt(Object* root, const std::string& path) {
    Object* o = root->FindPath(path);
    return o ? o->GetComponent<Probe>() : nullptr;
}

// One row of the table below: name goes into the failure trace, text is the scene to read, and the
// message must contain each entry of mentions. The entries are fragments, so the wording around
// them may change without breaking the test.
struct BrokenScene {
    const char* name;
    const char* text;
    std::vector<std::string> mentions;  // besides the file name, which every message carries
};

// Each scene starts with a good object where it can, so a late error must still discard it.
const BrokenScene kBrokenScenes[] = {
    {"NotJson", R"({"objects": [)", {"not valid JSON"}},
    {"NoObjectsList", R"({"things": []})", {"\"objects\""}},
    {"ObjectsNotAList", R"({"objects": {"name": "Root"}})", {"\"objects\""}},
    {"ObjectWithoutName",
     R"({"objects": [{"name": "Root", "children": [{"components": []}]}]})",
     {"\"Root\"", "\"name\""}},
    {"UnknownKeyOnObject",
     R"({"objects": [{"name": "Good"}, {"name": "Root", "children": [{"name": "Tile", "colour": "#fff"}]}]})",
     {"\"Root/Tile\"", "colour"}},
    {"UnknownComponentType",
     R"({"objects": [{"name": "Root", "children": [{"name": "Child", "components": [{"type": "Wobble"}]}]}]})",
     {"\"Root/Child\"", "Wobble"}},
    {"UnknownField",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "valu": 3}]}]})",
     {"\"Root\"", "Probe.valu"}},
    {"TextForAWholeNumber",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "value": "3"}]}]})",
     {"\"Root\"", "Probe.value", "a whole number"}},
    {"FractionForAWholeNumber",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "value": 2.5}]}]})",
     {"\"Root\"", "Probe.value"}},
    {"NumberForAText",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "label": 7}]}]})",
     {"\"Root\"", "Probe.label", "a text"}},
    {"EnabledNotAFlag",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "enabled": 1}]}]})",
     {"\"Root\"", "Probe.enabled"}},
    {"RectPositionNotAPoint",
     R"({"objects": [{"name": "Root", "rect": {"pos": "left"}}]})",
     {"\"Root\"", "rect.pos"}},
    {"DanglingReference",
     R"({"objects": [{"name": "Root", "children": [
          {"name": "Holder", "components": [{"type": "Probe", "other": "Root/Nobody"}]}]}]})",
     {"\"Root/Holder\"", "Probe.other", "Root/Nobody"}},
    {"ReferenceNotAPath",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "other": 5}]}]})",
     {"\"Root\"", "Probe.other"}},
    {"ButtonNamesAMethodNobodyOffers",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe"}], "children": [
          {"name": "Play", "rect": {}, "components": [
            {"type": "Button", "onClick": [{"target": "Root", "method": "Explode"}]}]}]}]})",
     {"\"Root/Play\"", "onClick", "Explode"}},
    {"ButtonTargetDangles",
     R"({"objects": [{"name": "Root", "children": [
          {"name": "Play", "components": [
            {"type": "Button", "onClick": [{"target": "Root/Gone", "method": "Ping"}]}]}]}]})",
     {"\"Root/Play\"", "Button.onClick", "Root/Gone"}},
    {"MissingTemplateFile",
     R"({"objects": [{"name": "Root", "children": [{"name": "Copy", "template": "Nowhere"}]}]})",
     {"\"Root/Copy\"", "template", "templates/Nowhere.json"}},
    {"TemplateWithBrokenContent",
     R"({"objects": [{"name": "Root", "children": [{"name": "Copy", "template": "Broken"}]}]})",
     {"\"Root/Copy\"", "templates/Broken.json", "\"Broken/Inner\"", "Probe.value"}},
    {"TemplateWithDanglingReference",
     R"({"objects": [{"name": "Copy", "template": "Loose"}]})",
     {"\"Copy\"", "templates/Loose.json", "Probe.other", "Nowhere"}},
    {"SetNamesAnUnknownField",
     R"({"objects": [{"name": "Copy", "template": "Pair", "set": {"Probe": {"nope": 1}}}]})",
     {"\"Copy\"", "Probe.nope"}},
    {"SetNamesATypeTheCopyLacks",
     R"({"objects": [{"name": "Copy", "template": "Pair", "set": {"Image": {"fillAmount": 1}}}]})",
     {"\"Copy\"", "\"set\" names Image", "templates/Pair.json"}},
    {"SetOnAPlainObject",
     R"({"objects": [{"name": "Root", "set": {"Probe": {"value": 1}}}]})",
     {"\"Root\"", "\"set\""}},
    {"EnumValueNotInTheList",
     R"({"objects": [{"name": "Root", "components": [{"type": "Image", "fillMethod": "Diagonal"}]}]})",
     {"\"Root\"", "Image.fillMethod", "Diagonal"}},
    {"TemplateContainsItself",
     R"({"objects": [{"name": "Root", "children": [{"name": "Copy", "template": "Self"}]}]})",
     {"\"Root/Copy\"", "templates/Self.json", "\"Self/Again\"", "field \"template\"",
      "template \"Self\" includes itself: Self → Self"}},
    {"TemplatesContainEachOther",
     R"({"objects": [{"name": "Copy", "template": "Ping"}]})",
     {"templates/Pong.json", "\"Pong/Q\"",
      "template \"Ping\" includes itself: Ping → Pong → Ping"}},
    {"WholeNumberPastInt",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "value": 4294967302}]}]})",
     {"\"Root\"", "Probe.value", "4294967302 is out of range"}},
    {"WholeNumberJustPastInt",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "value": 2147483648}]}]})",
     {"\"Root\"", "Probe.value", "2147483648 is out of range"}},
    {"WholeNumberThatWouldWrapToMinusOne",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "value": 4294967295}]}]})",
     {"\"Root\"", "Probe.value", "4294967295 is out of range"}},
    {"EnumNumberJustPastInt",
     R"({"objects": [{"name": "Root", "components": [{"type": "Image", "fillMethod": 2147483648}]}]})",
     {"\"Root\"", "Image.fillMethod", "out of range"}},
    {"WholeNumberBelowInt",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "value": -2147483649}]}]})",
     {"\"Root\"", "Probe.value", "-2147483649 is out of range"}},
    {"NumberPastFloat",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "speed": -1e39}]}]})",
     {"\"Root\"", "Probe.speed", "out of range"}},
    {"PointPastFloat",
     R"({"objects": [{"name": "Root", "position": [1, 1e300]}]})",
     {"\"Root\"", "position"}},
    {"EnumNumberPastInt",
     R"({"objects": [{"name": "Root", "components": [{"type": "Image", "fillMethod": 4294967296}]}]})",
     {"\"Root\"", "Image.fillMethod", "out of range"}},
    // A name may not step out of the assets folder, even to a file that is there.
    {"TemplateNameClimbsOut",
     R"({"objects": [{"name": "Root", "children": [{"name": "Copy", "template": "../../etc/passwd"}]}]})",
     {"\"Root/Copy\"", "template \"../../etc/passwd\"", "may not climb out"}},
    {"TemplateNameClimbsBackIn",
     R"({"objects": [{"name": "Copy", "template": "templates/../templates/Pair"}]})",
     {"\"Copy\"", "may not climb out"}},
    {"ComponentRejectsItsValues",
     R"({"objects": [{"name": "Root", "components": [{"type": "GridLayout", "constraintCount": 0}]}]})",
     {"\"Root\"", "GridLayout", "constraintCount"}},
};

// The number rows pick values that a careless narrowing would turn into believable ones. In 32
// bits 4294967302, which is 2^32 + 6, would become 6, 4294967296 would become 0 and 4294967295
// would become -1. The values 2147483648 and -2147483649 lie one step outside the range of int,
// and -1e39 lies beyond the largest float, about 3.4e38. Each has to be refused by name and not
// stored.
TEST_F(SceneReaderFixture, BrokenScenesFailWholeAndSayWhere) {
    for (const BrokenScene& c : kBrokenScenes) {
        SCOPED_TRACE(c.name);
        // A new list for each scene, so objects left over from one row cannot be blamed on the
        // next.
        std::vector<std::unique_ptr<Object>> out;
        std::string error = Read(c.text, out);
        EXPECT_TRUE(out.empty()) << "nothing is half-loaded";
        // Leaves the whole test at the first scene that is wrongly accepted, so the rows after it
        // are not tried in that run.
        ASSERT_FALSE(error.empty());
        EXPECT_NE(error.find("scenes/test.json"), std::string::npos) << error;
        for (auto& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos) << "missing " << m << " in: " << error;
    }
}

// The counterpart of the out-of-range rows above: the largest and smallest int must pass
// unchanged, so the range check may not be one too strict.
TEST_F(SceneReaderFixture, WholeNumbersAtTheEdgesOfTheirRangeAreKept) {
    std::vector<std::unique_ptr<Object>> out;
    ASSERT_EQ(
        Read(
            R"({"objects": [{"name": "Max", "components": [{"type": "Probe", "value": 2147483647}]},
                                   {"name": "Min", "components": [{"type": "Probe", "value": -2147483648}]}]})",
            out),
        "");
    EXPECT_EQ(out[0]->GetComponent<Probe>()->value, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so a plain -2147483648
    // would be an expression of a wider type.
    EXPECT_EQ(out[1]->GetComponent<Probe>()->value, -2147483647 - 1);
}

// Objects nested n deep: {"name": "N", "children": [ ... ]}.
std::string NestedScene(int depth) {
    std::string text = R"({"objects": [)";
    // Opens all the objects first and closes them afterwards. A depth of 2 gives {"objects":
    // [{"name": "N", "children": [{"name": "N", "children": []}]}]}, with an empty list in the
    // innermost object.
    for (int k = 0; k < depth; ++k) text += R"({"name": "N", "children": [)";
    for (int k = 0; k < depth; ++k) text += "]}";
    return text + "]}";
}

TEST_F(SceneReaderFixture, DeepNestingIsRefusedBeforeItCanExhaustTheStack) {
    std::vector<std::unique_ptr<Object>> out;
    EXPECT_EQ(Read(NestedScene(100), out), "") << "a hundred levels are plenty, and allowed";
    // 101 is the first depth refused and pins the limit exactly; 100,000 is deep enough that one
    // nested call per level could run out of stack. Both must end in the same message.
    for (int depth : {101, 100'000}) {
        out.clear();
        std::string error = Read(NestedScene(depth), out);
        // Only the start of the path is compared, since the full one repeats the name for level
        // after level.
        EXPECT_NE(error.find("scenes/test.json: object \"N/N/N"), std::string::npos) << depth;
        EXPECT_NE(error.find("objects nest more than 100 levels deep"), std::string::npos) << depth;
        EXPECT_TRUE(out.empty());
    }
}

// Reading a pipe must not wait for a writer; if it does, a writer is opened to free the test.
std::string ReadWithoutBlocking(const std::string& fifo, std::function<std::string()> read) {
    // The read gets a thread of its own, so that this one can give up waiting. The launch policy
    // is needed: a deferred task would start only inside get() and would then block the test
    // itself.
    auto pending = std::async(std::launch::async, std::move(read));
    if (pending.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // Opening the write end releases a reader stuck in open(), and closing it again gives that
        // reader end of file. With O_NONBLOCK the open fails at once if nobody is reading, so the
        // rescue cannot hang in its turn.
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        // The thread has to finish before this function returns, because the callers' lambdas hold
        // references to their local variables. Its result is dropped in favour of a text that no
        // caller expects, which makes the test fail.
        pending.get();
        return "blocked on the pipe";
    }
    return pending.get();
}

TEST_F(SceneReaderFixture, OnlyRegularFilesAreReadAndOtherThingsAreNamed) {
    namespace fs = std::filesystem;
    // A folder with a template's file name: the path exists, so a check for existence alone would
    // let it through to the reader.
    fs::create_directories(fs::path(assets.Dir()) / "templates" / "Folder.json");
    std::string fifo = (fs::path(assets.Dir()) / "templates" / "Pipe.json").string();
    // Stops here if the pipe cannot be made, since the checks below would then only be about a
    // missing file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    std::vector<std::unique_ptr<Object>> out;
    std::string error = Read(R"({"objects": [{"name": "Copy", "template": "Folder"}]})", out);
    EXPECT_NE(error.find("templates/Folder.json is a folder, not a file"), std::string::npos)
        << error;
    error = ReadWithoutBlocking(
        fifo, [&] { return Read(R"({"objects": [{"name": "Copy", "template": "Pipe"}]})", out); });
    EXPECT_NE(error.find("templates/Pipe.json is a pipe, not a file"), std::string::npos) << error;

    // Here the path is handed to the reader directly, not through a template name, so the message
    // starts with that path and names no object.
    error = ReadWithoutBlocking(fifo, [&] { return engine::ReadSceneFile(fifo, templates, out); });
    EXPECT_EQ(error, fifo + ": is a pipe, not a file");
    EXPECT_EQ(engine::ReadSceneFile(assets.Dir() + "/templates", templates, out),
              assets.Dir() + "/templates: is a folder, not a file");
    EXPECT_TRUE(out.empty());
}

// Board refers to Shelf/Slot, which comes later in the text, and Slot refers back to Board/Marker.
// Neither order of reading could serve both, so paths can be resolved only once the objects they
// name exist. Paths start at the name of a top-level object.
TEST_F(SceneReaderFixture, GoodSceneSetsFieldsAndResolvesReferences) {
    std::vector<std::unique_ptr<Object>> out;
    std::string error = Read(R"({"objects": [
      {"name": "Board",
       "components": [{"type": "Probe", "value": 7, "speed": 1.5, "label": "board", "other": "Shelf/Slot"}],
       "children": [
         {"name": "Hidden", "active": false, "components": [{"type": "Probe", "enabled": false, "other": "Board"}]},
         {"name": "Marker", "rect": {"anchor": [0, 1], "pos": [10, -20], "size": [30, 40]},
          "components": [{"type": "Image", "color": "#FF000080", "fillMethod": "Radial", "fillAmount": 0.25}]},
         {"name": "Play", "rect": {}, "components": [
           {"type": "Button", "onClick": [{"target": "Board", "method": "Ping"}]}]}
       ]},
      {"name": "Shelf", "children": [{"name": "Slot", "components": [{"type": "Probe", "other": "Board/Marker"}]}]}
    ]})",
                             out);
    // Both asserts guard the lines below, which index out without looking.
    ASSERT_EQ(error, "");
    ASSERT_EQ(out.size(), 2u);
    Object* board = out[0].get();
    Object* shelf = out[1].get();

    Probe* p = board->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->value, 7);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "board");
    EXPECT_EQ(p->other, shelf->FindPath("Slot"))
        << "a reference forward into a later top-level object";
    EXPECT_EQ(ProbeAt(shelf, "Slot")->other, board->FindPath("Marker"))
        << "and back into an earlier one";

    // A switched-off object with a disabled component is still built in full, and its reference is
    // still resolved.
    Object* hidden = board->FindPath("Hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_FALSE(hidden->GetComponent<Probe>()->IsEnabled());
    EXPECT_EQ(hidden->GetComponent<Probe>()->other, board);

    Object* marker = board->FindPath("Marker");
    ASSERT_TRUE(marker->HasRect());
    EXPECT_EQ(marker->Rect().anchor, (engine::Vec2{0, 1}));
    EXPECT_EQ(marker->Rect().anchoredPosition, (engine::Vec2{10, -20}));
    EXPECT_EQ(marker->Rect().size, (engine::Vec2{30, 40}));
    auto* image = marker->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(image->color.r, 1);
    EXPECT_FLOAT_EQ(image->color.g, 0);
    // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, so 128/255, or about
    // 0.502. The tolerance allows for float rounding.
    EXPECT_NEAR(image->color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(image->fillMethod, engine::FillMethod::Radial);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);

    auto* button = board->FindPath("Play")->GetComponent<engine::Button>();
    ASSERT_EQ(button->onClick.size(), 1u);
    EXPECT_EQ(button->onClick[0].target, board);
    // The scene gives the button only an object and a method name. The click has to reach Ping on
    // the Probe that Board carries, which counts it in pings.
    button->Click();
    EXPECT_EQ(p->pings, 1);
}

// Checks that the three references of a Pair copy point into that copy.
void ExpectPairPointsIntoItself(Object* copy) {
    // The references form a ring: root to Left, Left to Right, Right to root. A copy that shared
    // pointers with the template or with another copy would break it at one of these checks.
    SCOPED_TRACE(copy->Path());
    Object* left = copy->FindPath("Left");
    Object* right = copy->FindPath("Right");
    // A failed assert leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>()->other, left);
    EXPECT_EQ(left->GetComponent<Probe>()->other, right);
    EXPECT_EQ(right->GetComponent<Probe>()->other, copy) << "\".\" is the template's root";
}

// Two copies of one template are changed in different fields: CopyA overrides value, CopyB
// overrides label. Each must keep the template's setting for the field it leaves alone, which
// shows that "set" replaces single fields and does not write into the shared template.
TEST_F(SceneReaderFixture, TemplateCopiesTakeOverridesAndKeepTheirOwnReferences) {
    std::vector<std::unique_ptr<Object>> out;
    std::string error = Read(R"({"objects": [
      {"name": "Board", "children": [
        {"name": "CopyA", "template": "Pair", "set": {"Probe": {"value": 42}}},
        {"name": "CopyB", "template": "Pair", "position": [3, 4], "set": {"Probe": {"label": "b"}}}
      ]},
      {"name": "Shelf", "components": [{"type": "Probe", "other": "Board/CopyB/Right"}]}
    ]})",
                             out);
    ASSERT_EQ(error, "");
    ASSERT_EQ(out.size(), 2u);
    Object* a = out[0]->FindPath("CopyA");
    Object* b = out[0]->FindPath("CopyB");
    ASSERT_NE(a, nullptr) << "the copy takes the name the scene gives it";
    ASSERT_NE(b, nullptr);

    EXPECT_EQ(a->GetComponent<Probe>()->value, 42);
    EXPECT_EQ(a->GetComponent<Probe>()->label, "pair")
        << "fields not overridden keep the template's values";
    EXPECT_EQ(b->GetComponent<Probe>()->value, 1)
        << "an override of one copy does not reach the next";
    EXPECT_EQ(b->GetComponent<Probe>()->label, "b");
    // The scene gives two numbers for the position; z stays 0.
    EXPECT_EQ(b->LocalPosition(), (engine::Vec3{3, 4, 0}));
    ExpectPairPointsIntoItself(a);
    ExpectPairPointsIntoItself(b);
    // The path uses the name given in the scene, CopyB, and then the template's own child name.
    // The template's root name, Pair, plays no part.
    EXPECT_EQ(out[1]->GetComponent<Probe>()->other, b->FindPath("Right"))
        << "scene paths reach into copies";
}

TEST_F(SceneReaderFixture, InstantiatingTwiceGivesIndependentTrees) {
    engine::World world;
    // The reference holds the library's address, so the library must outlive it.
    engine::TemplateRef ref{"Pair", &templates};
    // A null parent makes the copy a root of the world, which is why the count of roots is checked
    // further down.
    Object* first = engine::Instantiate(world, ref, nullptr);
    Object* second = engine::Instantiate(world, ref, nullptr, engine::Vec3{5, 6, 0});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    ExpectPairPointsIntoItself(first);
    ExpectPairPointsIntoItself(second);
    EXPECT_EQ(second->WorldPosition(), (engine::Vec3{5, 6, 0}));

    first->GetComponent<Probe>()->value = 99;
    EXPECT_EQ(second->GetComponent<Probe>()->value, 1);
    // The object is gone after the Step, so first must not be used from here on. The copy that
    // remains must still point only at its own objects.
    world.Destroy(first);
    world.Step(0.1);
    ASSERT_EQ(world.Roots().size(), 1u);
    ExpectPairPointsIntoItself(world.Roots()[0].get());
}

// Three ways to fail: no such file, a file with broken content, and a reference with no template
// set. Each returns null, adds no root to the world and logs one error, in the order of the calls.
TEST_F(SceneReaderFixture, InstantiatingAMissingTemplateIsAnErrorNotACrash) {
    engine::World world;
    engine::LogCapture log;
    EXPECT_EQ(engine::Instantiate(world, engine::TemplateRef{"Nowhere", &templates}, nullptr),
              nullptr);
    EXPECT_EQ(engine::Instantiate(world, engine::TemplateRef{"Broken", &templates}, nullptr),
              nullptr);
    EXPECT_EQ(engine::Instantiate(world, engine::TemplateRef{}, nullptr), nullptr);
    EXPECT_TRUE(world.Roots().empty());
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_NE(log.Errors()[0].find("Nowhere"), std::string::npos);
    EXPECT_NE(log.Errors()[1].find("templates/Broken.json"), std::string::npos);
}

}  // namespace
