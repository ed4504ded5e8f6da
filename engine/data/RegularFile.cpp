#include "engine/data/RegularFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

const char* WhatIsThere(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    return "is not a regular file";
}

}  // namespace

std::string ReadRegularFile(const std::string& path, std::string& text) {
    // Non-blocking, so that opening a pipe returns at once; the kind is then read from
    // the open file itself, not from a name that may change in between.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        struct stat st;
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return WhatIsThere(st.st_mode);
        return "not found or not readable";
    }
    struct stat st;
    std::string why;
    if (::fstat(fd, &st) != 0)
        why = "not readable";
    else if (!S_ISREG(st.st_mode))
        why = WhatIsThere(st.st_mode);
    if (!why.empty()) {
        ::close(fd);
        return why;
    }
    text.clear();
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return "not readable";
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return {};
}

}  // namespace engine
