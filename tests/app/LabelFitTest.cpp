// Every label a player reads fits its box in every language, measured with the font the
// screen draws it with, on a small phone and on a wide desktop window.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/gfx/FontSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/daily/DailyRecord.h"
#include "game/progress/ModeSets.h"
#include "game/text/Languages.h"
#include "tests/TempDir.h"

namespace onet {
namespace {

// The texts the game writes into labels while it runs, by the end of the label's path.
std::vector<std::string> FilledTexts(const std::string& path) {
    auto ends = [&](const std::string& tail) {
        return path.size() >= tail.size() &&
               path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    };
    std::vector<std::string> texts;
    if (ends("StartUI/Card/Mode") || ends("StartUI/Card/Message"))
        for (const ModeSet& set : ModeSets())
            texts.push_back(engine::Translate((ends("Mode") ? "mode." : "message.") + set.file));
    if (ends("StartUI/Card/Level")) texts.push_back(engine::Translate("start.level") + "20");
    // The lines of the lessons, on the start panel, its rule cards and over the board.
    auto lines = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) texts.push_back(engine::Translate(key));
    };
    if (ends("StartUI/Card/Rules")) lines({"start.rules", "teach.bombs", "teach.locks"});
    if (ends("RuleCard/Card/Line") || ends("StartUI/Card/Fall"))
        lines({"teach.locks", "teach.bombs", "teach.clock", "teach.fall.Up", "teach.fall.Down",
               "teach.fall.Left", "teach.fall.Right"});
    if (ends("Teaching/Line/Text")) lines({"teach.firstPair", "teach.linkRule"});
    // The success panel's notices, with more than one gained.
    for (const char* what : {"hint", "swap"})
        if (ends(std::string(what) == "hint" ? "HintsReward/Label" : "SwapReward/Label")) {
            const std::string many = engine::Translate(std::string("reward.") + what + "s");
            const std::size_t at = many.find("{n}");
            texts.push_back(
                at == std::string::npos ? many : many.substr(0, at) + "2" + many.substr(at + 3));
        }
    // The mode cards and the level map, with the widest numbers of a set of 20 levels.
    auto filled = [](const std::string& key) {
        std::string text = engine::Translate(key);
        for (const char* slot : {"{level}", "{total}", "{stars}", "{max}", "{n}"})
            for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot))
                text.replace(at, std::string(slot).size(),
                             std::string(slot) == "{n}" ? "99999" : "60");
        return text;
    };
    if (ends("Button/Progress")) texts.push_back(filled("levels.progress"));
    if (ends("LevelMap/Card/Summary")) texts.push_back(filled("levels.summary"));
    if (ends("LevelMap/Card/Title"))
        for (const ModeSet& set : ModeSets())
            texts.push_back(engine::Translate("mode." + set.file));
    // The daily result panel, at its longest: a big score, a long time, a year's streak.
    auto with = [](const char* key, const std::string& value) {
        return engine::Translate(key, {{"n", value}});
    };
    if (ends("Daily/Card/Result")) texts.push_back(with("daily.score", "999999") + "  ·  59:59");
    if (ends("Daily/Card/Scored"))
        texts.insert(texts.end(),
                     {engine::Translate("daily.scored"), engine::Translate("daily.unscored")});
    if (ends("Daily/Card/Streak")) texts.push_back(with("daily.streak", "365"));
    if (ends("Daily/Card/Shared"))
        texts.insert(texts.end(),
                     {engine::Translate("daily.shared"), engine::Translate("daily.notShared")});
    // Every value a settings row can show, on every row.
    if (path.find("Settings/Card/") != std::string::npos && ends("/Value")) {
        for (const char* key : {"settings.on", "settings.off", "settings.normal", "settings.large",
                                "settings.system", "settings.tipsAgain", "settings.tipsDone"})
            texts.push_back(engine::Translate(key));
        for (const std::string& code : LanguageCodes())
            texts.push_back(engine::Translate("language." + code));
    }
    if (ends("Loading/Text")) {
        texts.push_back(engine::Translate("loading") + "...");
        texts.push_back(engine::Translate("loading") + "\n...");
    }
    return texts;
}

struct Measured {
    float width = 0, height = 0;
};

// As the text painter draws it: each line at the font size whose line height reaches the
// label's, scaled to that height.
Measured Measure(engine::FontSet& fonts, const std::string& text, bool bold, float lineHeight) {
    engine::SizedFont font = fonts.Text(bold, lineHeight);
    Measured out;
    if (!font.font) return out;
    const float scale = lineHeight / TTF_FontHeight(font.font);
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font.font, line.c_str(), &w, &h);
        out.width = std::max(out.width, w * scale);
        ++count;
    }
    out.height = count * lineHeight;
    return out;
}

// Checks every label of the scene in every language.
void CheckScene(const std::string& scene, int width, int height) {
    testing::TempDir data;
    Options options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = data.Path();
    options.scene = scene;
    options.lang = "en";
    options.screenWidth = width, options.screenHeight = height;
    GameSession session(options);
    std::string error;
    EXPECT_TRUE(session.Start(error)) << error;
    session.RunFor(0.1);
    engine::FontSet fonts{engine::FontPaths{}};
    const float pixelsPerUnit =
        session.World().PlayArea().w / (engine::Canvas::kWidth * engine::Canvas::kWorldPerLayout);

    for (const std::string& code : LanguageCodes()) {
        engine::SetLanguage(code, &session.World());
        for (engine::Text* label : session.World().FindObjectsOfType<engine::Text>(true)) {
            const engine::Object& o = *label->GetObject();
            std::vector<std::string> texts = FilledTexts(o.Path());
            if (!label->key.empty()) texts.push_back(label->text);
            const engine::WorldRect box = engine::WorldRectOf(o, false);
            const float lineHeight = label->fontSize * o.WorldScale().y * pixelsPerUnit;
            for (const std::string& text : texts) {
                const Measured m = Measure(fonts, text, label->bold, lineHeight);
                const float boxWidth = box.size.x * pixelsPerUnit;
                const std::string what = code + " " + o.Path() + " \"" + text + "\"";
                EXPECT_LE(m.width, boxWidth) << what << " at " << width << "x" << height;
            }
        }
    }
    engine::SetLanguage("en");
}

TEST(LabelFit, EveryLabelFitsItsBoxInEveryLanguage) {
    for (const auto& [w, h] : {std::pair{360, 640}, std::pair{1920, 1080}})
        for (const char* scene : {"Home", "play"}) CheckScene(scene, w, h);
}

}  // namespace
}  // namespace onet
