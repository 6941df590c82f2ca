/*
 * Works out where the program, its content and its stored data lie. The content folder is found
 * once from the program's location, while the data folder starts at a default that SetData can
 * replace.
 */
#include "platform/storage/Paths.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Platform::Paths {
namespace {

constexpr std::array<std::string_view, 8> AddressSuffixes{".prefab", ".png", ".jpg", ".asset",
                                                          ".wav",    ".mp3", ".ogg", ".json"};

Path DefaultData() {
  // The XDG standard has relative paths ignored, and an empty value fails the same test.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') return Path(data) / "plumtide";
  const char* home = std::getenv("HOME");
  return Path(home != nullptr ? home : ".") / ".local/share/plumtide";
}

Path& DataFolder() {
  static Path folder = DefaultData();
  return folder;
}

}  // namespace

Path Program() { return std::filesystem::read_symlink("/proc/self/exe"); }

Path Content() {
  static const Path folder = std::filesystem::weakly_canonical(Program().parent_path() / "../content");
  return folder;
}

std::optional<Path> OfAddress(std::string_view section, std::string_view address, std::string_view suffix) {
  Path relative(address);
  // Joining an absolute path would replace the content folder, and a null byte would end the name
  // early in a system call.
  if (relative.is_absolute() || address.find('\0') != std::string_view::npos ||
      std::ranges::any_of(relative, [](const Path& step) { return step == ".."; })) {
    return std::nullopt;
  }
  // Other endings are part of the name: "v1.2" with ".svg" gives "v1.2.svg".
  if (std::ranges::count(AddressSuffixes, relative.extension().native()) > 0) relative.replace_extension();
  return (Content() / section / relative) += suffix;
}

Path Data() { return DataFolder(); }
void SetData(Path folder) { DataFolder() = std::move(folder); }

}  // namespace Platform::Paths
