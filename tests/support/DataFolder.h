#pragma once

#include "platform/storage/Paths.h"

namespace Testing {

/// Gives the game a new, empty data folder, and removes it again.
class DataFolder {
 public:
  DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  Platform::Path operator/(const Platform::Path& relative) const { return _folder / relative; }

 private:
  Platform::Path _folder;
};

}  // namespace Testing
