/*
 * Fans each line out to every live LogCapture and, while echo is on, to standard error; captures
 * enrol themselves on construction and leave on destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {
// Built on first use, so logging during another file's static initialisation still finds a ready
// list.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
bool echo = true;
}  // namespace

void SetLogEcho(bool e) {
    echo = e;
}

void Log(const std::string& line) {
    for (LogCapture* c : Captures()) c->lines_.push_back(line);
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
}

void LogError(const std::string& line) {
    for (LogCapture* c : Captures()) c->errors_.push_back(line);
    if (echo) std::fprintf(stderr, "error: %s\n", line.c_str());
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    auto& v = Captures();
    // Removes by value rather than popping the last, so captures may end in any order.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

std::vector<std::string> LogCapture::TakeLines() {
    return std::exchange(lines_, {});
}
std::vector<std::string> LogCapture::TakeErrors() {
    return std::exchange(errors_, {});
}

bool LogCapture::Contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
