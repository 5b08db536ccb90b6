/*
 * Holds the memory store and the SQLite store to one contract, then tests what belongs to just one
 * of them. The typed suite runs the same bodies on three setups: values go in through typed
 * setters, are read while pending, saved, and read again from a store rebuilt by Restart(). The
 * SQLite tests work on a real file in a temporary folder and reach it from several sides: other
 * stores, raw connections and a forked child. With background writing Save() only hands the
 * changes over, so a test must call WaitForWrites() or close the store before it judges the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/memory_settings_store.h"
#include "engine/sqlite_settings_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "brindlecove-settings-XXXXXX").string();
        // mkdtemp fills in the X's inside `pattern` itself, so the path is taken from that buffer
        // after the call. On failure path_ stays empty, which the destructor checks before it
        // deletes.
        path_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal here instead of throwing out of a
        // destructor.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The variant's held type picks the setter at compile time. An alternative without a branch here
// would compile and write nothing, so a new setting type needs its own line.
void Put(SettingsStore& store, const std::string& key, const SettingValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) store.SetInt(key, v);
            if constexpr (std::is_same_v<T, int64_t>) store.SetInt64(key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
        },
        value);
}

// Reads `key` under the type that `like` holds, with the store's plain defaults.
SettingValue GetLike(const SettingsStore& store, const std::string& key, const SettingValue& like) {
    // Only the type of `like` matters; its value is ignored. Each alternative needs its own
    // return, as control must not run off the end of the lambda.
    return std::visit(
        [&](const auto& v) -> SettingValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) return store.GetInt(key);
            if constexpr (std::is_same_v<T, int64_t>) return store.GetInt64(key);
            if constexpr (std::is_same_v<T, float>) return store.GetFloat(key);
            if constexpr (std::is_same_v<T, std::string>) return store.GetString(key);
        },
        like);
}

// Floats compare by bit pattern so that NaN and -0 count as kept only when kept exactly.
bool Same(const SettingValue& a, const SettingValue& b) {
    const auto* fa = std::get_if<float>(&a);
    const auto* fb = std::get_if<float>(&b);
    if (fa != nullptr && fb != nullptr) {
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);
    }
    // Variants holding different types are unequal whatever their numbers: int32 5 does not match
    // int64 5.
    return a == b;
}

// Gives text by its length, since one test value is 100,000 bytes long and another contains a NUL.
// Floats print with six decimals, so the smallest denormal shows as 0.000000.
std::string Describe(const SettingValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return "text of " + std::to_string(v.size()) + " bytes";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

struct Entry {
    std::string key;
    SettingValue value;
};

std::vector<Entry> EveryKindOfValue() {
    using I32 = std::numeric_limits<int32_t>;
    using I64 = std::numeric_limits<int64_t>;
    using F = std::numeric_limits<float>;
    // The braces and suffixes choose the variant's type, and the keys must stay distinct because
    // all entries are in the store together. The NUL text passes its length, 6 + 1 + 5 = 12;
    // without it the string would end at "before". The last key is empty on purpose: it has to
    // work like any other.
    return {
        {"int.zero", int32_t{0}},
        {"int.negative", int32_t{-7}},
        {"int.min", I32::min()},
        {"int.max", I32::max()},
        {"int64.negative", int64_t{-9'000'000'000'123}},
        {"int64.min", I64::min()},
        {"int64.max", I64::max()},
        {"float.fraction", -0.15625f},
        {"float.one", 1.0f},
        {"float.max", F::max()},
        {"float.denormal", F::denorm_min()},
        {"float.negative-zero", -0.0f},
        {"float.infinity", -F::infinity()},
        {"float.nan", F::quiet_NaN()},
        {"text.utf8", std::string("Gr\u00f6\u00dfe\t\"Barsch\"\t'\u00dc' \U0001F3A3 \\n")},
        {"text.empty", std::string()},
        {"text.nul-inside", std::string("before\0after", 12)},
        {"text.long", std::string(100'000, 'q')},
        // Keys come from outside too: none of these may reach the SQL as SQL.
        {"'; DROP TABLE settings; --", std::string("still here")},
        {"key with spaces and \"quotes\"", int32_t{5}},
        {"\u043a\u043b\u044e\u0447", int64_t{-1}},
        {"", float{2.5f}},
    };
}

// The SQLite store with its background writer, for the shared behaviour below.
struct SqliteInBackground {};

// Runs the shared behaviour on every store. Restart() drops the store and builds a new one on
// what was saved, as quitting and starting the game again would.
template <typename Store>
class SettingsStoreTest : public ::testing::Test {
  protected:
    SettingsStoreTest() { store_ = Make(); }

    // The reference dies with the store, so one taken before Restart() must not be used after it;
    // tests call store() again.
    SettingsStore& store() { return *store_; }

    void Restart() {
        if constexpr (std::is_same_v<Store, MemorySettingsStore>) {
            // The successor is built from the old store's saved values, so it must exist before
            // the assignment destroys the old one.
            auto restarted = std::make_unique<MemorySettingsStore>(
                static_cast<MemorySettingsStore&>(*store_).Restarted());
            store_ = std::move(restarted);
        } else {
            // Closing comes first: the old store finishes any background write as it closes, and
            // only then does the new one read the file. A plain `store_ = Make()` would open the
            // new store while the old one was still alive.
            store_.reset();
            store_ = Make();
        }
    }

  private:
    std::unique_ptr<SettingsStore> Make() {
        if constexpr (std::is_same_v<Store, MemorySettingsStore>) {
            return std::make_unique<MemorySettingsStore>();
        } else {
            // SqliteInBackground is just a tag compared here; both SQLite setups build the same
            // class and differ only in this mode.
            const SettingsWrites writes = std::is_same_v<Store, SqliteInBackground>
                                              ? SettingsWrites::kInBackground
                                              : SettingsWrites::kOnSave;
            auto store =
                std::make_unique<SqliteSettingsStore>(folder_.path() / "settings.db", writes);
            // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
            // has to return a store.
            EXPECT_TRUE(store->IsOpen()) << store->LastError();
            return store;
        }
    }

    // Declared before store_, so the folder exists when Make() runs and is deleted only after the
    // store has closed its file.
    TempFolder folder_;
    std::unique_ptr<SettingsStore> store_;
};

using StoreTypes = ::testing::Types<MemorySettingsStore, SqliteSettingsStore, SqliteInBackground>;
TYPED_TEST_SUITE(SettingsStoreTest, StoreTypes);

TYPED_TEST(SettingsStoreTest, EveryTypeRoundTripsBeforeAndAfterARestart) {
    const auto entries = EveryKindOfValue();
    // `this->` is required in typed tests: the fixture is a base that depends on the template
    // parameter, and its members are not found without it.
    for (const Entry& e : entries) Put(this->store(), e.key, e.value);

    // Asks for store() at each read instead of keeping a reference, so the same lambda still works
    // after Restart() has replaced the store.
    auto expectAll = [&](const char* when) {
        for (const Entry& e : entries) {
            SCOPED_TRACE(std::string(when) + ", key \"" + e.key + "\"");
            EXPECT_TRUE(this->store().HasKey(e.key));
            const SettingValue read = GetLike(this->store(), e.key, e.value);
            EXPECT_TRUE(Same(read, e.value))
                << "read " << Describe(read) << ", wrote " << Describe(e.value);
        }
    };
    expectAll("pending");
    ASSERT_TRUE(this->store().Save());
    // With background writing this may run while the rows are still on their way to the file;
    // reads must give the new values regardless.
    expectAll("saved");
    this->Restart();
    expectAll("restarted");
}

TYPED_TEST(SettingsStoreTest, MissingKeyOrAnotherTypeAnswersTheFallback) {
    const std::vector<Entry> oneOfEach = {
        {"a", int32_t{11}}, {"b", int64_t{22}}, {"c", 3.5f}, {"d", std::string("text")}};
    for (const Entry& e : oneOfEach) Put(this->store(), e.key, e.value);
    ASSERT_TRUE(this->store().Save());
    this->Restart();

    SettingsStore& s = this->store();
    // Each key is read under the types it does not hold. There is no conversion even where the
    // number would fit: "a" holds int32 11, yet GetInt64 answers -6.
    for (const std::string key : {"a", "b", "c", "d", "missing"}) {
        SCOPED_TRACE(key);
        if (key != "a") {
            EXPECT_EQ(s.GetInt(key, -5), -5);
        }
        if (key != "b") {
            EXPECT_EQ(s.GetInt64(key, -6), -6);
        }
        if (key != "c") {
            EXPECT_EQ(s.GetFloat(key, -7.0f), -7.0f);
        }
        if (key != "d") {
            EXPECT_EQ(s.GetString(key, "fallback"), "fallback");
        }
    }
    EXPECT_FALSE(s.HasKey("missing"));
    // Without a fallback argument, a missing key reads as zero or empty text.
    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_EQ(s.GetString("missing"), "");
}

TYPED_TEST(SettingsStoreTest, WritingUnderAnotherTypeReplacesTheEntry) {
    SettingsStore& s = this->store();
    s.SetInt("k", 1);
    ASSERT_TRUE(s.Save());
    s.SetString("k", "now text");
    // The pending text must already hide the saved int 1, before any save: a key holds one entry,
    // not one per type.
    EXPECT_EQ(s.GetInt("k", -1), -1);
    ASSERT_TRUE(s.Save());
    this->Restart();
    EXPECT_EQ(this->store().GetInt("k", -1), -1);
    EXPECT_EQ(this->store().GetString("k"), "now text");
}

TYPED_TEST(SettingsStoreTest, OnlySavedValuesSurviveARestart) {
    SettingsStore& s = this->store();
    s.SetInt("saved", 1);
    s.SetString("changed later", "first");
    ASSERT_TRUE(s.Save());
    s.SetInt("unsaved", 2);
    s.SetString("changed later", "second");
    // Restart() drops the store without saving, so this also shows that closing a store does not
    // write its pending changes: "changed later" falls back from "second" to "first".
    this->Restart();

    EXPECT_EQ(this->store().GetInt("saved"), 1);
    EXPECT_FALSE(this->store().HasKey("unsaved"));
    EXPECT_EQ(this->store().GetString("changed later"), "first");
}

TYPED_TEST(SettingsStoreTest, DeletionsTakeEffectAtOnceAndLastOnceSaved) {
    SettingsStore& s = this->store();
    s.SetInt("keep", 1);
    s.SetInt("drop", 2);
    ASSERT_TRUE(s.Save());

    s.DeleteKey("drop");
    // Deleting an absent key is allowed and must not make the following Save() fail.
    s.DeleteKey("never existed");
    EXPECT_FALSE(s.HasKey("drop"));
    EXPECT_EQ(s.GetInt("drop", -1), -1);
    ASSERT_TRUE(s.Save());
    this->Restart();
    EXPECT_TRUE(this->store().HasKey("keep"));
    EXPECT_FALSE(this->store().HasKey("drop"));

    // A wipe followed by new writes in the same batch keeps only the new writes.
    this->store().DeleteAll();
    // Order within the batch counts: a save that applied the wipe after the writes would lose this
    // value too.
    this->store().SetInt("after wipe", 3);
    EXPECT_FALSE(this->store().HasKey("keep"));
    ASSERT_TRUE(this->store().Save());
    this->Restart();
    EXPECT_FALSE(this->store().HasKey("keep"));
    EXPECT_EQ(this->store().GetInt("after wipe"), 3);
}

TYPED_TEST(SettingsStoreTest, DeleteThenSetOfTheSameKeyKeepsTheNewValue) {
    SettingsStore& s = this->store();
    s.SetInt("k", 1);
    ASSERT_TRUE(s.Save());
    s.DeleteKey("k");
    // The new value has to cancel the deletion still waiting for the same key; if both were kept
    // and the deletion ran last, "k" would be gone after the restart.
    s.SetInt64("k", 2);
    ASSERT_TRUE(s.Save());
    this->Restart();
    EXPECT_EQ(this->store().GetInt64("k"), 2);
}

TEST(MemorySettingsStoreTest, AFailingSaveKeepsTheChangesPendingForTheNextSave) {
    MemorySettingsStore store;
    store.SetInt("coins", 10);
    store.SetSaveFails(true);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_TRUE(store.HasPendingChanges());
    // Restarted() builds on what was saved, so a failed save must leave nothing there, although
    // the live store still answers 10.
    EXPECT_FALSE(store.Restarted().HasKey("coins"));

    store.SetSaveFails(false);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(store.Restarted().GetInt("coins"), 10);
    // Failed attempts count too: one failure plus one success.
    EXPECT_EQ(store.SaveCalls(), 2);
}

class SqliteSettingsStoreTest : public ::testing::Test {
  protected:
    fs::path File() const { return folder_.path() / "settings.db"; }

    // Runs SQL on the file through a connection of its own, as another program would.
    void RunSql(const std::string& sql) {
        sqlite3* db = nullptr;
        // A failed ASSERT leaves only RunSql, not the test that called it.
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // SQLite allocates the message, so it is copied before being freed. The result is asserted
        // last, because an early return would leave the connection open.
        const std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    // Kills a game in the middle of a save made the given way, and reads what is left.
    void KillMidwayAndCheck(SettingsWrites writes);

    TempFolder folder_;
};

TEST_F(SqliteSettingsStoreTest, CreatesMissingFolders) {
    const fs::path file = folder_.path() / "data" / "brindlecove" / "settings.db";
    // Neither "data" nor "brindlecove" exists yet; opening the store has to create both.
    SqliteSettingsStore store(file);
    ASSERT_TRUE(store.IsOpen()) << store.LastError();
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(SqliteSettingsStoreTest, AFileThatCannotBeOpenedIsReportedAndLeftAlone) {
    const fs::path notADatabase = folder_.path() / "garbage.db";
    const std::string garbage(4096, 'G');
    // The temporary stream closes at the end of this statement, so all 4096 bytes are in the file
    // before a store opens it.
    std::ofstream(notADatabase, std::ios::binary) << garbage;
    const fs::path blockingFile = folder_.path() / "plain-file";
    std::ofstream(blockingFile) << "x";

    struct Case {
        const char* name;
        fs::path file;
    };
    // Three different obstacles: the content is no database, the path itself cannot be a file, and
    // the parent folder cannot be created.
    const Case cases[] = {
        {"not a database", notADatabase},
        {"path is a folder", folder_.path()},
        {"parent is a file", blockingFile / "settings.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqliteSettingsStore store(c.file);
        EXPECT_FALSE(store.IsOpen());
        EXPECT_FALSE(store.LastError().empty());

        // The game plays on from memory; nothing pretends to be saved.
        store.SetInt("coins", 5);
        EXPECT_EQ(store.GetInt("coins"), 5);
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(store.HasPendingChanges());
        EXPECT_FALSE(store.LastError().empty());
    }

    // Compares every byte after the failed open and the failed save, so a store that truncated or
    // replaced the foreign file would be caught.
    std::ifstream in(notADatabase, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, garbage);
}

TEST_F(SqliteSettingsStoreTest, RowsThatDoNotFitTheirTypeReadAsMissing) {
    { SqliteSettingsStore create(File()); }
    // The store above created the table and closed. The rows show the format: type 1 is int32, 2
    // int64, 3 a float kept as its integer bit pattern, 4 text. 4294967296 is 2^32, one past 32
    // bits; a bare cast would turn it into a believable 0, so the loader must check the range.
    RunSql(
        "INSERT INTO settings (key, type, value) VALUES "
        "('good', 1, 42),"
        "('unknown type', 9, 1),"
        "('int32 too big', 1, 4294967296),"
        "('int32 as text', 1, 'seven'),"
        "('int64 as real', 2, 1.5),"
        "('float as real', 3, 1.5),"
        "('float bits too big', 3, 4294967296),"
        "('text as number', 4, 12),"
        "('null value', 4, NULL)");

    SqliteSettingsStore store(File());
    ASSERT_TRUE(store.IsOpen()) << store.LastError();
    // One good row among the bad ones shows that misfits are skipped singly and do not fail the
    // whole load.
    EXPECT_EQ(store.GetInt("good"), 42);
    for (const char* key :
         {"unknown type", "int32 too big", "int32 as text", "int64 as real", "float as real",
          "float bits too big", "text as number", "null value"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.HasKey(key));
    }
}

TEST_F(SqliteSettingsStoreTest, LoadReadsTheFileAgainAndDropsPendingChanges) {
    SqliteSettingsStore store(File());
    store.SetInt("saved", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("pending", 2);
    // Added behind the open store's back; the test expects to see it after Load().
    RunSql("INSERT INTO settings (key, type, value) VALUES ('written elsewhere', 1, 3)");

    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_FALSE(store.HasKey("pending"));
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("written elsewhere"), 3);
}

TEST_F(SqliteSettingsStoreTest, ASaveBlockedByAnotherWriterFailsAndCanBeRetried) {
    SqliteSettingsStore store(File());
    store.SetInt("coins", 10);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything, so the store's
    // transaction cannot start until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.LastError().empty());
    EXPECT_EQ(store.GetInt("coins"), 10);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.Save()) << store.LastError();
    // A successful save must also clear the error left by the failed one.
    EXPECT_TRUE(store.LastError().empty());
    SqliteSettingsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("coins"), 10);
}

// Holds the background writer inside its transaction until the test lets it go.
class WriterGate {
  public:
    // Runs on the writer's thread as the row hook and stops only at a count of 1. Waiting gives up
    // the mutex, so the test thread can get into the other two methods. Once released, the gate
    // stays open and later writes pass straight through.
    void Hold(std::size_t rowsWritten) {
        std::unique_lock lock(mutex_);
        if (rowsWritten != 1) return;
        held_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
    }
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        // The predicate covers a writer that arrived first: held_ is then already true and the
        // wait returns, where a bare wait would miss the notification and hang.
        changed_.wait(lock, [this] { return held_; });
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

  private:
    // Guards both flags. The two sides wait on the same condition variable for different flags,
    // hence notify_all.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
};

TEST_F(SqliteSettingsStoreTest, ABackgroundSaveAnswersBeforeItsWriteAndLaterSavesFoldIn) {
    // Declared outside the block so that it outlives the store, whose hook refers to it.
    WriterGate gate;
    {
        SqliteSettingsStore store(File(), SettingsWrites::kInBackground);
        store.SetRowWrittenHookForTest([&gate](std::size_t rows) { gate.Hold(rows); });
        store.SetInt("coins", 10);
        store.SetString("name", "Ada");
        EXPECT_TRUE(store.Save());  // answers while its write is held below
        // From here the first write is certain to be unfinished, so the saves below really overlap
        // it. The checks up to Release() are EXPECTs: an ASSERT that returned early would leave
        // the writer held while the closing store waits for it.
        gate.WaitUntilHeld();

        // The game goes on: more saves while the first is still being written.
        store.SetInt("coins", 20);
        EXPECT_TRUE(store.Save());
        store.DeleteKey("name");
        store.SetInt64("when", 7);
        EXPECT_TRUE(store.Save());
        // Changes handed to the writer no longer count as pending, even though nothing has been
        // committed yet.
        EXPECT_FALSE(store.HasPendingChanges());

        // Must come before WaitForWrites(), which would otherwise wait for a writer that is itself
        // waiting for the gate.
        gate.Release();
        EXPECT_TRUE(store.WaitForWrites()) << store.LastError();
        SqliteSettingsStore reread(File());
        EXPECT_EQ(reread.GetInt("coins"), 20);
        EXPECT_FALSE(reread.HasKey("name"));
        EXPECT_EQ(reread.GetInt64("when"), 7);

        // Handed over and then the store closed at once: the writer finishes first.
        store.SetRowWrittenHookForTest(nullptr);
        store.SetInt("coins", 30);
        EXPECT_TRUE(store.Save());
    }
    // The block has closed the first store, so this new one sees the file as the finished writer
    // left it.
    EXPECT_EQ(SqliteSettingsStore(File()).GetInt("coins"), 30);
}

TEST_F(SqliteSettingsStoreTest, AFailedBackgroundWriteIsReportedAndGoesAgainWithTheNextSave) {
    SqliteSettingsStore store(File(), SettingsWrites::kInBackground);
    store.SetInt("coins", 10);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // True means only that the changes were handed over; the blocked write shows up in
    // WaitForWrites().
    EXPECT_TRUE(store.Save());
    // Has to run before the ROLLBACK. If the lock were freed first, the writer might get through
    // and there would be no failure to test.
    EXPECT_FALSE(store.WaitForWrites());
    EXPECT_FALSE(store.LastError().empty());
    EXPECT_EQ(store.GetInt("coins"), 10);
    store.SetInt("orbs", 3);  // saved with the failed write's changes, not instead of them
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.WaitForWrites()) << store.LastError();
    EXPECT_TRUE(store.LastError().empty());
    SqliteSettingsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("coins"), 10);
    EXPECT_EQ(reopened.GetInt("orbs"), 3);
}

TEST_F(SqliteSettingsStoreTest, WritingBackTheSameValueLeavesNothingToSave) {
    SqliteSettingsStore store(File());
    store.SetInt("coins", 10);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("zero", 0.0f);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 10);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // A comparison with == would call NaN changed on each write, as NaN never equals itself, and
    // would miss the step from 0.0f to -0.0f tested next.
    EXPECT_FALSE(store.HasPendingChanges());
    // Another type, or another bit pattern, is a change.
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { store.SetInt64("coins", 10); }, [&] { store.SetFloat("zero", -0.0f); }}) {
        write();
        EXPECT_TRUE(store.HasPendingChanges());
        // Saving clears the pending state, so the next round's result comes from its own write
        // alone.
        ASSERT_TRUE(store.Save());
    }
    SqliteSettingsStore reread(File());
    EXPECT_EQ(reread.GetInt64("coins"), 10);
    // -0.0f == 0.0f is true, so only the sign bit tells which one was stored.
    EXPECT_TRUE(std::signbit(reread.GetFloat("zero")));
}

// A game killed while saving must come back with the profile it had before that save. The
// child process first rewrites every old value (keys are written in sorted order), then adds far
// more data than SQLite keeps in memory, so the rewritten pages reach the file before the
// commit; it is then killed inside the transaction.
TEST_F(SqliteSettingsStoreTest, ASaveKilledMidwayLeavesThePreviousValues) {
    for (const SettingsWrites writes : {SettingsWrites::kOnSave, SettingsWrites::kInBackground}) {
        SCOPED_TRACE(writes == SettingsWrites::kOnSave ? "written on save"
                                                       : "written in background");
        KillMidwayAndCheck(writes);
    }
}

void SqliteSettingsStoreTest::KillMidwayAndCheck(SettingsWrites writes) {
    // The new rows carry 3000 * 2000 = 6,000,000 bytes. Much smaller numbers could let the whole
    // save fit in SQLite's cache, and the kill would then no longer hit a half-changed file.
    constexpr int kOld = 2000;
    constexpr int kNew = 3000;
    // The prefixes fix the sorted order: old keys, then "b.count", then new keys.
    auto oldKey = [](int i) { return "a.old." + std::to_string(i); };
    auto newKey = [](int i) { return "c.new." + std::to_string(i); };
    auto before = [](int i) { return std::to_string(i) + std::string(500, 'b'); };
    {
        SqliteSettingsStore store(File());
        // The caller runs this once per write mode on the same file, so each run wipes what the
        // last one left. The block also closes the store before fork(), since an SQLite connection
        // must not be carried into a child.
        store.DeleteAll();
        for (int i = 0; i < kOld; ++i) store.SetString(oldKey(i), before(i));
        store.SetInt("b.count", 1);
        ASSERT_TRUE(store.Save()) << store.LastError();
    }

    // 2000 + 1 + 3000 = 5001 rows. The kills come after row 1, after row 2500 (all old values, the
    // count and 499 new keys) and after row 5001, when everything is written but not committed.
    const std::size_t rowsInSave = kOld + 1 + kNew;
    for (const std::size_t killAfter : {std::size_t{1}, rowsInSave / 2, rowsInSave}) {
        SCOPED_TRACE("killed after row " + std::to_string(killAfter));
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Opened after the fork, so the connection and any writer thread belong to the child;
            // fork() copies only the calling thread.
            SqliteSettingsStore store(File(), writes);
            for (int i = 0; i < kOld; ++i) {
                // Every value must differ from the saved one, 'a' for 'b'. Unchanged values are
                // not saved again, so the row count would fall short of 5001 and the last kill
                // would never fire.
                store.SetString(oldKey(i), std::to_string(i) + std::string(500, 'a'));
            }
            store.SetInt("b.count", 2);
            for (int i = 0; i < kNew; ++i) store.SetString(newKey(i), std::string(2000, 'n'));
            store.SetRowWrittenHookForTest([killAfter](std::size_t rows) {
                // SIGKILL cannot be caught, so no destructor or rollback runs, and it ends the
                // whole process even when raised on the writer's thread.
                if (rows == killAfter) raise(SIGKILL);
            });
            store.Save();
            // Keeps the child alive in background mode, where Save() returns before the writer has
            // reached the chosen row.
            store.WaitForWrites();
            _exit(3);  // only when the hook never fired
        }
        int status = 0;
        // The child has to be gone, and its file locks with it, before the parent opens the file
        // again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A normal exit with 3, or a crash by another signal, fails here instead of passing for
        // the intended kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        SqliteSettingsStore store(File());
        ASSERT_TRUE(store.IsOpen()) << store.LastError();
        EXPECT_EQ(store.GetInt("b.count"), 1);
        // Adds up matches so that a broken file gives one failure with a count, not thousands of
        // lines.
        int oldIntact = 0;
        int newFound = 0;
        for (int i = 0; i < kOld; ++i) oldIntact += store.GetString(oldKey(i)) == before(i);
        for (int i = 0; i < kNew; ++i) newFound += store.HasKey(newKey(i));
        EXPECT_EQ(oldIntact, kOld);
        EXPECT_EQ(newFound, 0);
    }

    // The interrupted file takes the next save normally.
    {
        SqliteSettingsStore store(File(), writes);
        // 3 is neither the old count 1 nor the killed save's 2, so reading it back proves that
        // this save went through.
        store.SetInt("b.count", 3);
        ASSERT_TRUE(store.Save()) << store.LastError();
        ASSERT_TRUE(store.WaitForWrites()) << store.LastError();
    }
    EXPECT_EQ(SqliteSettingsStore(File()).GetInt("b.count"), 3);
}

}  // namespace
}  // namespace engine
