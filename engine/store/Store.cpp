#include "engine/store/Store.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/DataDir.h"
#include "engine/store/StoreFile.h"

namespace engine {

static_assert(sizeof(int) == 4, "stored values are signed 32-bit integers");

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// What became of an attempt to open the store's file.
struct Attempt {
    std::unique_ptr<StoreFile> file;
    bool tryAgain = false;  // out of reach for now, not for good
};

// The file at path; a damaged one is moved aside for a fresh one, a read-only one is
// only read. Null, after an error line, when no file can be written; the lines for a
// file out of reach are left out when `quiet`.
Attempt OpenOrStartFresh(const std::string& path, bool mayWrite, std::map<std::string, int>& values,
                         bool quiet) {
    StoreFile::Failure failure;
    Attempt attempt;
    attempt.file = StoreFile::Open(path, mayWrite, values, failure);
    if (attempt.file) return attempt;
    if (failure.problem == StoreFile::Problem::ReadOnly) {
        LogError("store: " + Quoted(path) + " is read but not written (" + failure.reason +
                 "); changes are kept in memory only");
        return attempt;
    }
    if (failure.problem == StoreFile::Problem::Unavailable) {
        attempt.tryAgain = true;
        if (quiet) return attempt;
        std::string what =
            failure.busy ? " is in use by another program (" : " cannot be used now (";
        LogError("store: " + Quoted(path) + what + failure.reason +
                 "); keeping values in memory and trying again on a later save");
        return attempt;
    }
    std::string broken = BrokenFileName(path);
    std::string problem;
    if (!MoveAside(path, broken, problem)) {
        LogError("store: " + Quoted(path) + " cannot be used (" + failure.reason +
                 ") nor moved to " + Quoted(broken) + " (" + problem +
                 "); keeping values in memory only");
        return attempt;
    }
    LogError("store: " + Quoted(path) + " is damaged (" + failure.reason + "); moved it to " +
             Quoted(broken) + " and started a fresh store");
    attempt.file = StoreFile::Open(path, mayWrite, values, failure);
    if (!attempt.file) {
        LogError("store: cannot start a fresh store at " + Quoted(path) + " (" + failure.reason +
                 "); keeping values in memory only");
    }
    return attempt;
}

Attempt OpenIn(const std::string& dataDir, std::map<std::string, int>& values, bool quiet) {
    std::string problem;
    bool folderTakesFiles = PrepareDataDir(dataDir, problem);
    std::string path = StoreFilePathIn(dataDir);
    std::error_code ignored;
    // A file in a folder that takes no new files can still be read.
    if (!folderTakesFiles && !std::filesystem::exists(path, ignored)) {
        if (!quiet) {
            LogError("store: cannot use the data folder " + Quoted(dataDir) + " (" + problem +
                     "); keeping values in memory and trying again on a later save");
        }
        Attempt attempt;
        attempt.tryAgain = true;
        return attempt;
    }
    return OpenOrStartFresh(path, folderTakesFiles, values, quiet);
}

}  // namespace

Store::Store() = default;
Store::~Store() = default;

std::unique_ptr<Store> Store::Open(const std::string& dataDir) {
    std::unique_ptr<Store> store(new Store());
    store->AttachFile(dataDir);
    return store;
}

std::unique_ptr<Store> Store::OpenInMemory() {
    return std::unique_ptr<Store>(new Store());
}

void Store::AttachFile(const std::string& dataDir) {
    Attempt attempt = OpenIn(dataDir, values_, false);
    file_ = std::move(attempt.file);
    if (file_) {
        dataDir_ = dataDir;
        filePath_ = StoreFilePathIn(dataDir);
    } else if (attempt.tryAgain) {
        WaitToTryAgain(dataDir);
    }
}

void Store::WaitToTryAgain(const std::string& dataDir) {
    retryDir_ = dataDir;
    triesLeft_ = kMaxTries;
    lastTry_ = std::chrono::steady_clock::now();
}

// Another program let go of the file, or the folder or the disk has room again: the
// file's values come back, under every change made meanwhile.
bool Store::TryAgain() {
    if (retryDir_.empty() || triesLeft_ <= 0) return false;
    auto now = std::chrono::steady_clock::now();
    if (now - lastTry_ < std::chrono::seconds(1)) return false;
    lastTry_ = now;
    --triesLeft_;
    std::map<std::string, int> found;
    Attempt attempt = OpenIn(retryDir_, found, true);
    if (!attempt.file && attempt.tryAgain) {
        if (triesLeft_ == 0)
            LogError("store: " + Quoted(StoreFilePathIn(retryDir_)) +
                     " still can't be used after " + std::to_string(kMaxTries) +
                     " tries; this run's changes stay in memory only");
        return false;
    }
    if (!unsavedAll_) values_ = found;
    for (const auto& [key, value] : unsaved_) {
        if (value)
            values_[key] = *value;
        else
            values_.erase(key);
    }
    unsaved_.clear();
    unsavedAll_ = false;
    file_ = std::move(attempt.file);
    if (file_) {
        dataDir_ = retryDir_;
        filePath_ = StoreFilePathIn(retryDir_);
        fileBehind_ = true;
        Log("store: " + Quoted(filePath_) + " can be used again; saving the values kept in memory");
    }
    retryDir_.clear();
    return file_ != nullptr;
}

void Store::KeepUnsaved(const std::string& key, std::optional<int> value) {
    if (file_ || retryDir_.empty()) return;
    unsaved_[key] = value;
}

int Store::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Store::SetInt(const std::string& key, int value) {
    values_[key] = value;
    KeepUnsaved(key, value);
    Persist(Quoted(key), [&](StoreFile& file) { return file.Put(key, value); });
}

void Store::DeleteKey(const std::string& key) {
    values_.erase(key);
    KeepUnsaved(key, std::nullopt);
    Persist("the removal of " + Quoted(key), [&](StoreFile& file) { return file.Remove(key); });
}

void Store::DeleteAll() {
    values_.clear();
    unsaved_.clear();
    unsavedAll_ = !file_ && !retryDir_.empty();
    Persist("the removal of every key", [](StoreFile& file) { return file.ReplaceAll({}); });
}

bool Store::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::vector<std::pair<std::string, int>> Store::All() const {
    return {values_.begin(), values_.end()};
}

bool Store::InMemory() const {
    return file_ == nullptr;
}

// The change is already in values_, which the game reads; the file only follows.
// Once a write has failed the file misses something, so from then on each write
// rewrites it whole until one succeeds (a disk that was full has room again).
template <typename Change>
void Store::Persist(const std::string& what, Change change) {
    if (file_ && file_->HasMoved()) ReattachMovedFile();
    if (!file_ && !TryAgain()) return;
    bool saved = fileBehind_ ? file_->ReplaceAll(values_) : change(*file_);
    fileBehind_ = !saved;
    if (!saved) {
        LogError("store: could not save " + what + " to " + Quoted(filePath_) + " (" +
                 file_->LastError() + "); keeping it in memory");
    } else if (saved_) {
        saved_();
    }
}

// Writing on would go to the orphaned file and be lost at exit, so the store
// starts a file at its path again and writes every value in play into it.
void Store::ReattachMovedFile() {
    LogError("store: " + Quoted(filePath_) +
             " was removed or replaced while in use; writing it anew");
    file_.reset();
    std::map<std::string, int> foundThere;
    Attempt attempt = OpenIn(dataDir_, foundThere, false);
    file_ = std::move(attempt.file);
    fileBehind_ = true;
    if (file_) return;
    if (attempt.tryAgain) {
        // Nothing of this run is in a file any more: all of it waits to be saved.
        WaitToTryAgain(dataDir_);
        unsavedAll_ = true;
        for (const auto& [key, value] : values_) unsaved_[key] = value;
    }
    dataDir_.clear();
    filePath_.clear();
}

Store& StoreOf(const World& world) {
    if (Store* store = world.Services().store) return *store;
    static std::unique_ptr<Store> fallback = [] {
        LogError("store: no store was handed to the world; values are kept in memory only");
        return Store::OpenInMemory();
    }();
    return *fallback;
}

}  // namespace engine
