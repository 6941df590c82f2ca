/*
 * Reads and writes whole files through POSIX descriptors, each owned by an OpenFile that closes it
 * and turns failed calls into exceptions. Write fills a temporary file beside the target, flushes
 * it and renames it over the target, while Append adds to the file in place.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <array>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  // A file created here gets at most mode 0600, while an existing one keeps its own. O_CLOEXEC
  // keeps the descriptor from programs that this process executes.
  OpenFile(Path path, int flags)
      : _path(std::move(path)), _descriptor(Check(open(_path.c_str(), flags | O_CLOEXEC, 0600))) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  std::string ReadAll() const {
    std::string content;
    // A count of zero marks the end of the file and ends the loop. A file of 20000 bytes may come
    // as 16384 and then 3616.
    std::array<char, 1 << 14> block{};
    while (const auto count = Check(read(_descriptor, block.data(), block.size()))) content.append(block.data(), count);
    return content;
  }

  // The system may take only part of the bytes, so what it took is cut from the front and the rest
  // is offered again.
  void WriteAll(std::string_view content) const {
    while (!content.empty()) content.remove_prefix(Check(write(_descriptor, content.data(), content.size())));
  }

  void Flush() const { Check(fdatasync(_descriptor)); }

 private:
  template <class Result>
  Result Check(Result result) const {
    if (result < 0) throw fs::filesystem_error("Cannot access", _path, std::error_code(errno, std::generic_category()));
    return result;
  }

  // Must stay above the descriptor: members are initialised in the order of declaration, and
  // opening the file uses the path, also for its error.
  Path _path;
  int _descriptor;
};

}  // namespace

bool Exists(const Path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

std::optional<UtcTime> LastAccessTime(const Path& file) {
  struct stat status{};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return std::chrono::system_clock::from_time_t(status.st_atime);
}

std::string Read(const Path& file) { return OpenFile(file, O_RDONLY).ReadAll(); }

std::optional<std::string> TryRead(const Path& file) {
  try {
    return Read(file);
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
}

void Write(const Path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  // Named after the process, so that two processes that write one file at once (two tests saving the same
  // screenshot) do not take each other's half-written copy away.
  const Path temporary = Path(file) += ".tmp" + std::to_string(getpid());
  try {
    const OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    output.WriteAll(content);
    // The data has to reach the disk before the rename, or a power cut could leave the target's
    // name on incomplete content.
    output.Flush();
    fs::rename(temporary, file);
  } catch (const fs::filesystem_error&) {
    Delete(temporary);
    throw;
  }
}

void Append(const Path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(content);
}

bool Delete(const Path& file) { return unlink(file.c_str()) == 0; }

std::vector<Path> List(const Path& folder, std::string_view suffix) {
  std::vector<Path> files;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) files.push_back(entry.path());
  }
  // Directories are walked in no specified order, so sorting is what makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace Platform::Files
