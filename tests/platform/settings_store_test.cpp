/*
 * Checks the settings store on real files, and in memory where no file is needed: round trips,
 * transactions per frame, damaged, locked and unwritable files, crashes, and the choice of the
 * data folder. The fixture gives each test its own temp folder and catches log lines in errors_
 * and infos_, so that the wording and number of messages can be checked. Crashes, locks and
 * resource limits are played in forked children; a child works on copies of the fixture's members,
 * so its findings return to the parent as text or bytes through a pipe.
 */
#include "platform/settings_store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scoped_temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Runs `body` in a forked child that ends with _exit, as a crash would: no destructor runs. Returns
// what the body reported (empty when all its checks held), or how the child died.
std::string runInChild(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t pid = fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    close(fds[0]);
    // A gtest failure recorded in the child would be lost with it, so body hands its findings back
    // as a string. Its own locals are destroyed as it returns, before _exit; a body that plays a
    // crash has to release() its store to keep the destructor from flushing.
    const std::string report = body();
    if (write(fds[1], report.data(), report.size()) < 0) _exit(2);
    _exit(0);
  }
  // The parent has to give up its copy of the write end, or the read loop below would never see
  // the end of the data.
  close(fds[1]);
  std::string report;
  char buffer[256];
  // Reads until the child has closed its end and only then waits for it; waiting first could hang
  // on a child blocked by a full pipe.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (child did not exit cleanly)";
  return report;
}

class SettingsStoreFile : public testing::Test {
 protected:
  void SetUp() override {
    platform::log::setEchoToStderr(false);
    // Anything that is not an Error counts as info. The sink captures this, so TearDown must put
    // the previous one back before the fixture goes away.
    previousSink_ = platform::log::setSink([this](platform::log::Level level, std::string_view text) {
      (level == platform::log::Level::Error ? errors_ : infos_).emplace_back(text);
    });
  }
  void TearDown() override {
    platform::log::setSink(previousSink_);
    platform::log::setEchoToStderr(true);
  }

  // The set-aside database; its journal files carry the same name plus a suffix.
  fs::path asideFile() const {
    fs::path aside;
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
      const std::string name = entry.path().filename().string();
      // Of "settings.db.damaged-N" and "settings.db.damaged-N-wal" the shorter name is the
      // database, whichever the directory lists first. With no match the returned path is empty.
      if (name.starts_with("settings.db.damaged-") &&
          (aside.empty() || name.size() < aside.filename().string().size()))
        aside = entry.path();
    }
    return aside;
  }

  testing_support::ScopedTempDir dir_;
  // The nested folder does not exist at first, so opening the store has to create it.
  const fs::path file_ = dir_.path() / "nested" / "settings.db";
  std::vector<std::string> errors_;
  std::vector<std::string> infos_;
  platform::log::Sink previousSink_;
};

TEST_F(SettingsStoreFile, ValuesAndDeletionsSurviveReopening) {
  {
    auto store = SettingsStore::open(file_);
    EXPECT_TRUE(store->persistent());
    store->setInt("IsWeRated", 1);
    store->setInt("Drum isForHiddenGame", INT_MIN);
    // Quotes and SQL in a key must be stored as plain text; spliced into a statement they would
    // break it.
    store->setInt("it's \"quoted\"; DROP TABLE settings", INT_MAX);
    store->setInt("gone", 4);
    store->commitFrame();
    store->deleteKey("gone");
    store->setInt("InstrumentPlayed", 3);  // flushed by the destructor
  }
  {
    auto store = SettingsStore::open(file_);
    EXPECT_EQ(store->getInt("IsWeRated"), 1);
    EXPECT_EQ(store->getInt("Drum isForHiddenGame"), INT_MIN);
    EXPECT_EQ(store->getInt("it's \"quoted\"; DROP TABLE settings"), INT_MAX);
    EXPECT_EQ(store->getInt("InstrumentPlayed"), 3);
    EXPECT_FALSE(store->hasKey("gone"));
    // The order within a frame counts: deleteAll() must not take the later "Scroll" with it.
    store->deleteAll();
    store->setInt("Scroll", 1);
  }
  auto store = SettingsStore::open(file_);
  EXPECT_FALSE(store->hasKey("IsWeRated"));
  EXPECT_FALSE(store->hasKey("InstrumentPlayed"));
  EXPECT_EQ(store->getInt("Scroll"), 1);
  EXPECT_TRUE(errors_.empty());
}

TEST(SettingsStore, AbsentKeyReadsZeroAndPresenceIsTracked) {
  auto store = SettingsStore::openInMemory();
  EXPECT_FALSE(store->persistent());
  EXPECT_EQ(store->getInt("AdsPopUp"), 0);
  EXPECT_FALSE(store->hasKey("AdsPopUp"));
  store->setInt("AdsPopUp", 0);
  EXPECT_TRUE(store->hasKey("AdsPopUp"));
  EXPECT_EQ(store->getInt("AdsPopUp"), 0);
  store->deleteKey("AdsPopUp");
  EXPECT_FALSE(store->hasKey("AdsPopUp"));
}

TEST_F(SettingsStoreFile, UnchangedRewritesAndNoOpsIssueNoStatements) {
  auto store = SettingsStore::open(file_);
  store->setInt("JarWatcher", 1);
  store->commitFrame();
  // The counters are taken after the first commit; 100 frames of equal writes and of deleting an
  // absent key must leave both where they are.
  const auto statements = store->statementsExecuted();
  const auto transactions = store->transactionsCommitted();
  ASSERT_GT(statements, 0u);
  for (int frame = 0; frame < 100; ++frame) {
    store->setInt("JarWatcher", 1);
    store->deleteKey("never set");
    EXPECT_EQ(store->getInt("JarWatcher"), 1);
    store->commitFrame();
  }
  EXPECT_EQ(store->statementsExecuted(), statements);
  EXPECT_EQ(store->transactionsCommitted(), transactions);
}

TEST_F(SettingsStoreFile, AllChangesOfAFrameGoIntoOneTransaction) {
  auto store = SettingsStore::open(file_);
  store->setInt("a", 1);
  store->setInt("b", 2);
  // The last change of a key wins within the frame: a ends at 3, and c, set and deleted before the
  // commit, leaves no row.
  store->setInt("a", 3);
  store->setInt("c", 4);
  store->deleteKey("c");
  EXPECT_EQ(store->transactionsCommitted(), 0u);
  store->commitFrame();
  EXPECT_EQ(store->transactionsCommitted(), 1u);
  store->commitFrame();
  EXPECT_EQ(store->transactionsCommitted(), 1u);
  // Closes the old store before the file is opened again; assigning directly would have both open
  // at once.
  store.reset();
  store = SettingsStore::open(file_);
  EXPECT_EQ(store->getInt("a"), 3);
  EXPECT_EQ(store->getInt("b"), 2);
  EXPECT_FALSE(store->hasKey("c"));
}

TEST_F(SettingsStoreFile, DamagedFileIsMovedAsideAndTheStoreStartsFromDefaults) {
  // A real store file, closed so that everything sits in the main file.
  auto writeStoreFile = [&] {
    auto store = SettingsStore::open(file_);
    // 400 rows spread over several pages, so that cutting the file in half removes pages the
    // database needs. The store's destructor writes them at the end of the lambda.
    for (int i = 0; i < 400; ++i) store->setInt("a fairly long key to fill pages " + std::to_string(i), i);
  };
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* reason;
  };
  const Case cases[] = {
      {"garbage bytes",
       [&] {
         fs::create_directories(file_.parent_path());
         writeBytes(file_, std::string(3000, '\x5a'));
       },
       "file is not a database"},
      {"truncated",
       [&] {
         writeStoreFile();
         fs::resize_file(file_, fs::file_size(file_) / 2);
       },
       "malformed"},
      {"unknown schema version",
       [&] {
         writeStoreFile();
         std::string bytes = readBytes(file_);
         bytes[63] = 7;  // user_version, big-endian at offset 60 of the header
         writeBytes(file_, bytes);
       },
       "unknown schema version 7"},
      {"truncated beside a journal left by a crash",
       [&] {
         writeStoreFile();
         runInChild([&] {
           // release() keeps the destructor from running when the body returns, so the commit
           // stays in the -wal file instead of being merged into the main file on closing.
           SettingsStore* store = SettingsStore::open(file_).release();
           store->setInt("a fairly long key to fill pages 1", -1);
           store->commitFrame();
           return std::string();
         });
         fs::resize_file(file_, fs::file_size(file_) / 2);
       },
       "failed its integrity check: Page "},
      {"folder in the way", [&] { fs::create_directories(file_ / "x"); }, "unable to open database file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case set aside too, so asideFile() can only find this case's file.
    fs::remove_all(dir_.path() / "nested");
    c.damage();
    // These are noted before open(), which moves the file and its journal away. The folder case
    // has no bytes to compare.
    const bool wasFile = fs::is_regular_file(file_);
    const std::string damagedBytes = wasFile ? readBytes(file_) : "";
    const bool hadJournal = fs::exists(file_.string() + "-wal");
    // Some damage functions open stores themselves; only what the next open() logs is to be
    // counted.
    errors_.clear();

    auto store = SettingsStore::open(file_);
    const fs::path aside = asideFile();
    ASSERT_FALSE(aside.empty());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], StartsWith("settings: " + file_.string() + " is damaged ("));
    EXPECT_THAT(errors_[0], HasSubstr(c.reason));
    EXPECT_THAT(errors_[0], EndsWith("); moved it to " + aside.string() + "; starting from defaults"));
    if (wasFile) {
      EXPECT_TRUE(readBytes(aside) == damagedBytes) << "the damaged file was changed";
    }
    if (hadJournal) {
      EXPECT_TRUE(fs::exists(aside.string() + "-wal")) << "its journal must go along with it";
    }
    EXPECT_TRUE(store->persistent());
    EXPECT_FALSE(store->hasKey("a fairly long key to fill pages 1"));

    store->setInt("ConsentSet", 1);
    store.reset();
    store = SettingsStore::open(file_);
    EXPECT_EQ(store->getInt("ConsentSet"), 1);
    EXPECT_EQ(errors_.size(), 1u);
  }
}

TEST_F(SettingsStoreFile, FileLockedByAnotherProgramIsLeftInPlace) {
  // The temporary store is destroyed at the end of this statement, so the value is in the file and
  // the file is closed before its bytes are read.
  SettingsStore::open(file_)->setInt("IsWeRated", 1);
  const std::string bytes = readBytes(file_);
  // Another program holds an exclusive lock on the file (the lock bytes SQLite's file format defines,
  // from 2^30 on) while this one starts.
  int locked[2], done[2];
  ASSERT_EQ(pipe(locked), 0);
  ASSERT_EQ(pipe(done), 0);
  // A separate process is needed: POSIX record locks do not conflict within the process that owns
  // them.
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = ::open(file_.c_str(), O_RDWR);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000;
    // Covers bytes 2^30 to 2^30 + 511: one pending byte, one reserved byte and the 510 shared
    // bytes, so that not even a reader gets in.
    lock.l_len = 512;
    const char ok = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
    char ignored;
    // Holds the lock until the parent's byte arrives; ending the process then releases it.
    if (write(locked[1], &ok, 1) != 1 || read(done[0], &ignored, 1) < 0) _exit(1);
    _exit(0);
  }
  char ok = 'n';
  // Blocks until the child has tried for the lock; opening the store earlier could win the race.
  ASSERT_EQ(read(locked[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');

  auto store = SettingsStore::open(file_);
  const char go = 'x';
  EXPECT_EQ(write(done[1], &go, 1), 1);
  waitpid(holder, nullptr, 0);
  for (int fd : {locked[0], locked[1], done[0], done[1]}) close(fd);

  EXPECT_FALSE(store->persistent());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], StartsWith("settings: cannot use " + file_.string() + " (database is locked)"));
  EXPECT_TRUE(asideFile().empty());
  EXPECT_TRUE(readBytes(file_) == bytes);
  store.reset();
  EXPECT_EQ(SettingsStore::open(file_)->getInt("IsWeRated"), 1);
}

TEST_F(SettingsStoreFile, EmptyFileIsANewStore) {
  fs::create_directories(file_.parent_path());
  // SQLite takes a file of zero length for a new database, so this must not be reported as damage.
  writeBytes(file_, "");
  auto store = SettingsStore::open(file_);
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(asideFile().empty());
}

TEST_F(SettingsStoreFile, UnusableFolderKeepsValuesInMemory) {
  writeBytes(dir_.path() / "nested", "a file where the folder should be");
  auto store = SettingsStore::open(file_);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "settings: cannot use " + file_.string() +
                            " (cannot create its folder: Not a directory); keeping settings in memory only, "
                            "changes will not be saved");
  EXPECT_FALSE(store->persistent());
  store->setInt("Scroll", 1);
  store->commitFrame();
  EXPECT_EQ(store->getInt("Scroll"), 1);
  EXPECT_EQ(store->transactionsCommitted(), 1u);
}

TEST_F(SettingsStoreFile, CommittedFramesSurviveACrash) {
  const std::string report = runInChild([&] {
    SettingsStore* store = SettingsStore::open(file_).release();
    store->setInt("InstrumentPlayed", 2);
    store->setInt("Piano isForHiddenGame", 1);
    store->commitFrame();
    store->setInt("InstrumentPlayed", 3);  // the frame the crash interrupts
    return std::string();
  });
  EXPECT_EQ(report, "");
  auto store = SettingsStore::open(file_);
  EXPECT_EQ(store->getInt("InstrumentPlayed"), 2);
  EXPECT_EQ(store->getInt("Piano isForHiddenGame"), 1);
  EXPECT_TRUE(errors_.empty());
}

// Blobs: bytes of any kind (zeros, empty) with their format's version, kept beside the settings.
TEST_F(SettingsStoreFile, BlobsSurviveReopeningAndShareTheFramesTransaction) {
  // The explicit length of 8 is needed: from the literal alone the string would end at its first
  // zero, which is its first byte.
  const std::string binary("\0room\xff\n\0", 8);
  {
    auto store = SettingsStore::open(file_);
    store->setBlob("room Kitchen", {2, binary});
    store->setBlob("empty", {1, ""});
    store->setBlob("gone", {1, "x"});
    store->setInt("IsWeRated", 1);
    const auto before = store->transactionsCommitted();
    store->commitFrame();
    EXPECT_EQ(store->transactionsCommitted(), before + 1);
    const auto statements = store->statementsExecuted();
    store->setBlob("room Kitchen", {2, binary});  // unchanged: nothing to write
    store->commitFrame();
    EXPECT_EQ(store->statementsExecuted(), statements);
    // Left uncommitted; the destructor must flush deleted blobs as it does settings.
    store->deleteBlob("gone");
  }
  auto store = SettingsStore::open(file_);
  ASSERT_NE(store->findBlob("room Kitchen"), nullptr);
  EXPECT_EQ(*store->findBlob("room Kitchen"), (SettingsStore::Blob{2, binary}));
  // An empty blob is present, unlike a missing one, for which findBlob() returns null.
  ASSERT_NE(store->findBlob("empty"), nullptr);
  EXPECT_EQ(store->findBlob("empty")->bytes, "");
  EXPECT_EQ(store->findBlob("gone"), nullptr);
  EXPECT_EQ(store->blobKeys(), (std::vector<std::string>{"empty", "room Kitchen"}));
  EXPECT_EQ(store->getInt("IsWeRated"), 1);
  EXPECT_TRUE(errors_.empty());

  // A crash keeps a committed frame's blob and setting together and loses the frame it interrupts.
  const std::string report = runInChild([&] {
    SettingsStore* crashing = SettingsStore::open(file_).release();
    crashing->setBlob("room Kitchen", {2, "committed"});
    crashing->setInt("IsWeRated", 5);
    crashing->commitFrame();
    crashing->setBlob("room Kitchen", {2, "interrupted"});
    crashing->setInt("IsWeRated", 6);
    return std::string();
  });
  EXPECT_EQ(report, "");
  store = SettingsStore::open(file_);
  EXPECT_EQ(store->findBlob("room Kitchen")->bytes, "committed");
  EXPECT_EQ(store->getInt("IsWeRated"), 5);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreFile, FileWithoutBlobsOpensAndTakesThem) {
  fs::create_directories(file_.parent_path());
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    // Builds by hand a file of schema version 1 that has the settings table but no blobs table;
    // opening it must neither fail nor report damage.
    sqlite3_exec(db,
                 "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
                 "PRAGMA user_version=1; INSERT INTO settings VALUES('IsWeRated', 1);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  {
    auto store = SettingsStore::open(file_);
    EXPECT_EQ(store->getInt("IsWeRated"), 1);
    EXPECT_TRUE(store->blobKeys().empty());
    store->setBlob("room Bedroom", {1, "abc"});
  }
  auto store = SettingsStore::open(file_);
  EXPECT_EQ(store->findBlob("room Bedroom")->bytes, "abc");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreFile, BlobRowThatIsNotBytesIsDamage) {
  {
    auto store = SettingsStore::open(file_);
    store->setBlob("room Kitchen", {1, "abc"});
    store->setInt("IsWeRated", 1);
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    // The text 'one' stands where the version number belongs. SQLite's flexible typing lets it in,
    // so the store has to check the types itself on loading.
    sqlite3_exec(db, "INSERT INTO blobs VALUES('room Hall', 'one', x'00')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  auto store = SettingsStore::open(file_);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr("the blob \"room Hall\" is not a version and bytes"));
  EXPECT_FALSE(asideFile().empty());
  EXPECT_TRUE(store->blobKeys().empty());
  // One bad row condemns the whole file: the valid setting beside it is gone from the new store as
  // well.
  EXPECT_FALSE(store->hasKey("IsWeRated"));
}

TEST_F(SettingsStoreFile, FailedCommitKeepsChangesAndRetries) {
  // Runs in a child, as the file size limit and the ignored signal apply to the whole process.
  // errors_ and infos_ are the child's copies here, so they are checked inside the body.
  const std::string report = runInChild([&] {
    std::string failures;
    auto check = [&](bool ok, const char* what) {
      if (!ok) failures += std::string(what) + "; ";
    };
    signal(SIGXFSZ, SIG_IGN);  // a write past the size limit then fails with EFBIG instead
    auto store = SettingsStore::open(file_);
    store->setInt("IsWeRated", 0);
    store->commitFrame();

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit none = saved;
    // Only the soft limit drops, so an unprivileged process may raise it again below.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    store->setInt("IsWeRated", 1);
    // The change stays pending after the first failure, so the second commit fails as well,
    // without another line.
    store->commitFrame();
    store->commitFrame();
    check(errors_.size() == 1, "one error line for a failing streak");
    check(!errors_.empty() && errors_[0].starts_with("settings: could not save changes to " + file_.string()),
          "error line names the file");
    check(store->getInt("IsWeRated") == 1, "value still read from the cache");

    setrlimit(RLIMIT_FSIZE, &saved);
    // No new setInt() comes before this commit: what is written is the change kept from the failed
    // ones.
    store->commitFrame();
    check(infos_.size() == 1 && infos_[0] == "settings: saving to " + file_.string() + " works again",
          "recovery is logged");
    store.reset();
    check(SettingsStore::open(file_)->getInt("IsWeRated") == 1, "retried change reached the file");
    return failures;
  });
  EXPECT_EQ(report, "");
}

// A healthy file that cannot be written is no damaged file: it stays, its values play on from memory,
// one line says so, and the changes reach it once it can be written again.
TEST_F(SettingsStoreFile, UnwritableHealthyFileKeepsItsPlaceAndValues) {
  struct Case {
    const char* name;
    std::function<void()> fault, mend;
    bool nothingWritten;  // not even a journal file appears beside the file while it lasts
  };
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto fileSize = [&](rlim_t bytes) {
    rlimit limit = saved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  const Case cases[] = {
      {"read-only file", [&] { fs::permissions(file_, fs::perms::owner_read); },
       [&] { fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write); }, true},
      {"read-only folder: the journal files cannot be made",
       [&] { fs::permissions(file_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec); },
       [&] { fs::permissions(file_.parent_path(), fs::perms::owner_all); }, true},
      {"full disk", [&] { fileSize(0); }, [&] { fileSize(saved.rlim_cur); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_.path() / "nested");
    {
      auto store = SettingsStore::open(file_);
      store->setInt("IsWeRated", 1);
      store->setInt("ConsentSet", 1);
    }
    const std::string bytes = readBytes(file_);
    auto folderHolds = [&] {
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(file_.parent_path()))
        names.push_back(entry.path().filename().string());
      std::sort(names.begin(), names.end());
      return names;
    };
    const std::vector<std::string> closedFolder = folderHolds();
    ASSERT_EQ(closedFolder, std::vector<std::string>{"settings.db"}) << "a closed store leaves no journal";
    // Each case gets a child of its own, since giving up root cannot be undone within the process.
    const std::string report = runInChild([&] {
      std::string failures;
      auto check = [&](bool ok, const char* what) {
        if (!ok) failures += std::string(what) + "; ";
      };
      signal(SIGXFSZ, SIG_IGN);
      // Permissions hold nobody back who runs as root; the child plays an ordinary user.
      if (geteuid() == 0) {
        // Ownership has to change while still root. The recursive iterator does not yield dir_
        // itself, hence the extra chown below.
        for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
          check(chown(entry.path().c_str(), 65534, 65534) == 0, "chown");
        // setgid comes before setuid, because without root the group could no longer be changed.
        check(chown(dir_.path().c_str(), 65534, 65534) == 0 && setgid(65534) == 0 && setuid(65534) == 0,
              "plays an ordinary user");
      }
      // The fault sets in only now, after the ownership change, so the same user breaks and mends
      // the file.
      c.fault();
      auto store = SettingsStore::open(file_);
      check(store->getInt("IsWeRated") == 1 && store->getInt("ConsentSet") == 1, "values play on");
      check(
          errors_.size() == 1 && errors_[0].starts_with("settings: cannot use " + file_.string() + " (") &&
              errors_[0].ends_with("left it in place, playing on with its values in memory and trying again "
                                   "to save changes"),
          "one line says so");
      check(asideFile().empty() && readBytes(file_) == bytes, "the file is left as it was");
      // This change has to wait out the fault: it stays pending through 130 commits without a
      // further error line.
      store->setInt("Scroll", 1);
      for (int i = 0; i < 130; ++i) store->commitFrame();
      check(errors_.size() == 1, "retries say nothing more");
      // With a size limit of zero an empty journal file may still be created, so the full disk
      // case is exempt.
      check(!c.nothingWritten || (folderHolds() == closedFolder && readBytes(file_) == bytes),
            "nothing is written while the fault lasts");
      c.mend();
      // The test allows 60 commits for the recovery, so a retry need not happen on the first one.
      for (int i = 0; i < 60; ++i) store->commitFrame();
      check(infos_.size() == 1 && infos_[0] == "settings: saving to " + file_.string() + " works again",
            "recovery is logged");
      store.reset();
      auto again = SettingsStore::open(file_);
      check(again->getInt("Scroll") == 1 && again->getInt("IsWeRated") == 1 && again->persistent(),
            "the change reached the file");
      return failures;
    });
    EXPECT_EQ(report, "");
  }
}

TEST(SettingsStore, DefaultDataDirFollowsXdg) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // Only an absolute XDG_DATA_HOME counts; a relative one is ignored in favour of HOME, and an
  // empty variable is treated like an unset one.
  const Case cases[] = {
      {"/data/xdg", "/home/kid", "/data/xdg/playhouse"},
      {"relative/xdg", "/home/kid", "/home/kid/.local/share/playhouse"},
      {nullptr, "/home/kid", "/home/kid/.local/share/playhouse"},
      {"", "", "./playhouse-data"},
      {nullptr, nullptr, "./playhouse-data"},
  };
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // Copied into a string, because the pointer from getenv may not survive the setenv calls that
    // follow.
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
  const auto savedDataHome = saved("XDG_DATA_HOME");
  const auto savedHome = saved("HOME");
  for (const Case& c : cases) {
    put("XDG_DATA_HOME", c.dataHome);
    put("HOME", c.home);
    EXPECT_EQ(platform::defaultDataDir(), fs::path(c.expected))
        << (c.dataHome ? c.dataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
  // Restores the environment, so that later tests in this process see the values they would have
  // seen without this one.
  put("XDG_DATA_HOME", savedDataHome ? savedDataHome->c_str() : nullptr);
  put("HOME", savedHome ? savedHome->c_str() : nullptr);
}

}  // namespace
