#pragma once
// The persistent integer key-value store: the player's progress per mode.
// Every value is kept in memory and written through to one SQLite file, so a
// read never touches the disk. A save point (one change, or the changes made while a
// SavePoint lives) is one transaction: on disk when the call returns, or, when the
// file is busy or out of reach, kept and tried again later; a write never waits for
// another program's lock. A retry writes only the keys this run changed.
// A store that cannot use its file says so in the error log and goes on in
// memory: losing the saved progress must never stop the game. A file that is
// only out of reach (busy, full disk, folder not writable) is tried again later;
// a read-only one, or one of a newer format, is read and left as it is.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/Changes.h"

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
    // Makes one last try to save what is still pending, waiting a moment for a lock.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The value under key, or defaultValue when the key is not stored.
    int GetInt(const std::string& key, int defaultValue) const;
    // Stores value under key, whatever the file holds.
    void SetInt(const std::string& key, int value);
    // Stores value under key, unless another copy of the game stored a higher one there:
    // for progress that only goes up (a level reached, a best score). Another copy's
    // lowering of the key since this run read it (a reset) stands too.
    void RaiseInt(const std::string& key, int value);
    // Stores value under key when the raise of leader in the same save goes through,
    // else keeps the file's: the values that belong with a level reached.
    void SetIntWith(const std::string& key, int value, const std::string& leader);
    // Removes key; reads then give their default.
    void DeleteKey(const std::string& key);
    // Removes every key, also those another copy of the game stored.
    void DeleteAll();
    // True when key holds a value.
    bool HasKey(const std::string& key) const;
    // Every key and value, sorted by key.
    std::vector<std::pair<std::string, int>> All() const;

    // Tries again, when it is due, to save what a busy or unreachable file refused, or to
    // read a file that was out of reach at the start. Cheap when nothing is due.
    void Retry();
    // True while some change of this run is not in the file.
    bool HasUnsaved() const { return !pending_.Empty(); }
    // Why changes can't be saved now, in a few words a player understands; empty when
    // they can.
    const std::string& SaveProblem() const { return problem_; }

    // Called after each save that reached the file (the browser build copies
    // the file to the browser's storage then).
    void OnSaved(std::function<void()> saved) { saved_ = std::move(saved); }

    // True when nothing is written to disk.
    bool InMemory() const;
    // The file written to; empty when in memory.
    const std::string& FilePath() const { return filePath_; }

private:
    friend class SavePoint;
    Store();
    void AttachFile(const std::string& dataDir);
    void Change(const std::string& key, KeyChange change);
    // Writes the pending changes when no save point is open.
    void Save();
    void SaveNow();
    void ReattachMovedFile();
    void WaitToTryAgain(const std::string& dataDir);
    // Opens the file again; true when a file is attached now.
    bool TryAgain();
    bool RetryDue();

    std::string dataDir_;
    std::string filePath_;
    std::unique_ptr<StoreFile> file_;
    std::map<std::string, int> values_;
    // What this run last read from the file; none while it never could.
    std::optional<std::map<std::string, int>> known_;
    Changes pending_;
    int openSavePoints_ = 0;
    bool failing_ = false;  // the last save did not reach the file
    std::string problem_;
    std::function<void()> saved_;
    // Tried again at most once a second; a file out of reach at start a bounded
    // number of times, a busy one for as long as the game runs.
    static constexpr int kMaxTries = 600;
    std::string retryDir_;
    int triesLeft_ = 0;
    std::chrono::steady_clock::time_point lastTry_;
};

// Groups the changes made while it lives into one save: one transaction, all of it
// in the file or none. Save points may nest; the outermost one saves.
class SavePoint {
public:
    explicit SavePoint(Store& store) : store_(store) { ++store_.openSavePoints_; }
    ~SavePoint() {
        if (--store_.openSavePoints_ == 0) store_.Save();
    }
    SavePoint(const SavePoint&) = delete;
    SavePoint& operator=(const SavePoint&) = delete;

private:
    Store& store_;
};

class World;

// The store the game reads and writes in this world: the one handed to it. Without one, a
// process-wide store in memory, with one error-log line the first time.
Store& StoreOf(const World& world);

// Where the game keeps its data: $XDG_DATA_HOME/onet, else $HOME/.local/share/onet,
// else ./onet-data.
std::string DefaultDataDir();

}  // namespace engine
