// The string table's file is checked whole, and a change of language reaches every keyed
// label, shown or not.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Language.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Each text has one fault, and the whole message is compared, so rewording an error in the parser
// means changing it here too.
TEST(StringTable, AFaultyFileIsRefusedNamingTheKeyAndLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"[", "t.json: not a JSON object"},
        {R"({"texts":{}})", "t.json: \"languages\" must list the language codes"},
        {R"({"languages":["en","en"],"texts":{}})",
         "t.json: \"languages\" holds a code that is empty, repeated or not a text"},
        {R"({"languages":["en","de"]})", "t.json: \"texts\" must map keys to their texts"},
        {R"({"languages":["en","de"],"texts":{"a":{"en":"A"}}})",
         "t.json: \"a\" has no text in \"de\""},
        {R"({"languages":["en","de"],"texts":{"a":{"en":"A","de":""}}})",
         "t.json: \"a\" in \"de\" must be a non-empty text"},
        {R"({"languages":["en"],"texts":{"a":{"en":"A","fr":"A"}}})",
         "t.json: \"a\" has the unknown language \"fr\""},
        {R"({"languages":["en"],"texts":{"a":"A"}})",
         "t.json: \"a\" must map language codes to texts"},
    };
    for (const auto& [json, message] : cases) {
        // Fresh for each case, so a message left from the one before cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(StringTable::Parse(json, "t.json", error)) << json;
        EXPECT_EQ(error, message) << json;
    }
}

TEST(StringTable, ChangingTheLanguageRelabelsEveryKeyedLabel) {
    const StringTable* shipped = ActiveStringTable();
    // The active table is shared by the whole process, so a copy is kept before the test replaces
    // it and put back at the end.
    const StringTable saved = shipped ? *shipped : StringTable();
    std::string error;
    auto table = StringTable::Parse(
        R"({"languages":["en","de"],"texts":{"play":{"en":"PLAY","de":"SPIELEN"}}})", "t", error);
    // Stops the test before the active table is touched if the parse fails.
    ASSERT_TRUE(table) << error;
    UseStringTable(*table);

    World world;
    auto root = std::make_unique<Object>("Root");
    Text* keyed = root->AddComponent<Text>();
    keyed->key = "play";
    auto hidden = std::make_unique<Object>("Hidden");
    // An inactive object must still be found when the language changes, or it would show the old
    // language once switched on.
    hidden->SetActive(false);
    Text* hiddenLabel = hidden->AddComponent<Text>();
    hiddenLabel->key = "play";
    Text* plain = root->AddComponent<Text>();
    plain->text = "42";
    root->AddChild(std::move(hidden));
    world.AddRoot(std::move(root));
    // The label is filled in by joining the world, without a step, in "en", the first language
    // listed.
    EXPECT_EQ(keyed->text, "PLAY");

    // A code the table lacks is refused and the current language stays.
    EXPECT_FALSE(SetLanguage("fr", &world));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_TRUE(SetLanguage("de", &world));
    EXPECT_EQ(keyed->text, "SPIELEN");
    EXPECT_EQ(hiddenLabel->text, "SPIELEN");
    EXPECT_EQ(plain->text, "42");
    // A key without an entry comes back as its own text.
    EXPECT_EQ(Translate("missing"), "missing");

    if (shipped) UseStringTable(saved);
}

}  // namespace
}  // namespace engine
