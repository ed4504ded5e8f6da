#pragma once
// Private to engine/store: the SQLite file behind a Store, one table of
// (key, value) rows. It knows nothing of fallbacks; Store decides those.
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreFile {
public:
    struct Failure {
        std::string reason;
        // The file is locked by another process: healthy, just not ours to use now.
        bool busy = false;
    };

    // Opens or creates the file at path, checks it and hands back every value in values.
    // Null with failure filled in when the file cannot be used.
    static std::unique_ptr<StoreFile> Open(const std::string& path,
                                           std::map<std::string, int>& values, Failure& failure);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Each write is one committed transaction; false when it did not reach the file.
    bool Put(const std::string& key, int value);
    bool Remove(const std::string& key);
    bool ReplaceAll(const std::map<std::string, int>& values);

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
    bool Check(Failure& failure);
    enum class Layout { Unreadable, Empty, Store, Foreign };
    Layout ReadLayout();
    bool UseSchema(Failure& failure);
    bool CreateTable(Failure& failure);
    bool Prepare(Failure& failure);
    bool ReadAll(std::map<std::string, int>& values, Failure& failure);
    bool Exec(const char* sql);
    void RollBack();
    bool Rows(const char* sql, std::vector<std::string>& rows);
    bool BindKey(sqlite3_stmt* statement, const std::string& key);
    bool Step(sqlite3_stmt* statement);
    // Records a failing result code and its message; true when code is SQLITE_OK.
    bool Note(int code);
    bool Fail(Failure& failure, const std::string& what);

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    sqlite3* db_;
    std::string path_;
    int lastCode_ = 0;
    std::string lastError_;
    Statement selectAll_;
    Statement upsert_;
    Statement deleteOne_;
    Statement deleteAll_;
};

}  // namespace engine
