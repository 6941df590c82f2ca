/*
 * Backs the data folder with a uniquely named directory under the system's temporary one.
 */
#include "support/DataFolder.h"

#include <cstdlib>

namespace Testing {

DataFolder::DataFolder() {
  // mkdtemp writes the final name over the six Xs, so this string must be writable.
  std::string pattern = std::filesystem::temp_directory_path() / "plumtide-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create " + pattern);
  _folder = pattern;
  Platform::Paths::SetData(_folder);
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_folder, ignored);
}

}  // namespace Testing
