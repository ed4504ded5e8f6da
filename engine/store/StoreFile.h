#pragma once
// Private to engine/store: the SQLite file behind a Store, one table of
// (key, value) rows. It knows nothing of fallbacks; Store decides those.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreFile {
public:
    enum class Problem {
        // Busy, full, or out of reach for now: worth trying again later.
        Unavailable,
        // Fails the database check, or is no database of ours at all.
        Damaged,
        // Good to read but not to write: read-only, or of a newer format than this
        // game's. Its values were read, and the file must stay exactly as it is.
        ReadOnly,
    };
    struct Failure {
        std::string reason;
        Problem problem = Problem::Unavailable;
        // Unavailable because another program holds the file's lock.
        bool busy = false;
    };

    // Opens or creates the file at path, checks it and hands back every value in values.
    // Null with failure filled in when the file cannot be written to; values are
    // filled in then too when the problem is ReadOnly. With mayWrite false the file is
    // only read, and a missing one is not created. Another program's lock is waited
    // out for up to waitMs; the writes after that never wait.
    static std::unique_ptr<StoreFile> Open(const std::string& path, bool mayWrite,
                                           std::map<std::string, int>& values, Failure& failure,
                                           int waitMs = 0);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // What the file should hold, decided from what it holds under the write lock.
    using Decide = std::function<std::map<std::string, int>(const std::map<std::string, int>&)>;
    // One committed transaction: reads the file, and writes and removes only the keys
    // where decide's answer differs. False when it did not reach the file; saved is the
    // file's whole content after a success.
    bool Save(const Decide& decide, std::map<std::string, int>& saved);
    // How long a write waits for another program's lock (0: not at all).
    void WaitWhenBusy(int ms);
    // The last failure came from another program's lock.
    bool LastWasBusy() const;

    // True when the file was deleted or replaced under the open connection, where
    // SQLite would go on writing to the orphaned file without a complaint.
    bool HasMoved() const;
    // SQLite's message for the last failure.
    std::string LastError() const;
    // How commits reach the disk, as "PRAGMA synchronous" reads it (2: FULL, synced
    // at every commit); -1 when it cannot be read.
    int SyncLevel();

private:
    StoreFile(sqlite3* db, std::string path);
    static std::unique_ptr<StoreFile> OpenToWrite(const std::string& path, bool mayWrite,
                                                  std::map<std::string, int>& values,
                                                  Failure& failure, int waitMs);
    // Reads the file as it stands, without locks or an index file beside it; failure's
    // reason is kept as the reason the file is only read.
    static void ReadImmutable(const std::string& path, std::map<std::string, int>& values,
                              Failure& failure);
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    static std::unique_ptr<StoreFile> Connect(const std::string& path, bool mayWrite,
                                              bool immutable, Failure& failure, int waitMs);
    bool Check(Failure& failure);
    enum class Layout { Unreadable, Empty, Store, Newer, Foreign };
    Layout ReadLayout();
    bool UseSchema(Layout layout, Failure& failure);
    bool CreateTable(Failure& failure);
    bool Prepare(Failure& failure);
    // Makes the statement from `sql` unless it is made already.
    bool Ready(Statement& statement, const char* sql);
    // A value that is no 32-bit integer reads as missing, with an error line unless quiet.
    bool ReadAll(std::map<std::string, int>& values, Failure& failure, bool quiet = false);
    // What can be read of a file that must not be written: the values, when its table
    // is one this game can read.
    void ReadWithoutWriting(std::map<std::string, int>& values, Failure& failure,
                            const std::string& why);
    bool Put(const std::string& key, int value);
    bool Remove(const std::string& key);
    bool Exec(const char* sql);
    void RollBack();
    bool Rows(const char* sql, std::vector<std::string>& rows);
    bool BindKey(sqlite3_stmt* statement, const std::string& key);
    bool Step(sqlite3_stmt* statement);
    // Records a failing result code and its message; true when code is SQLITE_OK.
    bool Note(int code);
    bool Fail(Failure& failure, const std::string& what);

    sqlite3* db_;
    std::string path_;
    int lastCode_ = 0;
    int version_ = 0;  // the file's format version, as ReadLayout found it
    std::string lastError_;
    Statement selectAll_;
    Statement upsert_;
    Statement deleteOne_;
};

}  // namespace engine
