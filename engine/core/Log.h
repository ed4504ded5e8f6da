#pragma once
// The two log channels: plain lines to the log and to the error log.
// Tests and the script driver capture both.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Writes one line to the log.
void Log(const std::string& line);
// Writes one line to the error log.
void LogError(const std::string& line);

// Where lines go besides the captures: standard error unless switched off.
void SetLogEcho(bool echo);

// Collects every line written while it lives; nests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    // Hands back what was collected and starts again empty.
    std::vector<std::string> TakeLines();
    std::vector<std::string> TakeErrors();
    bool Contains(const std::string& line) const;

private:
    friend void Log(const std::string&);
    friend void LogError(const std::string&);
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace engine
