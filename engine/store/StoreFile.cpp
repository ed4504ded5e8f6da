#include "engine/store/StoreFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The one table of the file, compared word for word with what the file holds:
// any other table or column layout is not our file.
constexpr const char* kTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr int kFormatVersion = 1;

constexpr const char* kSelectAllSql = "SELECT key, value FROM prefs";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteOneSql = "DELETE FROM prefs WHERE key = ?1";

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Only a file that is no database, or fails the database check, is damaged; a full
// disk, a lock or a missing permission says nothing about the file.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The mode bits count even for a user they do not stop: whoever made the file
// read-only wants it left as it is.
bool IsWritable(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return true;  // missing: created when wanted
    return (st.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
}

// A run that could only read the file may have left its write-ahead log and index
// beside it with the file's read-only mode; once the file is writable again SQLite
// would open it read-only for their sake. They are ours to fix when they are our
// user's: they take the file's mode. Empty when all is well, else why it isn't.
std::string MakeLeftoversWritable(const std::string& path) {
    struct stat file {};
    if (stat(path.c_str(), &file) != 0) return "";
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string side = path + suffix;
        struct stat st {};
        if (stat(side.c_str(), &st) != 0 || IsWritable(side)) continue;
        if (chmod(side.c_str(), file.st_mode & 0666) != 0 || !IsWritable(side))
            return "its leftover \"" + side + "\" is read-only";
        Log("store: made the leftover \"" + side + "\" writable again, as the store is");
    }
    return "";
}

// Opened so, SQLite reads the file without locks or an index file beside it, which a
// folder that takes no new files can't hold.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-_.~", c)) {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

void StoreFile::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoreFile::StoreFile(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

// close_v2 waits for the statements, which are finalized after this body runs.
StoreFile::~StoreFile() {
    sqlite3_close_v2(db_);
}

std::unique_ptr<StoreFile> StoreFile::Connect(const std::string& path, bool mayWrite,
                                              bool immutable, Failure& failure, int waitMs) {
    int flags = mayWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    std::string name = immutable ? ImmutableUri(path) : path;
    if (immutable) flags |= SQLITE_OPEN_URI;
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    std::unique_ptr<StoreFile> file(new StoreFile(db, path));
    if (code != SQLITE_OK) {
        file->Note(code);
        file->Fail(failure, "cannot open it");
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, waitMs);
    // Closing checkpoints the write-ahead log into the file, which would change a
    // file that is damaged or not ours to write; so only once the file proves good.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return file;
}

std::unique_ptr<StoreFile> StoreFile::Open(const std::string& path, bool mayWrite,
                                           std::map<std::string, int>& values, Failure& failure,
                                           int waitMs) {
    std::unique_ptr<StoreFile> file = OpenToWrite(path, mayWrite, values, failure, waitMs);
    if (file) file->WaitWhenBusy(0);
    // Out of reach for writing, say on a full disk, the player's values may still be read;
    // a file another program is writing is not read behind its back.
    if (!file && failure.problem == Problem::Unavailable && !failure.busy) {
        Failure read;
        std::map<std::string, int> found;
        ReadImmutable(path, found, read);
        if (read.problem == Problem::ReadOnly) values = std::move(found);
    }
    return file;
}

void StoreFile::ReadImmutable(const std::string& path, std::map<std::string, int>& values,
                              Failure& failure) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    std::string why = failure.reason;
    std::unique_ptr<StoreFile> file = Connect(path, false, true, failure, 0);
    if (file) file->ReadWithoutWriting(values, failure, why);
}

std::unique_ptr<StoreFile> StoreFile::OpenToWrite(const std::string& path, bool mayWrite,
                                                  std::map<std::string, int>& values,
                                                  Failure& failure, int waitMs) {
    namespace fs = std::filesystem;
    std::error_code error;
    bool exists = fs::exists(path, error);
    if (exists && !fs::is_regular_file(path, error)) {
        failure = {"it is no file", Problem::Damaged};
        return nullptr;
    }
    std::string readOnly;
    if (!mayWrite)
        readOnly = "its folder takes no new files";
    else if (!IsWritable(path))
        readOnly = "it is read-only";
    else
        readOnly = MakeLeftoversWritable(path);
    if (!readOnly.empty() && !exists) {
        failure = {"it is missing and " + readOnly, Problem::Unavailable};
        return nullptr;
    }
    std::unique_ptr<StoreFile> file = Connect(path, readOnly.empty(), false, failure, waitMs);
    if (!file) return nullptr;
    // SQLite quietly falls back to read-only when the file is not writable.
    if (readOnly.empty() && sqlite3_db_readonly(file->db_, "main") == 1)
        readOnly = "it cannot be written";
    if (!readOnly.empty()) {
        file->ReadWithoutWriting(values, failure, readOnly);
        // A file in write-ahead-log mode needs an index file beside it to be read, which a
        // folder that takes no new files can't hold.
        if (failure.problem == Problem::Unavailable && !failure.busy) {
            failure.reason = readOnly;
            ReadImmutable(path, values, failure);
        }
        return nullptr;
    }
    std::map<std::string, int> stored;
    if (!file->Check(failure)) return nullptr;
    Layout layout = file->ReadLayout();
    if (layout == Layout::Newer) {
        file->ReadWithoutWriting(values, failure, "");
        return nullptr;
    }
    if (!file->UseSchema(layout, failure) || !file->Prepare(failure) ||
        !file->ReadAll(stored, failure)) {
        return nullptr;
    }
    sqlite3_db_config(file->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    values = std::move(stored);
    return file;
}

void StoreFile::ReadWithoutWriting(std::map<std::string, int>& values, Failure& failure,
                                   const std::string& why) {
    if (!Check(failure)) return;
    Layout layout = ReadLayout();
    if (layout == Layout::Unreadable) {
        Fail(failure, "cannot read its tables");
        return;
    }
    if (layout == Layout::Foreign) {
        failure = {"it holds other tables than the store's", Problem::Damaged};
        return;
    }
    failure = {why, Problem::ReadOnly};
    if (layout == Layout::Newer) {
        failure.reason = "its format version " + std::to_string(version_) +
                         " is newer than this game's (" + std::to_string(kFormatVersion) + ")";
    }
    // A newer format may have another table; then there is nothing this game can read.
    std::map<std::string, int> stored;
    Failure unread;
    if (layout != Layout::Empty && Ready(selectAll_, kSelectAllSql) && !ReadAll(stored, unread))
        stored.clear();
    values = std::move(stored);
}

bool StoreFile::Check(Failure& failure) {
    std::vector<std::string> problems;
    if (!Rows("PRAGMA integrity_check", problems)) return Fail(failure, "cannot read it");
    if (problems != std::vector<std::string>{"ok"}) {
        failure = {"it fails the database check: " + (problems.empty() ? "" : problems[0]),
                   Problem::Damaged};
        return false;
    }
    return true;
}

StoreFile::Layout StoreFile::ReadLayout() {
    std::vector<std::string> tables;
    std::vector<std::string> version;
    if (!Rows("SELECT sql FROM sqlite_schema", tables) || !Rows("PRAGMA user_version", version)) {
        return Layout::Unreadable;
    }
    version_ = version.size() == 1 ? std::atoi(version[0].c_str()) : 0;
    if (tables.empty() && version == std::vector<std::string>{"0"}) return Layout::Empty;
    if (version_ > kFormatVersion) return Layout::Newer;
    bool ours = tables == std::vector<std::string>{kTableSql} &&
                version == std::vector<std::string>{std::to_string(kFormatVersion)};
    return ours ? Layout::Store : Layout::Foreign;
}

// The layout is looked at before anything is changed, so a file that is not ours is
// moved aside exactly as it was found.
bool StoreFile::UseSchema(Layout layout, Failure& failure) {
    if (layout == Layout::Unreadable) return Fail(failure, "cannot read its tables");
    if (layout == Layout::Foreign) {
        failure = {"it holds other tables than the store's", Problem::Damaged};
        return false;
    }
    // Every commit is synced to disk before SetInt returns: the game writes a few
    // keys per level, so one fsync each costs nothing, while NORMAL would let the
    // last commits vanish on a power cut. Where WAL is unavailable SQLite keeps its
    // rollback journal, which is just as durable with FULL.
    std::vector<std::string> ignored;
    if (!Rows("PRAGMA journal_mode=WAL", ignored) || !Exec("PRAGMA synchronous=FULL")) {
        return Fail(failure, "cannot set it up");
    }
    return layout == Layout::Store || CreateTable(failure);
}

// Looked at again under the write lock: a second copy of the game starting at
// the same moment may have created the table meanwhile.
bool StoreFile::CreateTable(Failure& failure) {
    if (!Exec("BEGIN IMMEDIATE")) return Fail(failure, "cannot lock it");
    Layout layout = ReadLayout();
    bool ready = layout == Layout::Store ||
                 (layout == Layout::Empty && Exec(kTableSql) &&
                  Exec(("PRAGMA user_version=" + std::to_string(kFormatVersion)).c_str()));
    if (ready && Exec("COMMIT")) return true;
    RollBack();
    return Fail(failure, "cannot create its table");
}

// Only the read is made at the start: the statements that write are made at the first
// save, so a start that only reads never builds them.
bool StoreFile::Prepare(Failure& failure) {
    if (!Ready(selectAll_, kSelectAllSql)) return Fail(failure, "cannot prepare its statements");
    return true;
}

bool StoreFile::Ready(Statement& statement, const char* sql) {
    if (statement) return true;
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(raw);
        return Note(code);
    }
    statement.reset(raw);
    return true;
}

bool StoreFile::ReadAll(std::map<std::string, int>& values, Failure& failure, bool quiet) {
    sqlite3_stmt* select = selectAll_.get();
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        sqlite3_int64 value = sqlite3_column_int64(select, 1);
        bool isInt = sqlite3_column_type(select, 1) == SQLITE_INTEGER &&
                     value >= std::numeric_limits<int>::min() &&
                     value <= std::numeric_limits<int>::max();
        if (isInt) {
            values[key] = static_cast<int>(value);
        } else if (!quiet) {
            LogError("store: \"" + path_ + "\": key \"" + key +
                     "\" holds no 32-bit integer; it reads as missing");
        }
    }
    sqlite3_reset(select);
    if (!Note(code == SQLITE_DONE ? SQLITE_OK : code))
        return Fail(failure, "cannot read its values");
    return true;
}

bool StoreFile::Put(const std::string& key, int value) {
    return Ready(upsert_, kUpsertSql) && BindKey(upsert_.get(), key) &&
           Note(sqlite3_bind_int(upsert_.get(), 2, value)) && Step(upsert_.get());
}

bool StoreFile::Remove(const std::string& key) {
    return Ready(deleteOne_, kDeleteOneSql) && BindKey(deleteOne_.get(), key) &&
           Step(deleteOne_.get());
}

bool StoreFile::Save(const Decide& decide, std::map<std::string, int>& saved) {
    Failure unread;
    std::map<std::string, int> found;
    bool written = Exec("BEGIN IMMEDIATE") && ReadAll(found, unread, true);
    std::map<std::string, int> wanted;
    if (written) wanted = decide(found);
    for (auto it = found.begin(); written && it != found.end(); ++it)
        if (!wanted.count(it->first)) written = Remove(it->first);
    for (auto it = wanted.begin(); written && it != wanted.end(); ++it) {
        auto there = found.find(it->first);
        if (there == found.end() || there->second != it->second)
            written = Put(it->first, it->second);
    }
    if (written && Exec("COMMIT")) {
        saved = std::move(wanted);
        return true;
    }
    RollBack();
    return false;
}

void StoreFile::WaitWhenBusy(int ms) {
    sqlite3_busy_timeout(db_, ms);
}

bool StoreFile::LastWasBusy() const {
    return IsBusy(lastCode_);
}

std::string StoreFile::LastError() const {
    return lastError_;
}

bool StoreFile::HasMoved() const {
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) {
        return false;
    }
    return moved != 0;
}

bool StoreFile::Exec(const char* sql) {
    return Note(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

// Keeps the failure that caused the roll-back, not the roll-back's own result.
void StoreFile::RollBack() {
    int code = lastCode_;
    std::string error = lastError_;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    lastCode_ = code;
    lastError_ = error;
}

int StoreFile::SyncLevel() {
    std::vector<std::string> rows;
    if (!Rows("PRAGMA synchronous", rows) || rows.size() != 1) return -1;
    return std::atoi(rows[0].c_str());
}

bool StoreFile::Rows(const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) return Note(code);
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return Note(code == SQLITE_DONE ? SQLITE_OK : code);
}

// The key is bound, never spliced into the SQL, so any text is stored as it is.
bool StoreFile::BindKey(sqlite3_stmt* statement, const std::string& key) {
    if (key.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return Note(SQLITE_TOOBIG);
    }
    return Note(
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
}

bool StoreFile::Step(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    bool done = Note(code == SQLITE_DONE ? SQLITE_OK : code);
    sqlite3_reset(statement);
    // The key was bound without a copy; drop it before the caller's string goes.
    sqlite3_clear_bindings(statement);
    return done;
}

bool StoreFile::Note(int code) {
    if (code == SQLITE_OK) return true;
    lastCode_ = code;
    // The connection's own message has the details, when it is about this failure.
    bool aboutThis = db_ && sqlite3_errcode(db_) == (code & 0xff);
    lastError_ = aboutThis ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return false;
}

bool StoreFile::Fail(Failure& failure, const std::string& what) {
    failure.reason = what + ": " + lastError_;
    failure.problem = IsDamage(lastCode_) ? Problem::Damaged : Problem::Unavailable;
    failure.busy = IsBusy(lastCode_);
    return false;
}

}  // namespace engine
