#pragma once

#include <optional>
#include <string>

#include "platform/storage/Paths.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// Lets the player choose a picture on their disk.
class FilePicker final : public Widget {
 public:
  /// None if they cancel.
  static Task<std::optional<Path>> PickImage(std::string title);
};

}  // namespace Platform
