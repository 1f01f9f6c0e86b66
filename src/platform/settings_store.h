#pragma once
// Persistent settings: string keys to 32-bit signed integers, backed by one SQLite file.
//
// Every read is answered from an in-memory cache. A write reaches the database only when it changes a
// value, and all changes since the last commitFrame() go into one transaction issued by commitFrame()
// (the engine calls it once at the end of every frame; the destructor calls it too, so quitting
// flushes). A value rewritten unchanged every frame therefore costs no statement at all. The journal is
// WAL with synchronous=NORMAL: a process crash loses no committed frame, only the current one.
//
// Only the read checks decide that a file is damaged: an integrity failure, an unknown schema, a value
// that is not a 32-bit integer, or bytes that are not a database. A damaged file is moved aside to
// "<file>.damaged-<UTC time>" (never deleted), one error line is logged and the store starts from
// defaults at the original path. A healthy file that cannot be written (read-only file or folder, a
// full disk) or read just now (locked) is left where it is: its values, as far as they could be read,
// play on from memory, one error line says so, and about once a second (kRetryFrames commits with
// changes) the store tries the file again and saves the changes when it can. When no file can be used
// at all (its folder cannot be made), the store keeps its values in memory only.
//
// Beside the settings the file keeps blobs: string keys to bytes, each with the version of the format
// its writer used (the game keeps each room's arrangement there). They live in a table of their own,
// are cached, written and checked like the settings and go into the same per-frame transaction, so a
// frame's blobs and settings are committed together or not at all. The bytes are the writer's to
// judge: the store only refuses a row that is not a key, a version and bytes.
//
// Single-threaded: call everything from the main thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SettingsStore {
 public:
  // Never fails: falls back as described above. The parent folder is created if missing.
  static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
  // A store that persists nothing (tests, and the fallback when no file is usable).
  static std::unique_ptr<SettingsStore> openInMemory();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // An absent key reads 0.
  int getInt(std::string_view key) const;
  bool hasKey(std::string_view key) const;
  void setInt(std::string_view key, int value);
  void deleteKey(std::string_view key);
  void deleteAll();

  struct Blob {
    int version = 0;
    std::string bytes;
    bool operator==(const Blob&) const = default;
  };
  // Null when the key has none.
  const Blob* findBlob(std::string_view key) const;
  void setBlob(std::string_view key, Blob blob);
  void deleteBlob(std::string_view key);
  // Every key with a blob, sorted.
  std::vector<std::string> blobKeys() const;

  // Writes the changes since the last call in one transaction; no statement when nothing changed. A
  // failed commit is rolled back, logged once and retried with the same changes at the next call.
  void commitFrame();

  // False when values live in memory only (openInMemory, or no usable file).
  bool persistent() const { return persistent_; }
  // Statements (steps and execs) issued after opening, and transactions committed.
  std::uint64_t statementsExecuted() const { return statements_; }
  std::uint64_t transactionsCommitted() const { return transactions_; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Values = std::unordered_map<std::string, int, KeyHash, std::equal_to<>>;
  // Pending change per key: a value to write, or nullopt to delete the row.
  using Changes = std::unordered_map<std::string, std::optional<int>, KeyHash, std::equal_to<>>;
  using Blobs = std::unordered_map<std::string, Blob, KeyHash, std::equal_to<>>;
  using BlobChanges = std::unordered_map<std::string, std::optional<Blob>, KeyHash, std::equal_to<>>;

  SettingsStore() = default;

  // How opening the file went. CannotWrite has read and loaded the values; the others have none.
  enum class Outcome { Open, Damaged, CannotRead, CannotWrite };
  struct Opened {
    Outcome outcome;
    std::string reason;
  };

  void openFile(const std::filesystem::path& file);
  // Opens, checks and loads `file`; on failure says why and leaves the store closed.
  Opened tryOpen(const std::filesystem::path& file);
  // The read checks of a just-opened connection: integrity, schema version, the values (loaded).
  // Sets *contentsWrong when what the file holds is wrong, as opposed to it being unreadable now.
  std::optional<std::string> checkContents(bool* contentsWrong);
  // Journal, schema of a new file, the statements commitFrame() uses, and the test that writes can go.
  std::optional<std::string> prepareWrites();
  // Plays on in memory with the file left in place, retrying it from commitFrame().
  void keepTrying(const Opened& opened);
  // Loads the values of a file that cannot be opened for writing, without touching it.
  bool readUntouched();
  // Every kRetryFrames calls, opens the file again; true when it is open, with this run's values.
  bool retryFile();
  void openMemory();
  // Prepares the statements commitFrame() uses; returns the reason on failure.
  std::optional<std::string> prepareStatements();
  // Prepares a whole-table SELECT; a table missing or of the wrong shape is damage (`contentsWrong`).
  std::optional<std::string> selectAll(const char* sql, Statement& select, bool* contentsWrong);
  std::optional<std::string> loadValues(bool* contentsWrong);
  std::optional<std::string> loadBlobs(bool* contentsWrong);
  std::optional<std::string> writeChanges();
  bool step(sqlite3_stmt* statement);
  bool exec(const std::string& sql);
  // The connection's latest error message; also keeps its code in lastErrorCode_.
  std::string lastError();

  // Declared first so that the statements are finalized before the connection closes.
  Db db_;
  Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_, upsertBlob_, eraseBlob_;

  static constexpr int kRetryFrames = 60;

  std::string location_;  // file path for log lines, ":memory:" when not persistent
  std::filesystem::path file_;
  bool empty_ = false;       // the file opened holds no table yet
  bool retrying_ = false;    // the file is left in place and tried again
  bool fileLoaded_ = false;  // while retrying: values_ started from the file's values
  int framesToRetry_ = 0;
  bool persistent_ = false;
  Values values_;
  Changes changes_;
  Blobs blobs_;
  BlobChanges blobChanges_;
  bool eraseAllPending_ = false;
  bool commitFailing_ = false;
  int lastErrorCode_ = 0;
  std::uint64_t statements_ = 0;
  std::uint64_t transactions_ = 0;
};

// The user's data folder: $XDG_DATA_HOME/playhouse, else $HOME/.local/share/playhouse, else
// ./playhouse-data. A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require.
std::filesystem::path defaultDataDir();

}  // namespace platform
