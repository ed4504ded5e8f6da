#pragma once
// The persistent integer key-value store: the player's progress per mode.
// Every value is kept in memory and written through to one SQLite file, so a
// read never touches the disk and a write is on disk when the call returns.
// A store that cannot use its file says so in the error log and goes on in
// memory: losing the saved progress must never stop the game. A file that is
// only out of reach (busy, full disk, folder not writable) is tried again on a
// later save; a read-only one, or one of a newer format, is read and left as it is.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class StoreFile;

class Store {
public:
    // Opens (creating when missing) "prefs.sqlite" in dataDir, creating the folder too.
    // A damaged file is moved aside and a fresh one started; a file that can't be
    // written now gives a store in memory. Either way an error-log line says what happened.
    static std::unique_ptr<Store> Open(const std::string& dataDir);
    // A store that keeps its values in memory only.
    static std::unique_ptr<Store> OpenInMemory();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The value under key, or defaultValue when the key is not stored.
    int GetInt(const std::string& key, int defaultValue) const;
    // Stores value under key; on disk before it returns.
    void SetInt(const std::string& key, int value);
    // Removes key; reads then give their default.
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();
    // True when key holds a value.
    bool HasKey(const std::string& key) const;
    // Every key and value, sorted by key.
    std::vector<std::pair<std::string, int>> All() const;

    // Called after each change that reached the file (the browser build copies
    // the file to the browser's storage then).
    void OnSaved(std::function<void()> saved) { saved_ = std::move(saved); }

    // True when nothing is written to disk.
    bool InMemory() const;
    // The file written to; empty when in memory.
    const std::string& FilePath() const { return filePath_; }

private:
    Store();
    void AttachFile(const std::string& dataDir);
    template <typename Change>
    void Persist(const std::string& what, Change change);
    void ReattachMovedFile();
    void WaitToTryAgain(const std::string& dataDir);
    // Opens the file again when it is due; true when a file is attached now.
    bool TryAgain();
    // Notes a change made while the file is out of reach; nullopt for a removal.
    void KeepUnsaved(const std::string& key, std::optional<int> value);

    std::string dataDir_;
    std::string filePath_;
    std::unique_ptr<StoreFile> file_;
    std::map<std::string, int> values_;
    // A write failed: the file lacks some change, so the next write rewrites it whole.
    bool fileBehind_ = false;
    std::function<void()> saved_;
    // Out of reach at start: tried again on a save, at most once a second, a bounded
    // number of times. The changes made meanwhile go over what the file holds.
    static constexpr int kMaxTries = 60;
    std::string retryDir_;
    int triesLeft_ = 0;
    std::chrono::steady_clock::time_point lastTry_;
    std::map<std::string, std::optional<int>> unsaved_;
    bool unsavedAll_ = false;  // every key was removed meanwhile
};

class World;

// The store the game reads and writes in this world: the one handed to it. Without one, a
// process-wide store in memory, with one error-log line the first time.
Store& StoreOf(const World& world);

// Where the game keeps its data: $XDG_DATA_HOME/onet, else $HOME/.local/share/onet,
// else ./onet-data.
std::string DefaultDataDir();

}  // namespace engine
