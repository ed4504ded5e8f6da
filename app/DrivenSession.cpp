/*
 * Keeps a script driver on a game session: the driver is made only after the session has started,
 * and it is dropped before that session is replaced or destroyed.
 */
#include "app/DrivenSession.h"

namespace onet {

DrivenSession::~DrivenSession() {
    driver_.reset();
    session_.reset();
}

bool DrivenSession::Start(const Options& options, const SessionOverrides& overrides,
                          std::string& error) {
    // Goes first because the next line destroys the session this driver was built on. After a
    // failed start there is thus no driver, and Answer returns an empty object.
    driver_.reset();
    session_ = std::make_unique<GameSession>(options, overrides);
    if (!session_->Start(error)) return false;
    driver_ = std::make_unique<ScriptDriver>(*session_);
    return true;
}

nlohmann::json DrivenSession::Answer(const nlohmann::json& command) {
    if (!driver_) return nlohmann::json::object();
    bool quit = false;
    return driver_->Handle(command.dump(), quit);
}

}  // namespace onet
