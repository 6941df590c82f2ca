#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/storage/Paths.h"

namespace CV::Framework::Core::Logger {

/// The file that the log is writing to. Each line is flushed, so that it survives a crash. Failures throw.
class LogFile {
 public:
  /// Closes the previous file, and writes the lines that have waited for one.
  void Open(Path path);
  void Close();
  /// While no file is open, lines wait in memory, up to a limit.
  void WriteLine(std::string_view text);

  const Path& PathToFile() const { return _pathToFile; }
  /// Zero while no file is open.
  std::int64_t Length() const { return _length; }

 private:
  void Write(std::string_view text);

  Path _pathToFile;
  std::ofstream _stream;
  std::int64_t _length = 0;
  std::string _waitingLines;
};

}  // namespace CV::Framework::Core::Logger
