#include "platform/assets/KeptPixels.h"

#include <QThreadPool>
#include <algorithm>
#include <map>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"

namespace Platform::KeptPixels {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Packed = ".pixels.gz";

Path Folder() { return Paths::Data() / "painted"; }
Path Drawings() { return Paths::Content() / "sprites"; }

/// A drawing's file as it stands: the name that its pixels are kept under, and what follows their size in it.
struct Version {
  std::string Name;
  std::string Tail;
};

std::optional<Version> VersionOf(const Path& drawing) {
  std::error_code error;
  const auto size = fs::file_size(drawing, error);
  if (error) return std::nullopt;
  const auto changed = fs::last_write_time(drawing, error).time_since_epoch().count();
  if (error) return std::nullopt;
  std::string name = drawing.lexically_relative(Drawings()).replace_extension().generic_string();
  std::ranges::replace(name, '/', '-');
  return Version{std::move(name), fmt::format("-{}-{:x}{}", size, changed, Packed)};
}

/// "1516x1664".
bool IsPixelSize(std::string_view text) {
  const auto digits = [](std::string_view part) {
    return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
  };
  const auto times = text.find('x');
  return times != std::string_view::npos && digits(text.substr(0, times)) && digits(text.substr(times + 1));
}

/// The kept names of every drawing, by name, each with the tails that the drawing's file gives them. Nothing if the
/// drawings cannot all be looked at.
using Versions = std::multimap<std::string, std::string, std::less<>>;
std::optional<Versions> CurrentVersions() {
  Versions versions;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(Drawings(), error), end; !error && entry != end; entry.increment(error)) {
    if (!entry->is_regular_file(error) || entry->path().extension() != ".svg") continue;
    const std::optional<Version> version = VersionOf(entry->path());
    if (!version) return std::nullopt;
    versions.emplace(version->Name, version->Tail);
  }
  if (error || versions.empty()) return std::nullopt;
  return versions;
}

/// Names may hold dashes, so each dash is tried as the one between a drawing's name and the size.
bool IsCurrent(std::string_view file, const Versions& versions) {
  for (auto dash = file.find('-'); dash != std::string_view::npos; dash = file.find('-', dash + 1)) {
    const auto [first, last] = versions.equal_range(file.substr(0, dash));
    for (auto version = first; version != last; ++version) {
      const std::string_view rest = file.substr(dash + 1);
      if (rest.ends_with(version->second) && IsPixelSize(rest.substr(0, rest.size() - version->second.size()))) {
        return true;
      }
    }
  }
  return false;
}

bool IsStale(const fs::directory_entry& entry, const Versions& versions, fs::file_time_type paintsSince) {
  const std::string name = entry.path().filename().string();
  // Older versions of the game kept pictures, which are no longer read.
  if (name.ends_with(".png")) return true;
  if (name.ends_with(Packed)) return !IsCurrent(name, versions);
  if (name.ends_with(".part")) {
    std::error_code error;
    const auto written = entry.last_write_time(error);
    return !error && written < paintsSince;
  }
  return false;
}

int PruneIn(const Path& folder, fs::file_time_type paintsSince) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return 0;
  const std::optional<Versions> versions = CurrentVersions();
  if (!versions) return 0;
  int removed = 0;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code fault;
    if (entry->is_regular_file(fault) && IsStale(*entry, *versions, paintsSince) && fs::remove(entry->path(), fault)) {
      ++removed;
    }
  }
  return removed;
}

}  // namespace

std::optional<Path> FileOf(const Path& drawing, int width, int height) {
  std::optional<Version> version = VersionOf(drawing);
  if (!version) return std::nullopt;
  return Folder() / fmt::format("{}-{}x{}{}", version->Name, width, height, version->Tail);
}

int Prune(fs::file_time_type paintsSince) { return PruneIn(Folder(), paintsSince); }

void PruneAhead() {
  // The folder is looked up here, on the thread that may change the data folder.
  QThreadPool::globalInstance()->start([folder = Folder(), paintsSince = fs::file_time_type::clock::now()] {
    const int removed = PruneIn(folder, paintsSince);
    if (removed == 0) return;
    // The log's listeners belong to the main thread.
    FrameLoop::Post({Lifetime::Forever(), [removed] {
                       EngineLog::Info(
                           fmt::format("Removed {} kept drawings that the content no longer shows", removed));
                     }});
  });
}

}  // namespace Platform::KeptPixels
