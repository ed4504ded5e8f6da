/*
 * Tests the Store that keeps integers under string keys in an SQLite file, mostly by closing it
 * and reading back with a second Store what reached the disk. StoreTest gives each test a fresh
 * folder, and RunSql, ReadBytes and WriteBytes reach the file behind the store's back. Later tests
 * damage, lock or protect the file or fill the disk, and check that values stay usable in memory,
 * that the reason is logged and that a file within reach again gets the changes. Work that kills
 * its process or alters its limits, user or mounts runs through RunInChild.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFile.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::Store;

namespace {

using Values = std::vector<std::pair<std::string, int>>;

// A missing file and a folder both read as "", so the damage tests can compare a log that does not
// exist or a folder without a special case.
std::string ReadBytes(const fs::path& path) {
    if (!fs::is_regular_file(path)) return "";
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file on return.
// Earlier contents are replaced.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs sql on the file with a connection of its own, as another program would.
std::string RunSql(const fs::path& path, const std::string& sql) {
    // Opening creates a missing file, which is how the OtherProgramsDatabase case gets its file.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string result;
    // Keeps the first non-empty value of the first column. A NULL, such as group_concat over an
    // empty table, leaves the result "". Returning anything but 0 would abort the statement.
    auto keepFirst = [](void* out, int, char** columns, char**) {
        auto* text = static_cast<std::string*>(out);
        if (text->empty() && columns[0]) *text = columns[0];
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), keepFirst, &result, &error) != SQLITE_OK) {
        result = std::string("error: ") + error;
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return result;
}

// The parts must all occur in the same line; parts spread over several lines do not count.
bool AnyContains(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
    for (const std::string& line : lines) {
        bool all = true;
        for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// Runs body in a forked child and hands back what it reported (empty: all went
// well) and how the child ended. The child never returns into the test runner.
struct ChildEnd {
    std::string report;
    // The raw value from waitpid, to be read with WIFEXITED, WIFSIGNALED and the like; -1 when
    // there was no pipe.
    int status = 0;
};
ChildEnd RunInChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {"pipe failed", -1};
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        std::string report = body();
        ssize_t written = write(pipeEnds[1], report.data(), report.size());
        // _exit skips the exit handlers and buffered output that the child inherited from the test
        // runner, which would otherwise run or print twice.
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    // The parent must close its copy of the write end, or read would never meet the end of the
    // pipe and the loop below would hang.
    close(pipeEnds[1]);
    ChildEnd end;
    char buffer[512];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) end.report.append(buffer, got);
    close(pipeEnds[0]);
    // Waiting comes after reading: a child with a report larger than the pipe's buffer would block
    // in write, and the parent would wait forever.
    waitpid(pid, &end.status, 0);
    return end;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "onet-store-XXXXXX").string();
        // mkdtemp writes the real name over the X's, so pattern holds the folder's path
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tmp_ = pattern;
        // This folder does not exist yet. Store::Open makes it, and tests that plant a file first
        // create it themselves.
        dataDir_ = (tmp_ / "data").string();
        filePath_ = tmp_ / "data" / "prefs.sqlite";
    }
    void TearDown() override {
        // A folder without its write bit would keep its contents from being deleted, so the
        // owner's rights are given back first. Errors are swallowed so that cleaning up cannot
        // fail a test.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(tmp_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(tmp_, ignored);
    }

    // Lists the files moved aside, without their logs, so a database and its -wal count as one.
    // The data folder must exist, or directory_iterator throws.
    std::vector<fs::path> BrokenFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(filePath_.parent_path())) {
            std::string name = entry.path().filename().string();
            if (name.rfind("prefs.sqlite.broken-", 0) == 0 && name.find("-wal") == name.npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // A store file holding a player's progress, closed again.
    void SaveProgress() const {
        auto store = Store::Open(dataDir_);
        store->SetInt("ClassicEasyReach", 4);
        store->SetInt("ClassicEasySWAP", 3);
    }
    // In key order, as All() returns values, so the two can be compared directly.
    const Values progress_ = {{"ClassicEasyReach", 4}, {"ClassicEasySWAP", 3}};

    fs::path tmp_;
    std::string dataDir_;
    fs::path filePath_;
};

// A store gives up on an unreachable file for at least this long before trying again.
void WaitToTryAgain() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
}

// Counts lines, not occurrences, for tests that allow exactly one error line about a file.
size_t CountContaining(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; }));
}

TEST_F(StoreTest, ValuesSurviveCloseAndReopen) {
    std::string nested = (tmp_ / "a" / "b" / "c").string();
    {
        // None of the three nested folders exists yet; opening the store creates them all.
        auto store = Store::Open(nested);
        EXPECT_FALSE(store->InMemory());
        EXPECT_EQ(store->FilePath(), (fs::path(nested) / "prefs.sqlite").string());
        store->SetInt("ClassicEasyReach", 1);
        store->SetInt("ClassicEasyReach", 4);  // the last write wins
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetInt("zero", 0);
        store->SetInt("minus", -1);
    }
    auto reopened = Store::Open(nested);
    // All() sorts by key, byte by byte, so the capital C comes before the lower-case names.
    Values expected = {
        {"ClassicEasyReach", 4}, {"max", INT_MAX}, {"min", INT_MIN}, {"minus", -1}, {"zero", 0}};
    EXPECT_EQ(reopened->All(), expected);
    EXPECT_EQ(reopened->GetInt("min", 5), INT_MIN);
}

TEST_F(StoreTest, FileUsesWriteAheadLog) {
    auto store = Store::Open(dataDir_);
    store->SetInt("k", 1);
    // SQLite records write-ahead mode in the file itself, so a second connection reports what the
    // store chose.
    EXPECT_EQ(RunSql(filePath_, "PRAGMA journal_mode"), "wal");
}

TEST_F(StoreTest, EverySavedChangeIsAnnouncedOnceItIsInTheFile) {
    auto store = Store::Open(dataDir_);
    // What another program reading the file sees at each announcement.
    std::vector<std::string> seen;
    // The callback reads through a connection of its own, which sees committed data alone. An
    // announcement made before the commit would show the previous keys, for example "" instead of
    // "a" after the first write.
    store->OnSaved(
        [&] { seen.push_back(RunSql(filePath_, "SELECT group_concat(key) FROM prefs")); });
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    store->DeleteAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a,b", "b", ""}));

    int inMemory = 0;
    auto memory = Store::OpenInMemory();
    memory->OnSaved([&] { ++inMemory; });
    memory->SetInt("a", 1);
    // A store without a file saves nothing, so it has nothing to announce.
    EXPECT_EQ(inMemory, 0);
}

TEST_F(StoreTest, MissingKeyReadsDefaultAndDeletedKeyStaysGone) {
    {
        auto store = Store::Open(dataDir_);
        EXPECT_EQ(store->GetInt("nothing", 7), 7);
        EXPECT_FALSE(store->HasKey("nothing"));
        store->SetInt("kept", 1);
        store->SetInt("dropped", 2);
        store->DeleteKey("dropped");
        // Deleting a key that does not exist is allowed and changes nothing.
        store->DeleteKey("never there");
        EXPECT_FALSE(store->HasKey("dropped"));
        EXPECT_EQ(store->GetInt("dropped", -3), -3);
    }
    auto reopened = Store::Open(dataDir_);
    EXPECT_EQ(reopened->All(), (Values{{"kept", 1}}));
}

TEST_F(StoreTest, DeleteAllClearsTheFileAndTheStoreGoesOn) {
    {
        auto store = Store::Open(dataDir_);
        store->SetInt("ModeAReach", 3);
        store->SetInt("ModeBHINT", 2);
        store->DeleteAll();
        EXPECT_TRUE(store->All().empty());
        EXPECT_EQ(store->GetInt("ModeAReach", 1), 1);
    }
    {
        auto reopened = Store::Open(dataDir_);
        EXPECT_TRUE(reopened->All().empty());
        // Clearing must leave a usable table behind: this write has to survive another reopening.
        reopened->SetInt("ModeBSWAP", 5);
    }
    EXPECT_EQ(Store::Open(dataDir_)->All(), (Values{{"ModeBSWAP", 5}}));
}

TEST_F(StoreTest, KeysAreStoredLiterally) {
    // Quotes, SQL text and wildcards must be plain data. "a\0b" is built with its length and has
    // to stay apart from "a"; a key cut at its first zero byte would make the two overwrite each
    // other.
    const Values cases = {
        {"", 1},
        {"'", 2},
        {"it's", 3},
        {"\"quoted\"", 4},
        {"x'); DROP TABLE prefs; --", 5},
        {"key = ?1 OR 1=1", 6},
        {"%_*", 7},
        {std::string("a\0b", 3), 8},
        {"a", 9},
        {"Arcade TimeChallengeReach", 10},
        {"\xC3\x84rger \xF0\x9F\x8E\xAE", 11},
    };
    {
        auto store = Store::Open(dataDir_);
        for (const auto& [key, value] : cases) store->SetInt(key, value);
        store->DeleteKey("%");  // a pattern must not match anything
        store->DeleteKey("' OR '1'='1");
    }
    auto reopened = Store::Open(dataDir_);
    Values expected = cases;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reopened->All(), expected);
}

TEST_F(StoreTest, ValueWrittenRightBeforeAKillIsThereOnReopen) {
    std::string dataDir = dataDir_;
    ChildEnd end = RunInChild([&] {
        auto store = Store::Open(dataDir);
        for (int level = 1; level <= 20; ++level) store->SetInt("ClassicHardReach", level);
        // SIGKILL runs no destructor, so the store gets no chance to save on closing. All 20
        // writes must have been committed by SetInt itself.
        raise(SIGKILL);
        return std::string("not killed");
    });
    ASSERT_TRUE(WIFSIGNALED(end.status)) << end.report;
    ASSERT_EQ(WTERMSIG(end.status), SIGKILL);
    EXPECT_EQ(Store::Open(dataDir_)->GetInt("ClassicHardReach", 0), 20);
}

// Ways a file named prefs.sqlite can be something else than a store.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// Builds a store with 300 extra rows and spoils every seventh byte from offset 4104 on. SQLite's
// 100-byte header at the start stays whole, so the file still looks like a database and the damage
// shows further in.
std::string Corrupted(const fs::path& path) {
    Store::Open(path.parent_path().string());
    RunSql(path,
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
           "INSERT INTO prefs SELECT 'key number ' || i, i FROM n");
    std::string bytes = ReadBytes(path);
    for (size_t i = 4096 + 8; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

// A game killed mid-play leaves its write-ahead log beside the file; the log
// holds the latest values, so it stays with the damaged file.
void GarbageBesideALiveLog(const fs::path& path) {
    RunInChild([&] {
        // This store closes properly and leaves 1 in the main file. The next one is killed, so its
        // 2 stays in the log without being copied over.
        Store::Open(path.parent_path().string())->SetInt("ghost", 1);
        auto store = Store::Open(path.parent_path().string());
        store->SetInt("ghost", 2);
        raise(SIGKILL);
        return std::string();
    });
    WriteBytes(path, std::string(4096, 'g'));
}

// gtest finds this by argument type and prints the name in its messages instead of the struct's
// raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// OtherProgramsDatabase is a sound SQLite file without the prefs table, so being readable as
// SQLite is not enough to be kept. The folder shows that moving aside must work for more than
// regular files.
const Damage kDamages[] = {
    {"Garbage",
     [](const fs::path& path) {
         WriteBytes(path, "this is no database\n" + std::string(900, 'x'));
     }},
    {"OtherProgramsDatabase",
     [](const fs::path& path) { RunSql(path, "CREATE TABLE scores(name TEXT, points REAL)"); }},
    {"CorruptedPages", [](const fs::path& path) { WriteBytes(path, Corrupted(path)); }},
    {"GarbageBesideALiveLog", GarbageBesideALiveLog},
    {"Folder", [](const fs::path& path) { fs::create_directory(path); }},
};

// StoreTest is a plain fixture, so the parameter comes in through WithParamInterface.
class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreStarts) {
    fs::create_directories(dataDir_);
    GetParam().make(filePath_);
    // Both files are read before the store opens them, since afterwards they have been moved and
    // could no longer show a change.
    std::string damagedBytes = ReadBytes(filePath_);
    fs::path log = filePath_.string() + "-wal";
    std::string logBytes = ReadBytes(log);
    LogCapture capture;
    {
        auto store = Store::Open(dataDir_);
        EXPECT_FALSE(store->InMemory());
        EXPECT_TRUE(store->All().empty());
        store->SetInt("fresh", 1);
    }
    std::vector<fs::path> broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_TRUE(std::regex_match(broken[0].filename().string(),
                                 std::regex(R"(prefs\.sqlite\.broken-\d{8}-\d{6})")));
    // Compared inside EXPECT_TRUE so that a failure prints the message and not pages of binary
    // data.
    EXPECT_TRUE(ReadBytes(broken[0]) == damagedBytes) << "the damaged file was changed";
    EXPECT_TRUE(ReadBytes(broken[0].string() + "-wal") == logBytes)
        << "the damaged file's log was not kept beside it";
    // One error line must name both the old path and the new one, so a player can find the file
    // again.
    EXPECT_TRUE(AnyContains(capture.Errors(), {filePath_.string(), broken[0].string()}))
        << ::testing::PrintToString(capture.Errors());
    EXPECT_EQ(Store::Open(dataDir_)->All(), (Values{{"fresh", 1}}));
}

// gtest accepts letters, digits and underscores in these names, so a new Damage needs a name
// without spaces.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, SecondDamageInTheSameSecondKeepsTheFirstBrokenFile) {
    fs::create_directories(dataDir_);
    WriteBytes(filePath_, std::string(600, 'a'));
    // Both openings normally fall within one second and so get the same time stamp. The second
    // file needs a different name, or it would replace the first.
    Store::Open(dataDir_);
    WriteBytes(filePath_, std::string(600, 'b'));
    Store::Open(dataDir_);
    std::vector<std::string> contents;
    for (const fs::path& path : BrokenFiles()) contents.push_back(ReadBytes(path));
    // A directory is listed in no fixed order, so the contents are sorted before comparing.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(600, 'a'), std::string(600, 'b')}));
}

// A healthy file that is only busy must not be taken for a damaged one.
TEST_F(StoreTest, FileHeldExclusivelyByAnotherProgramIsLeftAlone) {
    Store::Open(dataDir_)->SetInt("mine", 1);
    sqlite3* other = nullptr;
    sqlite3_open(filePath_.c_str(), &other);
    // In write-ahead mode BEGIN EXCLUSIVE alone still lets other connections read; the exclusive
    // locking mode is what shuts them out.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    LogCapture capture;
    auto store = Store::Open(dataDir_);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The lock is gone by now, but nothing was written since, so the store has not tried the file
    // again.
    EXPECT_TRUE(store->InMemory());
    EXPECT_TRUE(BrokenFiles().empty());
    EXPECT_TRUE(AnyContains(capture.Errors(), {filePath_.string(), "in use"}));
    store.reset();
    EXPECT_EQ(Store::Open(dataDir_)->GetInt("mine", 0), 1);
}

TEST_F(StoreTest, StoredValueThatIsNoIntegerReadsAsMissing) {
    Store::Open(dataDir_)->SetInt("good", 1);
    // 8589934592 is 2 to the 33rd and does not fit an int; cut to 32 bits it would read as 0.
    // Neither row may be turned into a number, and neither may cost the player the good one.
    RunSql(filePath_,
           "INSERT INTO prefs VALUES('huge', 8589934592);"
           "INSERT INTO prefs VALUES('text', 'seven')");
    LogCapture capture;
    auto store = Store::Open(dataDir_);
    EXPECT_EQ(store->All(), (Values{{"good", 1}}));
    EXPECT_TRUE(AnyContains(capture.Errors(), {filePath_.string(), "\"huge\""}));
    EXPECT_TRUE(AnyContains(capture.Errors(), {filePath_.string(), "\"text\""}));
}

// A data folder the store cannot write into, whoever runs the tests: a root
// user writes through any mode bits, but not through a regular file.
struct UnwritableFolder {
    const char* name;
    // True when the obstacle also stops root; the other cases are skipped for root.
    bool blocksRoot;
    std::function<std::string(const fs::path& tmp)> make;
};

void PrintTo(const UnwritableFolder& folder, std::ostream* out) {
    *out << folder.name;
}

const UnwritableFolder kUnwritableFolders[] = {
    {"BelowARegularFile", true,
     [](const fs::path& tmp) {
         // No folder can be made below a regular file, whatever rights the user has.
         WriteBytes(tmp / "afile", "x");
         return (tmp / "afile" / "sub").string();
     }},
    {"ReadOnlyFolder", false,
     [](const fs::path& tmp) {
         fs::create_directory(tmp / "locked");
         // 0500 lets the owner list and enter the folder but create nothing in it.
         fs::permissions(tmp / "locked", fs::perms(0500));
         return (tmp / "locked").string();
     }},
};

class UnwritableFolderTest : public StoreTest,
                             public ::testing::WithParamInterface<UnwritableFolder> {};

TEST_P(UnwritableFolderTest, StoreRunsInMemory) {
    if (!GetParam().blocksRoot && geteuid() == 0) GTEST_SKIP() << "mode bits do not stop root";
    std::string dataDir = GetParam().make(tmp_);
    LogCapture capture;
    auto store = Store::Open(dataDir);
    EXPECT_TRUE(store->InMemory());
    // An empty path is how a store in memory says it has no file.
    EXPECT_EQ(store->FilePath(), "");
    EXPECT_TRUE(AnyContains(capture.Errors(), {dataDir}))
        << ::testing::PrintToString(capture.Errors());
    store->SetInt("k", 3);
    EXPECT_EQ(store->GetInt("k", 0), 3);
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "prefs.sqlite"));
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableFolderTest, ::testing::ValuesIn(kUnwritableFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// A full disk, played by a file-size limit in a child process so the limit
// cannot leak into the other tests.
TEST_F(StoreTest, FailedWriteIsLoggedKeptInMemoryAndSavedOnceTheDiskHasRoom) {
    std::string dataDir = dataDir_;
    fs::path wal = filePath_.string() + "-wal";
    ChildEnd end = RunInChild([&]() -> std::string {
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error, as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        auto store = Store::Open(dataDir);
        store->SetInt("before", 1);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        rlimit full = normal;
        // The limit is the log's present size, so the log cannot grow by another commit while what
        // it holds stays in place.
        full.rlim_cur = fs::file_size(wal);
        setrlimit(RLIMIT_FSIZE, &full);
        LogCapture capture;
        store->SetInt("during", 2);
        store->DeleteKey("before");
        if (store->GetInt("during", 0) != 2 || store->HasKey("before")) return "lost in memory";
        if (!AnyContains(capture.Errors(), {"\"during\"", store->FilePath()})) {
            return "no error line for the failed write";
        }
        setrlimit(RLIMIT_FSIZE, &normal);
        // Clears the errors of the failed writes, so the check below sees those of the next write
        // alone.
        capture.TakeErrors();
        store->SetInt("after", 3);
        if (!capture.Errors().empty()) return "write with room failed: " + capture.Errors()[0];
        return "";
    });
    ASSERT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.status;
    EXPECT_EQ(end.report, "");
    // The one write that succeeded carried the earlier failures with it: "during" is saved and
    // "before" is deleted although neither change reached the file at the time.
    EXPECT_EQ(Store::Open(dataDir_)->All(), (Values{{"after", 3}, {"during", 2}}));
}

TEST_F(StoreTest, FileRemovedWhileOpenIsWrittenAnew) {
    auto store = Store::Open(dataDir_);
    store->SetInt("a", 1);
    // The log and its index go too, so "a" can come back only from the store's memory. An open
    // handle keeps working on a removed file, so without a check for the missing file "b" would be
    // written where nobody can find it.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(filePath_.string() + suffix);
    LogCapture capture;
    store->SetInt("b", 2);
    EXPECT_TRUE(AnyContains(capture.Errors(), {filePath_.string(), "removed"}));
    EXPECT_FALSE(store->InMemory());
    store.reset();
    EXPECT_EQ(Store::Open(dataDir_)->All(), (Values{{"a", 1}, {"b", 2}}));
}

// Good files the game may read but must not write: read and used, changes kept in
// memory with one error line, and the file left byte for byte as it was.
struct KeptFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
    // A word the error line must contain, so the player learns why nothing is saved.
    const char* says;
    bool readable;  // its values can be read
};

void PrintTo(const KeptFile& kept, std::ostream* out) {
    *out << kept.name;
}

// user_version is a number SQLite keeps in the file for its program; 2, 3 and 9 all count as newer
// here. The last case has no prefs table, so nothing can be read, yet its version keeps it from
// being moved aside as damaged.
const KeptFile kKeptFiles[] = {
    {"ReadOnlyFile", [](const fs::path& file) { fs::permissions(file, fs::perms(0444)); },
     "read-only", true},
    {"NewerFormat", [](const fs::path& file) { RunSql(file, "PRAGMA user_version=9"); }, "newer",
     true},
    {"NewerFormatWithMoreTables",
     [](const fs::path& file) {
         RunSql(file, "CREATE TABLE achievements(name TEXT); PRAGMA user_version=2");
     },
     "newer", true},
    {"NewerFormatWithAnotherTable",
     [](const fs::path& file) {
         RunSql(file, "ALTER TABLE prefs RENAME TO settings; PRAGMA user_version=3");
     },
     "newer", false},
};

class KeptFileTest : public StoreTest, public ::testing::WithParamInterface<KeptFile> {};

TEST_P(KeptFileTest, IsReadAndLeftAsItWas) {
    SaveProgress();
    // The file is altered after SaveProgress has closed it, and its bytes are taken after that, so
    // they are the state the store must preserve.
    GetParam().make(filePath_);
    const std::string bytes = ReadBytes(filePath_);
    LogCapture capture;
    {
        auto store = Store::Open(dataDir_);
        EXPECT_EQ(store->All(), GetParam().readable ? progress_ : Values{});
        store->SetInt("ClassicEasyReach", 5);
        store->DeleteKey("ClassicEasySWAP");
        // This must also empty what was read from the file, so the one key written after it is all
        // that remains.
        store->DeleteAll();
        store->SetInt("ClassicEasyHINT", 1);
        EXPECT_EQ(store->All(), (Values{{"ClassicEasyHINT", 1}})) << "changes live on in memory";
    }
    // Four changes were made but one line is allowed: the store reports its reason once, not at
    // every write.
    EXPECT_EQ(CountContaining(capture.Errors(), filePath_.string()), 1u)
        << ::testing::PrintToString(capture.Errors());
    EXPECT_TRUE(AnyContains(capture.Errors(), {filePath_.string(), GetParam().says}));
    EXPECT_TRUE(ReadBytes(filePath_) == bytes) << "the file was changed";
    EXPECT_TRUE(BrokenFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Kept, KeptFileTest, ::testing::ValuesIn(kKeptFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A player's file that the game's user may not write, in a folder it may not write
// either: the game runs as another user than the one who owns them.
TEST_F(StoreTest, FileOfAnotherUserIsReadAndLeftAsItWas) {
    if (geteuid() != 0) GTEST_SKIP() << "becoming another user needs root";
    SaveProgress();
    // mkdtemp makes a folder that its owner alone may enter. These modes let another user reach
    // and read the file but write neither it nor its folder.
    fs::permissions(tmp_, fs::perms(0755));
    fs::permissions(dataDir_, fs::perms(0755));
    fs::permissions(filePath_, fs::perms(0644));
    const std::string bytes = ReadBytes(filePath_);
    const std::string dataDir = dataDir_;
    ChildEnd end = RunInChild([&]() -> std::string {
        const uid_t nobody = 65534;
        // The group goes first, because after setuid the process may no longer change it.
        if (setgid(nobody) != 0 || setuid(nobody) != 0) return "cannot become another user";
        LogCapture capture;
        auto store = Store::Open(dataDir);
        if (store->All() != progress_)
            return "not read: " + ::testing::PrintToString(capture.Errors());
        store->SetInt("ClassicEasyReach", 5);
        if (store->GetInt("ClassicEasyReach", 0) != 5) return "lost in memory";
        // Opening and writing together may log one line. It is matched by the folder, which a
        // message about the file contains as well.
        if (CountContaining(capture.Errors(), dataDir) != 1)
            return ::testing::PrintToString(capture.Errors());
        return "";
    });
    ASSERT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.status;
    EXPECT_EQ(end.report, "");
    EXPECT_TRUE(ReadBytes(filePath_) == bytes) << "the file was changed";
    EXPECT_TRUE(BrokenFiles().empty());
}

// Another copy of the game holds the file's lock when this one starts and lets go later.
TEST_F(StoreTest, FileLockedAtStartIsUsedOnceReleasedWithWhatWasWrittenMeanwhile) {
    SaveProgress();
    // One pipe tells this process that the lock is held, the other tells the holder to let go, so
    // neither step depends on timing.
    int toHolder[2], fromHolder[2];
    ASSERT_EQ(pipe(toHolder), 0);
    ASSERT_EQ(pipe(fromHolder), 0);
    // The holder is a process of its own because file locks belong to a process and fall when it
    // closes any handle on the file; ReadBytes below would otherwise release the lock. RunInChild
    // does not serve here, as it waits for the child to end.
    pid_t holder = fork();
    if (holder == 0) {
        sqlite3* other = nullptr;
        sqlite3_open(filePath_.c_str(), &other);
        char held = sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                                 nullptr, nullptr) == SQLITE_OK
                        ? 'y'
                        : 'n';
        char release = 0;
        // The read blocks until the parent writes its byte, and the lock stays held that long.
        if (write(fromHolder[1], &held, 1) != 1 || read(toHolder[0], &release, 1) != 1) _exit(1);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        _exit(0);
    }
    char held = 0;
    // Without waiting for this byte the store might open the file before it is locked.
    ASSERT_EQ(read(fromHolder[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    const std::string bytes = ReadBytes(filePath_);
    LogCapture capture;
    auto store = Store::Open(dataDir_);
    EXPECT_TRUE(store->InMemory());
    EXPECT_TRUE(AnyContains(capture.Errors(), {filePath_.string(), "in use"}));
    store->SetInt("ClassicEasySWAP", 7);
    store->SetInt("ClassicEasyHINT", 2);
    // Both writes come right after the failed opening, within the time in which the store leaves
    // the file alone.
    EXPECT_TRUE(store->InMemory()) << "tried again too soon";
    EXPECT_TRUE(ReadBytes(filePath_) == bytes);

    char release = 'r';
    ASSERT_EQ(write(toHolder[1], &release, 1), 1);
    int status = 0;
    // Once the holder has ended its lock is certainly gone, so the next attempt cannot meet it.
    waitpid(holder, &status, 0);
    WaitToTryAgain();
    // Time alone changes nothing: it is a write after the wait that makes the store try the file
    // again.
    store->SetInt("ClassicEasyHINT", 3);
    EXPECT_FALSE(store->InMemory());
    // Reach 4 comes from the file, SWAP 7 replaces the file's 3, and HINT is the last value
    // written, 3 after 2.
    const Values merged = {{"ClassicEasyHINT", 3}, {"ClassicEasyReach", 4}, {"ClassicEasySWAP", 7}};
    EXPECT_EQ(store->All(), merged) << "the file's progress under what was written meanwhile";
    store.reset();
    EXPECT_EQ(Store::Open(dataDir_)->All(), merged);
    EXPECT_TRUE(BrokenFiles().empty());
}

TEST_F(StoreTest, FolderOutOfReachAtStartIsUsedOnceItCanBe) {
    // A regular file stands where the parent folder should be, so the data folder cannot be made
    // until it is removed.
    WriteBytes(tmp_ / "later", "x");
    const std::string dataDir = (tmp_ / "later" / "data").string();
    auto store = Store::Open(dataDir);
    EXPECT_TRUE(store->InMemory());
    store->SetInt("ClassicEasyReach", 2);
    // The order of changes must be kept while there is no file: this drops the 2 written before it
    // but not the 1 written after.
    store->DeleteAll();
    store->SetInt("ClassicEasySWAP", 1);
    fs::remove(tmp_ / "later");
    WaitToTryAgain();
    store->SetInt("ClassicEasyHINT", 5);
    EXPECT_FALSE(store->InMemory());
    store.reset();
    EXPECT_EQ(Store::Open(dataDir)->All(),
              (Values{{"ClassicEasyHINT", 5}, {"ClassicEasySWAP", 1}}));
}

// A real full disk: a small memory file system, mounted where only a child process sees it.
TEST_F(StoreTest, FullDiskKeepsTheFileInPlaceAndSavesOnceThereIsRoom) {
    const fs::path disk = tmp_ / "disk";
    fs::create_directory(disk);
    const std::string dataDir = (disk / "data").string();
    const fs::path file = disk / "data" / "prefs.sqlite";
    ChildEnd end = RunInChild([&]() -> std::string {
        // The child gets its own list of mounts, and the whole tree is made private before
        // mounting, or the new file system could spread to the rest of the system. Without the
        // rights for this the test is skipped.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0)
            return "skip: cannot mount a small file system here";
        {
            auto store = Store::Open(dataDir);
            store->SetInt("ClassicEasyReach", 4);
        }
        {
            std::ofstream filler(disk / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            // Runs until a write fails, which is when the 512k are used up.
            while (filler.write(block.data(), block.size())) {
            }
        }
        const std::string bytes = ReadBytes(file);
        LogCapture capture;
        // The store is opened with the disk already full and must still read the 4 saved before.
        auto store = Store::Open(dataDir);
        store->SetInt("ClassicEasySWAP", 7);
        if (store->GetInt("ClassicEasyReach", 0) != 4 || store->GetInt("ClassicEasySWAP", 0) != 7)
            return "lost in memory";
        if (capture.Errors().empty()) return "no error line for a full disk";
        if (ReadBytes(file) != bytes) return "the file changed on a full disk";
        // An error from a full disk must not be taken for damage, or the player's good file would
        // be put aside.
        for (const auto& entry : fs::directory_iterator(disk / "data"))
            if (entry.path().filename().string().find("broken") != std::string::npos)
                return "moved aside: " + ::testing::PrintToString(capture.Errors());
        fs::remove(disk / "filler");
        WaitToTryAgain();
        // This write triggers the new attempt, which must also save the 7 that found no room.
        store->SetInt("ClassicEasyHINT", 2);
        store.reset();
        Values saved = Store::Open(dataDir)->All();
        Values want = {{"ClassicEasyHINT", 2}, {"ClassicEasyReach", 4}, {"ClassicEasySWAP", 7}};
        if (saved != want) return "saved " + ::testing::PrintToString(saved);
        return "";
    });
    // GTEST_SKIP in the child would not reach the runner, so the child asks for it with this
    // prefix in its report.
    if (end.report.rfind("skip:", 0) == 0) GTEST_SKIP() << end.report;
    ASSERT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.status;
    EXPECT_EQ(end.report, "");
}

// A write is on disk when SetInt returns: every commit is synced, not only checkpoints.
TEST_F(StoreTest, TheFileSyncsEveryCommit) {
    fs::create_directories(dataDir_);
    std::map<std::string, int> values;
    engine::StoreFile::Failure failure;
    auto file = engine::StoreFile::Open(filePath_.string(), true, values, failure);
    ASSERT_NE(file, nullptr) << failure.reason;
    // SQLite numbers FULL as 2. At 1, NORMAL, a write-ahead log is synced at checkpoints alone,
    // and a power cut could take back the latest commits.
    EXPECT_EQ(file->SyncLevel(), 2) << "synchronous=FULL";
}

TEST(StoreOf, IsTheWorldsStoreAndOneInMemoryStoreServesAWorldWithout) {
    auto mine = Store::OpenInMemory();
    engine::World world;
    // The world holds a plain pointer, and mine remains the owner.
    world.Services().store = mine.get();
    EXPECT_EQ(&engine::StoreOf(world), mine.get());
    world.Services().store = nullptr;
    Store& fallback = engine::StoreOf(world);
    EXPECT_NE(&fallback, mine.get());
    EXPECT_TRUE(fallback.InMemory());
    // The capture starts after the first fallback call, so it proves that the second call is
    // silent and returns the same store.
    LogCapture capture;
    EXPECT_EQ(&engine::StoreOf(world), &fallback);
    EXPECT_TRUE(capture.Errors().empty()) << "the fallback says so once, the first time";
}

}  // namespace
