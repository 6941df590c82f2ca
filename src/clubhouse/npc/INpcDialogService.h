#pragma once

#include <memory>
#include <string>

#include "framework/core/windows/IWindowController.h"

namespace Plumtide::Scenes::Generic {

/// Plays the townspeople's stories in its scene.
class INpcDialogService {
 public:
  virtual ~INpcDialogService() = default;

  /// Gives the dialog's window, which closes when the story ends.
  virtual std::shared_ptr<WindowSystem::Windows::IWindowController> ShowStory(const std::string& key) = 0;
};

}  // namespace Plumtide::Scenes::Generic
