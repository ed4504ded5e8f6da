#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <cstdlib>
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

// Long enough to outwait a second copy of the game committing a value, short
// enough that a stuck lock costs a visible hitch rather than a frozen game.
constexpr int kBusyTimeoutMs = 1000;

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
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

std::unique_ptr<StoreFile> StoreFile::Open(const std::string& path,
                                           std::map<std::string, int>& values, Failure& failure) {
    sqlite3* db = nullptr;
    int code =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<StoreFile> file(new StoreFile(db, path));
    if (code != SQLITE_OK) {
        file->Note(code);
        file->Fail(failure, "cannot open it");
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Closing checkpoints the write-ahead log into the file, which would change a
    // damaged file before it is moved aside; so only once the file proves good.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::map<std::string, int> stored;
    if (!file->Check(failure) || !file->UseSchema(failure) || !file->Prepare(failure) ||
        !file->ReadAll(stored, failure)) {
        return nullptr;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    values = std::move(stored);
    return file;
}

bool StoreFile::Check(Failure& failure) {
    // SQLite quietly falls back to read-only when the file is not writable.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        failure.reason = "it cannot be written";
        return false;
    }
    std::vector<std::string> problems;
    if (!Rows("PRAGMA quick_check", problems)) return Fail(failure, "cannot read it");
    if (problems != std::vector<std::string>{"ok"}) {
        failure.reason = "it fails the database check: " + (problems.empty() ? "" : problems[0]);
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
    if (tables.empty() && version == std::vector<std::string>{"0"}) return Layout::Empty;
    bool ours = tables == std::vector<std::string>{kTableSql} &&
                version == std::vector<std::string>{std::to_string(kFormatVersion)};
    return ours ? Layout::Store : Layout::Foreign;
}

bool StoreFile::UseSchema(Failure& failure) {
    // Looked at before anything is changed, so a file that is not ours is moved
    // aside exactly as it was found.
    Layout layout = ReadLayout();
    if (layout == Layout::Unreadable) return Fail(failure, "cannot read its tables");
    if (layout == Layout::Foreign) {
        failure.reason = "it holds other tables than the store's";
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

bool StoreFile::Prepare(Failure& failure) {
    struct Wanted {
        Statement* statement;
        const char* sql;
    };
    const Wanted wanted[] = {
        {&selectAll_, "SELECT key, value FROM prefs"},
        {&upsert_,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&deleteOne_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const Wanted& w : wanted) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_, w.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(raw);
            return Fail(failure, "cannot prepare its statements");
        }
        w.statement->reset(raw);
    }
    return true;
}

bool StoreFile::ReadAll(std::map<std::string, int>& values, Failure& failure) {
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
        } else {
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
    return BindKey(upsert_.get(), key) && Note(sqlite3_bind_int(upsert_.get(), 2, value)) &&
           Step(upsert_.get());
}

bool StoreFile::Remove(const std::string& key) {
    return BindKey(deleteOne_.get(), key) && Step(deleteOne_.get());
}

bool StoreFile::ReplaceAll(const std::map<std::string, int>& values) {
    bool written = Exec("BEGIN IMMEDIATE") && Step(deleteAll_.get());
    for (auto it = values.begin(); written && it != values.end(); ++it) {
        written = Put(it->first, it->second);
    }
    if (written && Exec("COMMIT")) return true;
    RollBack();
    return false;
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
    failure.busy = IsBusy(lastCode_);
    return false;
}

}  // namespace engine
