/*
 * Appends lines to one file at a time and counts the bytes written, holding lines in memory until
 * a file is open.
 */
#include "framework/core/logging/file/LogFile.h"

#include <stdexcept>
#include <utility>

#include "platform/storage/Files.h"

namespace CV::Framework::Core::Logger {
namespace {

// Checked before a line is added, so the last one accepted may take the buffer past it.
constexpr std::size_t MaxWaitingBytes = 1 << 20;

}  // namespace

void LogFile::Open(Path path) {
  Close();
  _pathToFile = std::move(path);
  // Made this way, the file is readable by its owner alone.
  Files::Append(_pathToFile, "");
  _stream.open(_pathToFile, std::ios::binary | std::ios::app);
  Write(std::exchange(_waitingLines, {}));
}

void LogFile::Close() {
  _stream = {};
  _length = 0;
}

void LogFile::WriteLine(std::string_view text) {
  const std::string line = std::string(text) + '\n';
  if (_stream.is_open()) {
    Write(line);
  } else if (_waitingLines.size() < MaxWaitingBytes) {
    _waitingLines += line;
  }
}

void LogFile::Write(std::string_view text) {
  // A stream that has failed once refuses all further output until its error state is cleared.
  _stream.clear();
  if (!(_stream << text << std::flush)) throw std::runtime_error("Cannot write to " + _pathToFile.string());
  // The newline is already in the text, so the line "abc" counts as 4.
  _length += std::ssize(text);
}

}  // namespace CV::Framework::Core::Logger
