// The shipped string table, which language a player gets, and what the fonts can draw.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/FontPaths.h"
#include "engine/ui/Language.h"
#include "game/text/Languages.h"

namespace onet {
namespace {

// The reader refuses a key missing from any language, so a table that reads holds them all.
TEST(Languages, TheShippedTableHasEveryKeyInEveryLanguage) {
    std::string error;
    auto table = engine::StringTable::Read(ONET_ASSETS_DIR "/text/strings.json", error);
    ASSERT_TRUE(table) << error;
    // The table and the code must list the same languages, so adding one means changing both.
    EXPECT_EQ(table->Languages(), LanguageCodes());
    EXPECT_EQ(*table->Find("start.level", "en"), "Level: ");
    EXPECT_EQ(*table->Find("loading", "en"), "LOADING");
}

// Turns UTF-8 into code points, and expects well-formed input. The first byte tells how many bytes
// follow: none below 0x80, one below 0xE0, two below 0xF0, otherwise three.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        // Unsigned, because a plain char may be negative from 0x80 up and would then pass the
        // first comparison.
        unsigned char c = text[i];
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // Strips the length marker from the first byte; each further byte adds six bits. For C3
        // 9F, one byte follows: C3 & 1F = 3, then 3 x 64 + 31 = 223, which is U+00DF, the German
        // sharp s.
        char32_t point = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) point = (point << 6) | (text[i + k] & 0x3F);
        out += point;
        i += extra + 1;
    }
    return out;
}

TEST(Languages, TheTextFontsDrawEveryCharacterOfEveryText) {
    const engine::StringTable& table = *engine::ActiveStringTable();
    ASSERT_EQ(TTF_Init(), 0);
    const engine::FontPaths paths;
    for (const std::string& path : {paths.regular, paths.bold}) {
        // The size has no bearing on which glyphs a font holds.
        TTF_Font* font = TTF_OpenFont(path.c_str(), 20);
        ASSERT_NE(font, nullptr) << path;
        for (const std::string& key : table.Keys())
            for (const std::string& code : table.Languages())
                for (char32_t c : Decode(*table.Find(key, code))) {
                    // A line break is where a label goes on to its next line, not a glyph.
                    if (c == U'\n') continue;
                    // The 32-bit call takes any code point, also those above U+FFFF. As an EXPECT
                    // it lets one run list all the missing glyphs.
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                        << path << " lacks U+" << std::hex << unsigned(c) << " of " << key << " in "
                        << code;
                }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(Languages, ALocaleOrTagPicksTheShippedLanguage) {
    // Region, encoding and modifier are dropped and case is ignored. Both kinds of Portuguese get
    // the Brazilian text, and "in", the old code for Indonesian, gives "id". An unshipped language
    // gives an empty answer, not English.
    const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "pt-BR"},
                                                         {"pt_PT", "pt-BR"},
                                                         {"es-419", "es"},
                                                         {"de_AT@euro", "de"},
                                                         {"RU", "ru"},
                                                         {"in_ID", "id"},
                                                         {"vi-VN", "vi"},
                                                         {"tr_TR.UTF-8", "tr"},
                                                         {"fr-CA", "fr"},
                                                         {"C", ""},
                                                         {"POSIX", ""},
                                                         {"ja_JP", ""},
                                                         {"", ""}};
    for (const auto& [locale, code] : cases) EXPECT_EQ(LanguageForLocale(locale), code) << locale;
    // The list is in order of preference: ja-JP and ko are not shipped, so de-CH decides before en
    // is reached. With no match at all, the list form falls back to English.
    EXPECT_EQ(FirstShippedLanguage("ja-JP, ko,de-CH,en"), "de");
    EXPECT_EQ(FirstShippedLanguage("ja,zh"), "en");
}

TEST(Languages, TheSystemLanguageReadsTheLocaleVariablesInTheCLibrarysOrder) {
    struct Case {
        // A null pointer means the variable is unset, which differs from set but empty.
        const char *all, *messages, *lang, *expected;
    };
    // LC_ALL comes before LC_MESSAGES, and that before LANG. The second row shows an empty LC_ALL
    // being passed over.
    const Case cases[] = {{"fr_FR.UTF-8", "de_DE", "ru_RU", "fr"},
                          {"", "de_DE", "ru_RU", "de"},
                          {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
                          {nullptr, nullptr, "ja_JP", "en"},
                          {nullptr, nullptr, nullptr, "en"}};
    auto put = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    for (const Case& c : cases) {
        // All three are written or removed for each case, so neither the machine's own locale nor
        // the previous case shows through.
        put("LC_ALL", c.all), put("LC_MESSAGES", c.messages), put("LANG", c.lang);
        EXPECT_EQ(SystemLanguage(), c.expected) << (c.lang ? c.lang : "no LANG");
    }
    // The last case has removed all three variables; this leaves a fixed locale for whatever runs
    // next.
    setenv("LC_ALL", "C", 1);
}

}  // namespace
}  // namespace onet
