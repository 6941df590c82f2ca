#pragma once

#include <memory>

#include "accounts/flows/FlowSupport.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::UI {
class DialogController;
}

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

/// A dialog without buttons that says the game is waiting. Each Show opens one; Hide closes the last.
class WaitingController final : public Object, public CV::Framework::Users::IWaitingController {
 public:
  void Show() override;
  void Hide() override;

 private:
  /// The window manager ignores the close of a window that still waits for its turn on the layer, and would show it
  /// later with nobody left to close it; such a dialog is closed as soon as it has been shown.
  Task<> CloseOnceShown(std::shared_ptr<CV::Framework::UI::DialogController> dialog);

  Inject<IWindowManager> _windowManager;
  std::shared_ptr<CV::Framework::UI::DialogController> _dialogController;
};

/// A new waiting indicator of the account flows, made by the container of the scene.
std::shared_ptr<CV::Framework::Users::IWaitingController> NewWaitingController(Container& container);

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
