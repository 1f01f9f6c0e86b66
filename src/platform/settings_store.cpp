#include "platform/settings_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <limits>
#include <system_error>

#include "platform/log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
// A text column's bytes (SQLite's text may hold a NUL).
std::string textColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

constexpr int kSchemaVersion = 1;
// How long to wait for another program's lock. Its commits take microseconds, and a failed commit is
// retried every frame, so a longer wait would only stall frames.
constexpr int kBusyTimeoutMs = 20;
constexpr const char* kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
// Files written before there were blobs have no such table; it is added when the file is opened for
// writing, and reading such a file finds no blobs.
constexpr const char* kCreateBlobTable =
    "CREATE TABLE IF NOT EXISTS blobs(key TEXT PRIMARY KEY NOT NULL, version INTEGER NOT NULL, "
    "value BLOB NOT NULL) WITHOUT ROWID";

// Files SQLite keeps beside the database. They travel with a damaged file: they are part of it, and a
// fresh database at the original path would delete a WAL left there or replay a hot journal into itself.
constexpr const char* kSidecarSuffixes[] = {"-wal", "-shm", "-journal"};

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Moves `file` and its sidecars to a fresh "<file>.damaged-<UTC time>" name and returns that name.
fs::path moveAside(const fs::path& file, std::error_code& error) {
  const std::string base = file.string() + ".damaged-" + utcStamp();
  fs::path aside = base;
  for (int n = 2; fs::exists(fs::symlink_status(aside)); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(file, aside, error);
  if (error) return {};
  for (const char* suffix : kSidecarSuffixes) {
    const fs::path sidecar = file.string() + suffix;
    if (!fs::exists(fs::symlink_status(sidecar))) continue;
    fs::rename(sidecar, aside.string() + suffix, error);
    if (error) return {};
  }
  return aside;
}

// The first line of an integrity report that names a problem (the report can span many lines).
std::string firstProblem(const std::string& report) {
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = std::min(report.find('\n', start), report.size());
    if (report.compare(start, 3, "***") != 0) return report.substr(start, end - start);
    start = end + 1;
  }
  return report;
}

}  // namespace

void SettingsStore::DbCloser::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}
void SettingsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
  std::unique_ptr<SettingsStore> store(new SettingsStore());
  store->openFile(file);
  store->statements_ = 0;
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
  std::unique_ptr<SettingsStore> store(new SettingsStore());
  store->location_ = ":memory:";
  store->openMemory();
  store->statements_ = 0;
  return store;
}

SettingsStore::~SettingsStore() {
  commitFrame();
}

void SettingsStore::openFile(const fs::path& file) {
  location_ = file.string();
  file_ = file;
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) {
    log::error("settings: cannot use " + location_ + " (cannot create its folder: " + error.message() +
               "); keeping settings in memory only, changes will not be saved");
    return openMemory();
  }

  const bool existed = fs::exists(fs::symlink_status(file, error));
  Opened opened = tryOpen(file);
  if (opened.outcome == Outcome::Open) return;
  // Something else than a file at its place (a folder) holds no settings and is set aside like a damaged one.
  if (existed && !fs::is_regular_file(file, error)) opened.outcome = Outcome::Damaged;
  // Only what the file holds can make it damaged. A file that cannot be written or read just now (read-only,
  // a full disk, a lock) stays where it is; its values play on from memory and the store tries it again.
  if (!existed || opened.outcome != Outcome::Damaged) return keepTrying(opened);

  const fs::path aside = moveAside(file, error);
  if (error) {
    log::error("settings: " + location_ + " is damaged (" + opened.reason +
               ") and could not be moved aside (" + error.message() +
               "); keeping settings in memory only, changes will not be saved");
    return openMemory();
  }
  if (const Opened fresh = tryOpen(file); fresh.outcome != Outcome::Open) {
    log::error("settings: " + location_ + " is damaged (" + opened.reason + "); moved it to " +
               aside.string() + "; cannot start a new file there (" + fresh.reason +
               "); keeping settings in memory only, changes will not be saved");
    return openMemory();
  }
  log::error("settings: " + location_ + " is damaged (" + opened.reason + "); moved it to " + aside.string() +
             "; starting from defaults");
}

void SettingsStore::keepTrying(const Opened& opened) {
  const bool loaded = opened.outcome == Outcome::CannotWrite || readUntouched();
  log::error("settings: cannot use " + location_ + " (" + opened.reason +
             "); left it in place, playing on with " + (loaded ? "its values" : "defaults") +
             " in memory and trying again to save changes");
  Values values = std::move(values_);
  openMemory();
  values_ = std::move(values);
  fileLoaded_ = loaded;
  retrying_ = true;
  framesToRetry_ = kRetryFrames;
}

bool SettingsStore::readUntouched() {
  // Reading a WAL database normally makes its shared-memory file, which a read-only folder or a full
  // disk refuses. Without a WAL beside it the main file holds every committed frame, and an immutable
  // read needs no other file.
  std::error_code error;
  const fs::path wal = file_.string() + "-wal";
  if (!fs::is_regular_file(file_, error) || (fs::exists(wal, error) && fs::file_size(wal, error) != 0))
    return false;
  sqlite3* raw = nullptr;
  std::string uri = "file:";
  for (const char c : file_.string())
    uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
  uri += "?immutable=1";
  const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  db_.reset(raw);
  bool contentsWrong = false;
  const bool read = rc == SQLITE_OK && !checkContents(&contentsWrong);
  db_.reset();
  if (!read) values_.clear(), blobs_.clear();
  return read;
}

bool SettingsStore::retryFile() {
  if (--framesToRetry_ > 0) return false;
  framesToRetry_ = kRetryFrames;
  Values mine = std::move(values_);
  Blobs myBlobs = std::move(blobs_);
  Db memory = std::move(db_);
  Statement* const own[] = {&begin_, &commit_,   &rollback_,   &upsert_,
                            &erase_, &eraseAll_, &upsertBlob_, &eraseBlob_};
  Statement statements[std::size(own)];
  for (std::size_t i = 0; i < std::size(own); ++i) statements[i] = std::move(*own[i]);
  const Opened opened = tryOpen(file_);
  if (opened.outcome != Outcome::Open) {
    for (std::size_t i = 0; i < std::size(own); ++i) *own[i] = std::move(statements[i]);
    db_ = std::move(memory);
    values_ = std::move(mine);
    blobs_ = std::move(myBlobs);
    return false;
  }
  for (auto& statement : statements) statement.reset();
  memory.reset();
  Blobs mergedBlobs = fileLoaded_ ? Blobs{} : std::move(blobs_);
  for (auto& [key, blob] : myBlobs) mergedBlobs.insert_or_assign(key, std::move(blob));
  for (const auto& [key, change] : blobChanges_)
    if (!change) mergedBlobs.erase(key);
  blobs_ = std::move(mergedBlobs);
  // What the file holds now, with this run's changes on top; values read before are this run's already.
  Values merged = eraseAllPending_ || fileLoaded_ ? Values{} : std::move(values_);
  for (auto& [key, value] : mine) merged.insert_or_assign(key, value);
  for (const auto& [key, change] : changes_)
    if (!change) merged.erase(key);
  values_ = std::move(merged);
  retrying_ = false;
  fileLoaded_ = true;
  log::info("settings: saving to " + location_ + " works again");
  return true;
}

SettingsStore::Opened SettingsStore::tryOpen(const fs::path& file) {
  // A connection to a read-only file would make its journal files read-only too, and they would refuse
  // writes even once the file may be written again.
  std::error_code error;
  if (fs::is_regular_file(file, error) && access(file.c_str(), W_OK) != 0)
    return {Outcome::CannotRead, "the file is read-only"};
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);
  lastErrorCode_ = SQLITE_OK;
  // Closing the last connection checkpoints the WAL into the main file; a damaged file must be set
  // aside exactly as it was found, so that waits until the file has passed every check.
  if (raw) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  bool contentsWrong = false;
  std::optional<std::string> reason = rc == SQLITE_OK ? checkContents(&contentsWrong) : lastError();
  Outcome failed = Outcome::CannotRead;
  if (reason) {
    const int code = lastErrorCode_ & 0xff;
    if (contentsWrong || code == SQLITE_CORRUPT || code == SQLITE_NOTADB) failed = Outcome::Damaged;
  } else {
    failed = Outcome::CannotWrite;
    reason = prepareWrites();
  }
  if (!reason) {
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    persistent_ = true;
    return {Outcome::Open, {}};
  }
  begin_.reset(), commit_.reset(), rollback_.reset(), upsert_.reset(), erase_.reset(), eraseAll_.reset();
  upsertBlob_.reset(), eraseBlob_.reset();
  db_.reset();
  if (failed != Outcome::CannotWrite) values_.clear(), blobs_.clear();
  return {failed, *reason};
}

std::optional<std::string> SettingsStore::checkContents(bool* contentsWrong) {
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
  // One-shot queries of a single value; `row` holds the latest one.
  Statement row;
  auto query = [&](const char* sql) {
    row.reset();
    sqlite3_stmt* raw = nullptr;
    const bool ok = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr) == SQLITE_OK;
    row.reset(raw);
    return ok && sqlite3_step(raw) == SQLITE_ROW;
  };
  auto text = [&] { return textColumn(row.get(), 0); };
  auto wrong = [&](std::string why) {
    *contentsWrong = true;
    return why;
  };

  // Only reads, so that a damaged file is set aside as it was. The first read of a file that is not a
  // database fails here.
  if (!query("PRAGMA quick_check")) return lastError();
  if (const std::string problems = text(); problems != "ok")
    return wrong("failed its integrity check: " + firstProblem(problems));
  if (!query("SELECT count(*) FROM sqlite_master")) return lastError();
  empty_ = sqlite3_column_int(row.get(), 0) == 0;
  if (!query("PRAGMA user_version")) return lastError();
  if (const int version = sqlite3_column_int(row.get(), 0); !empty_ && version != kSchemaVersion)
    return wrong("unknown schema version " + std::to_string(version));
  row.reset();
  if (empty_) return std::nullopt;
  return loadValues(contentsWrong);
}

std::optional<std::string> SettingsStore::prepareWrites() {
  Statement row;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), "PRAGMA journal_mode=WAL", -1, &raw, nullptr) != SQLITE_OK)
    return lastError();
  row.reset(raw);
  if (sqlite3_step(raw) != SQLITE_ROW) return lastError();
  if (const std::string mode = textColumn(raw, 0); mode != "wal")
    log::error("settings: " + location_ + " cannot use a WAL journal; using " + mode +
               ", so each frame's commit is slower");
  row.reset();
  if (!exec("PRAGMA synchronous=NORMAL")) return lastError();
  if (empty_ && (!exec(kCreateTable) || !exec("PRAGMA user_version=" + std::to_string(kSchemaVersion))))
    return lastError();
  if (!exec(kCreateBlobTable)) return lastError();
  if (prepareStatements()) return lastError();
  // A read-only file opens without complaint and refuses only its first write; find out now.
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    lastErrorCode_ = SQLITE_READONLY;
    return std::string("the file is read-only");
  }
  return std::nullopt;
}

void SettingsStore::openMemory() {
  persistent_ = false;
  sqlite3* raw = nullptr;
  sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);
  // Only an allocation failure ends here; the cache still answers every read.
  if (!exec(kCreateTable) || !exec(kCreateBlobTable) || prepareStatements()) {
    log::error("settings: cannot create an in-memory database (" + lastError() + ")");
    db_.reset();
  }
}

std::optional<std::string> SettingsStore::prepareStatements() {
  auto prepare = [&](Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return rc == SQLITE_OK;
  };
  if (prepare(begin_, "BEGIN") && prepare(commit_, "COMMIT") && prepare(rollback_, "ROLLBACK") &&
      prepare(upsert_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)") &&
      prepare(erase_, "DELETE FROM settings WHERE key = ?1") && prepare(eraseAll_, "DELETE FROM settings") &&
      prepare(upsertBlob_, "INSERT OR REPLACE INTO blobs(key, version, value) VALUES(?1, ?2, ?3)") &&
      prepare(eraseBlob_, "DELETE FROM blobs WHERE key = ?1"))
    return std::nullopt;
  return "wrong schema: " + lastError();
}

std::optional<std::string> SettingsStore::selectAll(const char* sql, Statement& select, bool* contentsWrong) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
    const std::string why = lastError();
    if ((lastErrorCode_ & 0xff) != SQLITE_ERROR) return why;  // the file could not be read, e.g. it is locked
    *contentsWrong = true;
    return "wrong schema: " + why;
  }
  select.reset(raw);
  return std::nullopt;
}

std::optional<std::string> SettingsStore::loadValues(bool* contentsWrong) {
  Statement select;
  if (auto why = selectAll("SELECT key, value FROM settings", select, contentsWrong)) return why;
  sqlite3_stmt* const raw = select.get();
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const std::string keyText = textColumn(raw, 0);
    const sqlite3_int64 value = sqlite3_column_int64(raw, 1);
    if (sqlite3_column_type(raw, 0) != SQLITE_TEXT || sqlite3_column_type(raw, 1) != SQLITE_INTEGER ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      *contentsWrong = true;
      return "the setting \"" + keyText + "\" is not a 32-bit integer";
    }
    values_.emplace(keyText, static_cast<int>(value));
  }
  if (rc != SQLITE_DONE) return lastError();
  return loadBlobs(contentsWrong);
}

std::optional<std::string> SettingsStore::loadBlobs(bool* contentsWrong) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), "SELECT count(*) FROM sqlite_master WHERE name = 'blobs'", -1, &raw,
                         nullptr) != SQLITE_OK)
    return lastError();
  Statement exists(raw);
  if (sqlite3_step(raw) != SQLITE_ROW) return lastError();
  if (sqlite3_column_int(raw, 0) == 0) return std::nullopt;
  exists.reset();
  Statement select;
  if (auto why = selectAll("SELECT key, version, value FROM blobs", select, contentsWrong)) return why;
  raw = select.get();
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const std::string keyText = textColumn(raw, 0);
    const sqlite3_int64 version = sqlite3_column_int64(raw, 1);
    // An empty blob reads back as NULL bytes with the BLOB type intact.
    if (sqlite3_column_type(raw, 0) != SQLITE_TEXT || sqlite3_column_type(raw, 1) != SQLITE_INTEGER ||
        sqlite3_column_type(raw, 2) != SQLITE_BLOB || version < std::numeric_limits<int>::min() ||
        version > std::numeric_limits<int>::max()) {
      *contentsWrong = true;
      return "the blob \"" + keyText + "\" is not a version and bytes";
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(raw, 2));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(raw, 2));
    blobs_.emplace(keyText,
                   Blob{static_cast<int>(version), bytes ? std::string(bytes, size) : std::string()});
  }
  if (rc != SQLITE_DONE) return lastError();
  return std::nullopt;
}

int SettingsStore::getInt(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? 0 : found->second;
}

bool SettingsStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void SettingsStore::setInt(std::string_view key, int value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    if (found->second == value) return;
    found->second = value;
  } else {
    values_.emplace(key, value);
  }
  changes_.insert_or_assign(std::string(key), value);
}

void SettingsStore::deleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  changes_.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::deleteAll() {
  if (values_.empty() && changes_.empty()) return;
  values_.clear();
  changes_.clear();
  eraseAllPending_ = true;
}

const SettingsStore::Blob* SettingsStore::findBlob(std::string_view key) const {
  const auto found = blobs_.find(key);
  return found == blobs_.end() ? nullptr : &found->second;
}

void SettingsStore::setBlob(std::string_view key, Blob blob) {
  const auto found = blobs_.find(key);
  if (found != blobs_.end()) {
    if (found->second == blob) return;
    found->second = blob;
  } else {
    blobs_.emplace(key, blob);
  }
  blobChanges_.insert_or_assign(std::string(key), std::move(blob));
}

void SettingsStore::deleteBlob(std::string_view key) {
  const auto found = blobs_.find(key);
  if (found == blobs_.end()) return;
  blobs_.erase(found);
  blobChanges_.insert_or_assign(std::string(key), std::nullopt);
}

std::vector<std::string> SettingsStore::blobKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, blob] : blobs_) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

void SettingsStore::commitFrame() {
  if (changes_.empty() && blobChanges_.empty() && !eraseAllPending_) return;
  if (retrying_ && !retryFile()) return;
  if (db_) {
    if (const auto reason = writeChanges()) {
      if (!commitFailing_)
        log::error("settings: could not save changes to " + location_ + " (" + *reason +
                   "); keeping them and trying again every frame");
      commitFailing_ = true;
      return;
    }
    ++transactions_;
    if (commitFailing_) log::info("settings: saving to " + location_ + " works again");
    commitFailing_ = false;
  }
  changes_.clear();
  blobChanges_.clear();
  eraseAllPending_ = false;
}

std::optional<std::string> SettingsStore::writeChanges() {
  if (!step(begin_.get())) return lastError();
  auto fail = [&] {
    std::string reason = lastError();
    if (!sqlite3_get_autocommit(db_.get())) step(rollback_.get());
    return reason;
  };
  if (eraseAllPending_ && !step(eraseAll_.get())) return fail();
  for (const auto& [key, value] : changes_) {
    sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) sqlite3_bind_int(statement, 2, *value);
    if (!step(statement)) return fail();
  }
  for (const auto& [key, blob] : blobChanges_) {
    sqlite3_stmt* statement = blob ? upsertBlob_.get() : eraseBlob_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (blob) {
      sqlite3_bind_int(statement, 2, blob->version);
      sqlite3_bind_blob(statement, 3, blob->bytes.data(), static_cast<int>(blob->bytes.size()),
                        SQLITE_STATIC);
    }
    if (!step(statement)) return fail();
  }
  if (!step(commit_.get())) return fail();
  return std::nullopt;
}

bool SettingsStore::step(sqlite3_stmt* statement) {
  ++statements_;
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool SettingsStore::exec(const std::string& sql) {
  ++statements_;
  return sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SettingsStore::lastError() {
  lastErrorCode_ = db_ ? sqlite3_extended_errcode(db_.get()) : SQLITE_NOMEM;
  return db_ ? sqlite3_errmsg(db_.get()) : "out of memory";
}

fs::path defaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "playhouse";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "playhouse";
  return fs::path(".") / "playhouse-data";
}

}  // namespace platform
