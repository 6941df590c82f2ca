#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/Paths.h"

struct sqlite3;

namespace Plumtide::Server {

/// A SQLite file. Values reach a statement only as bound parameters. What fails throws.
class Database {
 public:
  using Value = std::variant<std::int64_t, std::string>;

  explicit Database(const Path& file);

  /// Gives the first column of each row.
  std::vector<std::string> Run(const char* sql, const std::vector<Value>& parameters = {});
  /// Whether a transaction is open. SQLite ends one by itself when a write fails for want of room or by an I/O error.
  bool IsInTransaction() const;

 private:
  void Check(bool succeeded) const;

  std::shared_ptr<sqlite3> _connection;
};

}  // namespace Plumtide::Server
