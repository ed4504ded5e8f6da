#pragma once
// A headless game session with the script driver on it, as tests, fuzz targets and
// benchmarks run the game: commands go in as JSON, their answers come back.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"

namespace onet {

class DrivenSession {
public:
    DrivenSession() = default;
    // The driver goes before the session it drives.
    ~DrivenSession();
    DrivenSession(const DrivenSession&) = delete;
    DrivenSession& operator=(const DrivenSession&) = delete;

    // Starts the session and puts the driver on it; false with `error` set when the session
    // can't start (the session is kept, as far as it got).
    bool Start(const Options& options, const SessionOverrides& overrides, std::string& error);
    // Whether a session was made, started or not; whether the driver is on it.
    bool HasSession() const { return session_ != nullptr; }
    bool Driven() const { return driver_ != nullptr; }
    GameSession& Session() { return *session_; }
    ScriptDriver& Driver() { return *driver_; }
    // The driver's answer to one command; an empty object while there is no driver.
    nlohmann::json Answer(const nlohmann::json& command);

private:
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<ScriptDriver> driver_;
};

}  // namespace onet
