#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Event.h"

namespace CV::Framework::Core::Pause {

enum class PauseStatus { Pause, Unpause };

/// Tells everybody when the game goes to the background and when it returns. One instance feeds the static members.
class PauseManager final : public Object {
 public:
  PauseManager();

  static bool IsPause();
  static const Event<PauseStatus>& OnPauseStatusChange();
};

/// Makes the one PauseManager at the start; it lives as long as the container does.
struct PauseInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Core::Pause
