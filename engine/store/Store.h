#pragma once
// The persistent integer key-value store: the player's progress per mode.
// Every value is kept in memory and written through to one SQLite file, so a
// read never touches the disk and a write is on disk when the call returns.
// A store that cannot use its file says so in the error log and goes on in
// memory: losing the saved progress must never stop the game.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class StoreFile;

class Store {
public:
    // Opens (creating when missing) "prefs.sqlite" in dataDir, creating the folder too.
    // A damaged file is moved aside and a fresh one started; an unusable folder
    // gives a store in memory. Either way an error-log line says what happened.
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

    std::string dataDir_;
    std::string filePath_;
    std::unique_ptr<StoreFile> file_;
    std::map<std::string, int> values_;
    // A write failed: the file lacks some change, so the next write rewrites it whole.
    bool fileBehind_ = false;
};

// The store the game reads and writes: the one handed to the world in service. Without
// one, a process-wide store in memory, with one error-log line the first time.
Store& ActiveStore();

// Where the game keeps its data: $XDG_DATA_HOME/onet, else $HOME/.local/share/onet,
// else ./onet-data.
std::string DefaultDataDir();

}  // namespace engine
