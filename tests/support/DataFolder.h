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
  /// Makes the game keep its data here again, as on a second device.
  void Use() const { Platform::Paths::SetData(_folder); }

 private:
  Platform::Path _folder;
};

}  // namespace Testing
