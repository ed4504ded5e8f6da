#include "engine/store/Store.h"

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

// The file at path; a damaged one is moved aside for a fresh one. Null, after an
// error line, when no file can be had.
std::unique_ptr<StoreFile> OpenOrStartFresh(const std::string& path,
                                            std::map<std::string, int>& values) {
    StoreFile::Failure failure;
    std::unique_ptr<StoreFile> file = StoreFile::Open(path, values, failure);
    if (file) return file;
    if (failure.busy) {
        LogError("store: " + Quoted(path) + " is in use by another program (" + failure.reason +
                 "); keeping values in memory only");
        return nullptr;
    }
    std::string broken = BrokenFileName(path);
    std::string problem;
    if (!MoveAside(path, broken, problem)) {
        LogError("store: " + Quoted(path) + " cannot be used (" + failure.reason +
                 ") nor moved to " + Quoted(broken) + " (" + problem +
                 "); keeping values in memory only");
        return nullptr;
    }
    LogError("store: " + Quoted(path) + " is damaged (" + failure.reason + "); moved it to " +
             Quoted(broken) + " and started a fresh store");
    file = StoreFile::Open(path, values, failure);
    if (!file) {
        LogError("store: cannot start a fresh store at " + Quoted(path) + " (" + failure.reason +
                 "); keeping values in memory only");
    }
    return file;
}

std::unique_ptr<StoreFile> OpenIn(const std::string& dataDir, std::map<std::string, int>& values) {
    std::string problem;
    if (!PrepareDataDir(dataDir, problem)) {
        LogError("store: cannot use the data folder " + Quoted(dataDir) + " (" + problem +
                 "); keeping values in memory only");
        return nullptr;
    }
    return OpenOrStartFresh(StoreFilePathIn(dataDir), values);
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
    file_ = OpenIn(dataDir, values_);
    if (!file_) return;
    dataDir_ = dataDir;
    filePath_ = StoreFilePathIn(dataDir);
}

int Store::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Store::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Persist(Quoted(key), [&](StoreFile& file) { return file.Put(key, value); });
}

void Store::DeleteKey(const std::string& key) {
    values_.erase(key);
    Persist("the removal of " + Quoted(key), [&](StoreFile& file) { return file.Remove(key); });
}

void Store::DeleteAll() {
    values_.clear();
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
    if (!file_) return;
    bool saved = fileBehind_ ? file_->ReplaceAll(values_) : change(*file_);
    fileBehind_ = !saved;
    if (!saved) {
        LogError("store: could not save " + what + " to " + Quoted(filePath_) + " (" +
                 file_->LastError() + "); keeping it in memory");
    }
}

// Writing on would go to the orphaned file and be lost at exit, so the store
// starts a file at its path again and writes every value in play into it.
void Store::ReattachMovedFile() {
    LogError("store: " + Quoted(filePath_) +
             " was removed or replaced while in use; writing it anew");
    file_.reset();
    std::map<std::string, int> foundThere;
    file_ = OpenIn(dataDir_, foundThere);
    fileBehind_ = true;
    if (file_) return;
    dataDir_.clear();
    filePath_.clear();
}

Store& ActiveStore() {
    if (World* world = World::Current(); world && world->Services().store) return *world->Services().store;
    static std::unique_ptr<Store> fallback = [] {
        LogError("store: no store was handed to the world; values are kept in memory only");
        return Store::OpenInMemory();
    }();
    return *fallback;
}

}  // namespace engine
