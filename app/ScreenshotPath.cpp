/*
 * Tests the name first, then what already stands at the path; the first failing test gives the
 * message.
 */
#include "app/ScreenshotPath.h"

#include <sys/stat.h>

namespace onet {

std::string ScreenshotPathProblem(const std::string& path) {
    const std::string suffix = ".png";
    // A bare ".png" is refused too, while "a.png" passes.
    if (path.size() <= suffix.size() ||
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "\"" + path + "\" must be a file name ending in .png";
    struct stat st;
    // lstat looks at the link itself; stat would follow it, and the link test below would never
    // match.
    if (::lstat(path.c_str(), &st) != 0) return {};  // a new file
    if (S_ISLNK(st.st_mode))
        return "\"" + path + "\" is a symbolic link: screenshots are not written through links";
    if (!S_ISREG(st.st_mode)) return "\"" + path + "\" exists and is not a regular file";
    return {};
}

}  // namespace onet
