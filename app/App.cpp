#include "app/App.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "app/WindowLoop.h"
#include "engine/core/Log.h"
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

}  // namespace

int RunApp(int argc, char** argv) {
    Options options;
    std::string error = ParseOptions(argc, argv, options);
    if (!error.empty()) {
        std::fprintf(stderr, "onet: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("onet %s\n", ONET_VERSION);
        return 0;
    }
    if (options.headless && !options.script.empty()) engine::SetLogEcho(false);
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
