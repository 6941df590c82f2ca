#include "platform/storage/CompiledTemplates.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include <fmt/format.h>

namespace Platform::CompiledTemplates {
namespace {

namespace fs = std::filesystem;

/// What tells one version of a file from another without reading it.
std::string Stamp(const Path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return {};
  const auto changed = fs::last_write_time(file, error).time_since_epoch().count();
  if (error) return {};
  return fmt::format("{}\n{}\n{}\n", file.native(), size, changed);
}

std::vector<std::string> StampsOf(const Path& source) {
  std::vector<std::string> stamps;
  std::error_code error;
  if (!fs::is_directory(source, error)) {
    stamps.push_back(Stamp(source));
    return stamps;
  }
  for (auto entry = fs::recursive_directory_iterator(source, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    if (entry->is_regular_file(error)) stamps.push_back(Stamp(entry->path()));
  }
  return stamps;
}

/// FNV-1a: a name for the folder, not a safeguard. Two sources that happened to share one would only mean a compiled
/// template that Qt refuses or recompiles.
std::uint64_t Digest(const std::vector<std::string>& stamps) {
  std::uint64_t digest = 0xcbf29ce484222325;
  for (const std::string& stamp : stamps) {
    for (const char c : stamp) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  }
  return digest;
}

void RemoveAllBut(const Path& parent, const Path& kept) {
  std::error_code error;
  for (auto entry = fs::directory_iterator(parent, error); !error && entry != fs::end(entry); entry.increment(error)) {
    std::error_code ignored;
    if (entry->path() != kept) fs::remove_all(entry->path(), ignored);
  }
}

}  // namespace

Path Prepare(const std::vector<Path>& sources) {
  std::vector<std::string> stamps;
  for (const Path& source : sources) std::ranges::move(StampsOf(source), std::back_inserter(stamps));
  std::ranges::sort(stamps);
  const Path parent = Paths::Data() / "compiled";
  Path folder = parent / fmt::format("{:016x}", Digest(stamps));
  RemoveAllBut(parent, folder);
  return folder;
}

}  // namespace Platform::CompiledTemplates
