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

// A reason from the file's checks ("it is read-only") as a player reads it.
std::string ForPlayer(const std::string& reason) {
    if (reason.rfind("it ", 0) == 0) return "the save file " + reason.substr(3);
    if (reason.rfind("its ", 0) == 0) return "the save file's " + reason.substr(4);
    return "the save file " + reason;
}

const char* const kInUse = "the save file is in use by another program";

// What became of an attempt to open the store's file.
struct Attempt {
    std::unique_ptr<StoreFile> file;
    bool tryAgain = false;  // out of reach for now, not for good
    std::string problem;    // for the player, when there is no file
};

// The file at path; a damaged one is moved aside for a fresh one, a read-only one is
// only read. Null, after an error line, when no file can be written; the lines for a
// file out of reach are left out when `quiet`.
Attempt OpenOrStartFresh(const std::string& path, bool mayWrite, std::map<std::string, int>& values,
                         bool quiet, int waitMs) {
    StoreFile::Failure failure;
    Attempt attempt;
    attempt.file = StoreFile::Open(path, mayWrite, values, failure, waitMs);
    if (attempt.file) return attempt;
    if (failure.problem == StoreFile::Problem::ReadOnly) {
        attempt.problem = ForPlayer(failure.reason);
        LogError("store: " + Quoted(path) + " is read but not written (" + failure.reason +
                 "); changes are kept in memory only");
        return attempt;
    }
    if (failure.problem == StoreFile::Problem::Unavailable) {
        attempt.tryAgain = true;
        attempt.problem =
            failure.busy ? kInUse : ForPlayer("can't be used (" + failure.reason + ")");
        if (quiet) return attempt;
        if (failure.busy) {
            LogError("store: " + Quoted(path) + " is in use by another program (" + failure.reason +
                     "); the saved progress can't be read yet: playing from memory, and merging "
                     "the saved progress in, never lowering it, once the file can be read");
        } else {
            LogError("store: " + Quoted(path) + " cannot be used now (" + failure.reason +
                     "); keeping values in memory and trying again later");
        }
        return attempt;
    }
    std::string broken = BrokenFileName(path);
    std::string problem;
    if (!MoveAside(path, broken, problem)) {
        attempt.problem = "the save file is damaged";
        LogError("store: " + Quoted(path) + " cannot be used (" + failure.reason +
                 ") nor moved to " + Quoted(broken) + " (" + problem +
                 "); keeping values in memory only");
        return attempt;
    }
    LogError("store: " + Quoted(path) + " is damaged (" + failure.reason + "); moved it to " +
             Quoted(broken) + " and started a fresh store");
    attempt.file = StoreFile::Open(path, mayWrite, values, failure, waitMs);
    if (!attempt.file) {
        attempt.problem = "a fresh save file can't be started";
        LogError("store: cannot start a fresh store at " + Quoted(path) + " (" + failure.reason +
                 "); keeping values in memory only");
    }
    return attempt;
}

Attempt OpenIn(const std::string& dataDir, std::map<std::string, int>& values, bool quiet,
               int waitMs) {
    std::string problem;
    bool folderTakesFiles = PrepareDataDir(dataDir, problem);
    std::string path = StoreFilePathIn(dataDir);
    std::error_code ignored;
    // A file in a folder that takes no new files can still be read.
    if (!folderTakesFiles && !std::filesystem::exists(path, ignored)) {
        if (!quiet) {
            LogError("store: cannot use the data folder " + Quoted(dataDir) + " (" + problem +
                     "); keeping values in memory and trying again later");
        }
        Attempt attempt;
        attempt.tryAgain = true;
        attempt.problem = "the data folder can't be written (" + problem + ")";
        return attempt;
    }
    return OpenOrStartFresh(path, folderTakesFiles, values, quiet, waitMs);
}

// At the start another program's lock is waited out for a moment (a second copy of
// the game committing); later, from the frame loop, never.
constexpr int kStartWaitMs = 1000;
// At the end, one last moment for a lock to go before this run's changes are lost.
constexpr int kLastWaitMs = 1000;

}  // namespace

Store::Store() = default;

Store::~Store() {
    if (pending_.Empty()) return;
    if (!file_ && !retryDir_.empty()) {
        lastTry_ = {};
        TryAgain();
    }
    if (file_) {
        file_->WaitWhenBusy(kLastWaitMs);
        SaveNow();
    }
    if (!pending_.Empty())
        LogError("store: " + Describe(pending_) + " could not be saved before the game ended");
}

std::unique_ptr<Store> Store::Open(const std::string& dataDir) {
    std::unique_ptr<Store> store(new Store());
    store->AttachFile(dataDir);
    return store;
}

std::unique_ptr<Store> Store::OpenInMemory() {
    return std::unique_ptr<Store>(new Store());
}

void Store::AttachFile(const std::string& dataDir) {
    Attempt attempt = OpenIn(dataDir, values_, false, kStartWaitMs);
    file_ = std::move(attempt.file);
    problem_ = attempt.problem;
    if (file_) {
        dataDir_ = dataDir;
        filePath_ = StoreFilePathIn(dataDir);
        known_ = values_;
    } else if (attempt.tryAgain) {
        WaitToTryAgain(dataDir);
    }
}

void Store::WaitToTryAgain(const std::string& dataDir) {
    retryDir_ = dataDir;
    triesLeft_ = kMaxTries;
    lastTry_ = std::chrono::steady_clock::now();
}

bool Store::RetryDue() {
    auto now = std::chrono::steady_clock::now();
    if (now - lastTry_ < std::chrono::seconds(1)) return false;
    lastTry_ = now;
    return true;
}

// Another program let go of the file, or the folder or the disk has room again: the
// file's values come back, and this run's changes are saved over them by the merge
// rules, so progress read from the file is never lowered by a run that could not read it.
bool Store::TryAgain() {
    if (retryDir_.empty() || triesLeft_ <= 0 || !RetryDue()) return false;
    --triesLeft_;
    std::map<std::string, int> found;
    Attempt attempt = OpenIn(retryDir_, found, true, 0);
    if (!attempt.file && attempt.tryAgain) {
        if (triesLeft_ == 0)
            LogError("store: " + Quoted(StoreFilePathIn(retryDir_)) +
                     " still can't be used after " + std::to_string(kMaxTries) +
                     " tries; this run's changes stay in memory only");
        return false;
    }
    problem_ = attempt.problem;
    file_ = std::move(attempt.file);
    if (file_) {
        dataDir_ = retryDir_;
        filePath_ = StoreFilePathIn(retryDir_);
        known_ = found;
        values_ = Merged(pending_, found, known_);
        Log("store: " + Quoted(filePath_) +
            " can be used again; saving this run's changes over the saved progress");
    }
    retryDir_.clear();
    return file_ != nullptr;
}

void Store::Retry() {
    if (openSavePoints_ > 0) return;
    if (!file_) {
        if (TryAgain() && !pending_.Empty()) SaveNow();
        return;
    }
    if (!pending_.Empty() && RetryDue()) SaveNow();
}

int Store::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Store::Change(const std::string& key, KeyChange change) {
    if (change.rule == Rule::Remove)
        values_.erase(key);
    else
        values_[key] = change.value;
    pending_.Add(key, std::move(change));
    Save();
}

void Store::SetInt(const std::string& key, int value) {
    Change(key, {Rule::Set, value, {}});
}

void Store::RaiseInt(const std::string& key, int value) {
    Change(key, {Rule::Raise, value, {}});
}

void Store::SetIntWith(const std::string& key, int value, const std::string& leader) {
    Change(key, {Rule::With, value, leader});
}

void Store::DeleteKey(const std::string& key) {
    Change(key, {Rule::Remove, 0, {}});
}

void Store::DeleteAll() {
    values_.clear();
    pending_.ClearAll();
    Save();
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

void Store::Save() {
    if (openSavePoints_ > 0) return;
    if (file_ && file_->HasMoved()) ReattachMovedFile();
    if (!file_) {
        TryAgain();
        if (!file_) {
            // With no file to save to, the changes only live on in memory.
            if (retryDir_.empty() || triesLeft_ <= 0) pending_ = {};
            return;
        }
    }
    SaveNow();
}

// The changes are already in values_, which the game reads; the file follows, and
// values_ then takes what the file holds, another copy's progress included.
void Store::SaveNow() {
    if (pending_.Empty()) return;
    std::map<std::string, int> saved;
    auto decide = [&](const std::map<std::string, int>& found) {
        return Merged(pending_, found, known_);
    };
    if (!file_->Save(decide, saved)) {
        bool busy = file_->LastWasBusy();
        problem_ = busy ? kInUse : ForPlayer("can't be written (" + file_->LastError() + ")");
        if (!failing_) {
            LogError("store: could not save " + Describe(pending_) + " to " + Quoted(filePath_) +
                     " (" + file_->LastError() + "); keeping it in memory and trying again later");
        }
        failing_ = true;
        lastTry_ = std::chrono::steady_clock::now();
        return;
    }
    if (failing_) Log("store: " + Quoted(filePath_) + " takes saves again");
    failing_ = false;
    problem_.clear();
    pending_ = {};
    known_ = saved;
    values_ = std::move(saved);
    if (saved_) saved_();
}

// Writing on would go to the orphaned file and be lost at exit, so the store
// starts a file at its path again and writes every value in play into it.
void Store::ReattachMovedFile() {
    LogError("store: " + Quoted(filePath_) +
             " was removed or replaced while in use; writing it anew");
    file_.reset();
    for (const auto& [key, value] : values_) pending_.Add(key, {Rule::Set, value, {}});
    std::map<std::string, int> foundThere;
    Attempt attempt = OpenIn(dataDir_, foundThere, false, 0);
    file_ = std::move(attempt.file);
    problem_ = attempt.problem;
    if (file_) {
        known_ = foundThere;
        return;
    }
    if (attempt.tryAgain) WaitToTryAgain(dataDir_);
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
