/*
 * Picks the folder for the store's data, readies it, and gets a damaged store file out of the way
 * under a free name. No state is kept between calls; the two functions that change the disk return
 * false with the system's message when they fail.
 */
#include "engine/store/DataDir.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/store/Store.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both give "", so callers test one case.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string LocalTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

}  // namespace

std::string DefaultDataDir() {
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules say.
    std::string dataHome = Environment("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome[0] == '/') return (fs::path(dataHome) / "onet").string();
    std::string home = Environment("HOME");
    if (!home.empty()) return (fs::path(home) / ".local/share/onet").string();
    return "./onet-data";
}

std::string StoreFilePathIn(const std::string& dataDir) {
    return (fs::path(dataDir) / "prefs.sqlite").string();
}

bool PrepareDataDir(const std::string& dataDir, std::string& problem) {
    // A folder that already exists is no error here.
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) {
        problem = error.message();
        return false;
    }
    // SQLite also creates its journal files beside the store, so the folder must take new files.
    if (access(dataDir.c_str(), W_OK | X_OK) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    return true;
}

std::string BrokenFileName(const std::string& path) {
    std::string name = path + ".broken-" + LocalTimeStamp();
    std::string unused = name;
    std::error_code error;
    // A second damaged file within the same second gets "-2", then "-3". The "-wal" name must be
    // free too, since MoveAside renames the log to it.
    for (int n = 2; fs::exists(unused, error) || fs::exists(unused + "-wal", error); ++n) {
        unused = name + "-" + std::to_string(n);
    }
    return unused;
}

bool MoveAside(const std::string& path, const std::string& broken, std::string& problem) {
    if (std::rename(path.c_str(), broken.c_str()) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    // The write-ahead log goes with its file: it may hold the latest values.
    std::string wal = path + "-wal";
    // The rename also fails when there is no log. A log left behind would sit beside the fresh
    // file later made at path.
    if (std::rename(wal.c_str(), (broken + "-wal").c_str()) != 0) std::remove(wal.c_str());
    // SQLite rebuilds this index from the log.
    std::remove((path + "-shm").c_str());
    return true;
}

}  // namespace engine
