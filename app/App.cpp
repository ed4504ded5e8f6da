#include "app/App.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/AssetsFolder.h"
#include "app/Autoplay.h"
#include "app/AutoplayReport.h"
#include "app/GameSession.h"
#include "app/LevelSetFile.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "app/WindowLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Display.h"

namespace onet {
namespace {

int RunScript(GameSession& session) {
    // Answers go to standard output; the log stays on standard error unless a dump asks for it.
    const Options& o = session.Settings();
    // The log is not echoed while a script runs, but the store's trouble at start must be seen.
    for (const std::string& line : session.StartErrors())
        std::fprintf(stderr, "error: %s\n", line.c_str());
    ScriptDriver driver(session);
    if (o.script == "-") return driver.Run(std::cin, std::cout);
    std::ifstream in(o.script);
    if (!in) {
        std::fprintf(stderr, "onet: cannot read the script %s\n", o.script.c_str());
        return 2;
    }
    return driver.Run(in, std::cout);
}

int RunHeadless(GameSession& session) {
    const Options& o = session.Settings();
    if (!o.script.empty()) {
        if (int code = RunScript(session); code != 0) return code;
    } else {
        double seconds = o.seconds >= 0 ? o.seconds : 10;
        session.RunFor(seconds);
    }
    // The last frame: after the run, or after the script's last command.
    if (!o.screenshot.empty()) {
        std::string error;
        if (!SaveScreenshot(session, o.screenshot, error)) {
            std::fprintf(stderr, "onet: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

// Plays the mode once per seed, each game on a fresh session whose progress lives in memory,
// so the player's saved progress is never touched.
int RunAutoplay(const Options& options) {
    const AutoplayOptions& a = options.autoplay;
    const ModeSet* set = FindModeSet(a.mode);
    if (!set) {
        std::fprintf(stderr, "onet: no mode \"%s\"; the modes are", a.mode.c_str());
        for (const ModeSet& s : ModeSets()) std::fprintf(stderr, " \"%s\"", s.storeName.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<GameRecord> games;
    std::uint64_t first = options.seed.value_or(1);
    for (int k = 0; k < a.seeds; ++k) {
        Options o = options;
        o.seed = first + static_cast<std::uint64_t>(k);
        o.memoryStore = true;
        GameSession session(o);
        std::string error;
        if (!session.Start(error)) {
            std::fprintf(stderr, "onet: %s\n", error.c_str());
            return 1;
        }
        games.push_back(Autoplay(session, *set, a, *o.seed).Play());
        for (const PlayedLevel& l : games.back().levels)
            std::printf("%s\n", LevelLine(games.back(), l).c_str());
        for (const std::string& e : games.back().errors) std::printf("error: %s\n", e.c_str());
        std::fflush(stdout);
    }
    std::printf("%s\n", ModeSummary(games).c_str());
    if (!a.report.empty()) {
        std::ofstream out(a.report);
        out << ReportJson(games).dump(1) << '\n';
        if (!out) {
            std::fprintf(stderr, "onet: cannot write the report %s\n", a.report.c_str());
            return 1;
        }
    }
    return 0;
}

// One line per level set, in the home screen's order: its file, its number of levels and its
// mode name, apart by tabs. Scripts and tools read the sets from here.
int ListSets(const Options& options) {
    const std::string assets =
        options.assetsDir.empty() ? FindAssets(engine::ProgramDir()) : options.assetsDir;
    std::string lines;
    for (const ModeSet& set : ModeSets()) {
        std::string error;
        const std::optional<LevelSetFile> file = ReadLevelSetFile(assets, set, error);
        if (!file) {
            std::fprintf(stderr, "onet: %s\n", error.c_str());
            return 1;
        }
        lines += set.file + "\t" + std::to_string(file->levels) + "\t" + set.storeName + "\n";
    }
    std::fputs(lines.c_str(), stdout);
    return 0;
}

}  // namespace

int RunApp(int argc, char** argv) {
    Options options;
    std::string error = ParseOptions(argc, argv, options);
    if (!error.empty()) {
        std::fprintf(stderr, "onet: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("onet %s\n", ONET_VERSION);
        return 0;
    }
    if (options.listSets) return ListSets(options);
    if (options.headless && (!options.script.empty() || !options.autoplay.mode.empty()))
        engine::SetLogEcho(false);
    if (!options.autoplay.mode.empty()) return RunAutoplay(options);
    // Before anything else starts (the sound card prints its own complaints).
    if (!options.headless && !engine::HasDisplay()) {
        std::fputs("onet: no display; use --headless for a run without a window\n", stderr);
        return 1;
    }
    // On the heap: in a browser the frame loop goes on after this call is gone.
    auto session = std::make_unique<GameSession>(options);
    if (!session->Start(error)) {
        std::fprintf(stderr, "onet: %s\n", error.c_str());
        return 1;
    }
    return options.headless ? RunHeadless(*session) : RunWindow(*session);
}

}  // namespace onet
