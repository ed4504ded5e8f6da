#pragma once
// The headless script driver: JSON lines in, one JSON answer line out per
// command, in order. It taps, presses, steps time and dumps state, and never
// stops on a bad line.
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"

namespace onet {

class GameSession;
using Json = nlohmann::json;

class ScriptDriver {
public:
    explicit ScriptDriver(GameSession& session);

    // A command handler answers with a JSON object; Fail() builds the error answer.
    using Command = std::function<Json(const Json& command)>;
    void AddCommand(const std::string& name, Command handler);

    // Runs one input line and gives its answer; sets quit on {"cmd":"quit"}.
    Json Handle(const std::string& line, bool& quit);
    // Reads lines until the end of the input or quit; returns the exit code.
    int Run(std::istream& in, std::ostream& out);

    static Json Fail(const std::string& message) { return {{"ok", false}, {"error", message}}; }
    engine::LogCapture& Log() { return log_; }

private:
    Json Step(const Json& c);
    Json Tap(const Json& c);
    Json Click(const Json& c);
    Json Press(const Json& c);
    Json Key(const Json& c);
    Json Load(const Json& c);
    Json Layout(const Json& c);
    Json State(const Json& c);
    Json Prefs(const Json& c);
    Json SetPref(const Json& c);
    Json ClearPrefs(const Json& c);
    Json Screenshot(const Json& c);
    Json Resize(const Json& c);

    GameSession& session_;
    engine::LogCapture log_;
    std::map<std::string, Command> commands_;
};

}  // namespace onet
