#include "server/core/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "server/core/PrivateFiles.h"

namespace Plumtide::Server {
namespace {

namespace fs = std::filesystem;

/// The database lies in the server's data folder, with all else that the server keeps. SQLite gives its other files
/// the mode of the database, which is made first; what an older server left open is mended.
void KeepPrivate(const Path& file) {
  PrivateFiles::MakeFolders(file.parent_path());
  if (!fs::exists(file)) {
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (made < 0) throw fs::filesystem_error("Cannot make", file, std::error_code(errno, std::generic_category()));
    close(made);
  }
  PrivateFiles::Mend(file.parent_path());
}

}  // namespace

Database::Database(const Path& file) {
  KeepPrivate(file);
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(file.c_str(), &connection);
  _connection.reset(connection, sqlite3_close);
  Check(opened == SQLITE_OK);

  // The accounts are also held in memory, so a second server on the same file must not start.
  Run("PRAGMA locking_mode = EXCLUSIVE");
  // A commit then survives the death of the process without waiting for the disk.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

std::vector<std::string> Database::Run(const char* sql, const std::vector<Value>& parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalized(statement, sqlite3_finalize);

  int place = 0;
  for (const Value& parameter : parameters) {
    const auto* text = std::get_if<std::string>(&parameter);
    Check(SQLITE_OK == (text != nullptr
                            ? sqlite3_bind_blob64(statement, ++place, text->data(), text->size(), SQLITE_STATIC)
                            : sqlite3_bind_int64(statement, ++place, std::get<std::int64_t>(parameter))));
  }

  std::vector<std::string> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* column = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    rows.emplace_back(column, column + sqlite3_column_bytes(statement, 0));
  }
  Check(status == SQLITE_DONE);
  return rows;
}

bool Database::IsInTransaction() const { return sqlite3_get_autocommit(_connection.get()) == 0; }

void Database::Check(bool succeeded) const {
  if (!succeeded)
    throw std::runtime_error(std::string("the database has failed: ") + sqlite3_errmsg(_connection.get()));
}

}  // namespace Plumtide::Server
