/*
 * Keeps all values in a map that answers every read, with an SQLite table behind it for the next
 * run. The constructor loads the whole table once; after that the table is only written to. A null
 * `database_` means that nothing could be opened, and the store then works from memory alone.
 * Success is `SQLITE_OK` from `open`, but `SQLITE_DONE` from `readAll` and `write`, which end by
 * stepping a statement.
 */
#include "platform/key_value_store.h"

#include <sqlite3.h>

#include "base/log.h"
#include "base/num_ex.h"

namespace pemo {

namespace fs = std::filesystem;

/// The table of entries on disk. Each operation gives SQLite's result code.
class KeyValueStore::Database {
 public:
  int open(const fs::path& file) {
    std::error_code ignored;  // Opening reports what matters.
    fs::create_directories(file.parent_path(), ignored);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Taken over before the result is checked, because SQLite usually hands out a connection even
    // on failure, and it has to be closed.
    connection_.reset(connection);
    if (result != SQLITE_OK) return result;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
    // Set before the first statement, so that the set-up below also waits for a lock.
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    return sqlite3_exec(connection,
                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                        "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY, value BLOB)",
                        nullptr, nullptr, nullptr);
  }

  int readAll(std::map<std::string, std::string, std::less<>>& values) {
    const Statement rows = prepare("SELECT key, value FROM entries");
    if (!rows) return sqlite3_errcode(connection_.get());
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
      values[column(rows, 0)] = column(rows, 1);
    }
    return result;
  }

  int write(std::string_view key, std::string_view value) {
    const Statement row = prepare("INSERT OR REPLACE INTO entries VALUES (?, ?)");
    if (!row) return sqlite3_errcode(connection_.get());
    // `SQLITE_STATIC` makes no copy. That holds because both views outlive the statement, which is
    // finalised on return.
    sqlite3_bind_blob64(row.get(), 1, key.data(), key.size(), SQLITE_STATIC);
    sqlite3_bind_blob64(row.get(), 2, value.data(), value.size(), SQLITE_STATIC);
    return sqlite3_step(row.get());
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  /// How long to wait for a second copy of the app that is writing.
  static constexpr int kBusyMilliseconds = 20;

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
  }

  static std::string column(const Statement& row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
    // SQLite gives a null pointer for an empty blob. The bytes are copied because the next step
    // invalidates them.
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), index)) : std::string();
  }

  // `sqlite3_close` refuses while a statement is open, so statements must not outlive the call
  // that prepares them.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

KeyValueStore::KeyValueStore(const fs::path& file, Log& log) : log_(log) {
  const auto load = [&] {
    // Drops rows that a failed first attempt may have read.
    values_.clear();
    database_ = std::make_unique<Database>();
    const int result = database_->open(file);
    return result == SQLITE_OK ? database_->readAll(values_) : result;
  };

  int result = load();
  // `SQLITE_ERROR` is included because a table without the expected columns gives it. Other
  // failures, such as a locked file, leave the file alone.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    log_.print("the key-value store is damaged and starts anew");
    // Closes the connection before its files are removed.
    database_.reset();
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix, ignored);
    result = load();
  }
  if (result != SQLITE_DONE) {
    log_.error("key-value store", sqlite3_errstr(result));
    database_.reset();
  }
}

KeyValueStore::~KeyValueStore() = default;

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::string(fallback) : entry->second;
}

std::int64_t KeyValueStore::getInteger(std::string_view key, std::int64_t fallback) const {
  return NumEx::parseInteger(getString(key)).value_or(fallback);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
  // Memory changes first, so a value that cannot be written still holds for this run.
  values_[std::string(key)] = value;
  if (!database_) return;
  if (const int result = database_->write(key, value); result != SQLITE_DONE) {
    log_.error("key-value store", sqlite3_errstr(result));
  }
}

void KeyValueStore::setInteger(std::string_view key, std::int64_t value) {
  // Stored as decimal text, so `getString` reads 42 as "42".
  setString(key, std::to_string(value));
}

}  // namespace pemo
