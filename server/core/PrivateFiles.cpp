#include "server/core/PrivateFiles.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace Plumtide::Server::PrivateFiles {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms Others = fs::perms::group_all | fs::perms::others_all;

}  // namespace

void MakeFolders(const Path& folder) {
  if (folder.empty() || fs::is_directory(folder)) return;
  MakeFolders(folder.parent_path());
  // Made with its mode, so that it is never open to others, not even for a moment.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    throw fs::filesystem_error("Cannot make", folder, std::error_code(errno, std::generic_category()));
}

void Mend(const Path& folder) {
  if (!fs::is_directory(folder)) return;
  fs::permissions(folder, Others, fs::perm_options::remove);
  // A link could lead anywhere, and what it leads to is not the server's to change.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_symlink()) fs::permissions(entry.path(), Others, fs::perm_options::remove);
  }
}

}  // namespace Plumtide::Server::PrivateFiles
