#pragma once

// What the unlinking asks of the game's screens. The flow draws nothing itself.

#include <memory>
#include <optional>
#include <string>

#include "accounts/flows/FlowSupport.h"
#include "framework/core/windows/IWindowController.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Users::SsoUnlinking::UI {

using WindowSystem::Windows::IWindowController;

class IUiProvider {
 public:
  virtual ~IUiProvider() = default;
  /// The dialog's controller once it has opened; it may have to wait for another one to close.
  virtual Task<std::shared_ptr<IWindowController>> OpenConfirmation1Dialog(Action confirmCallback,
                                                                           Action cancelCallback) = 0;
  virtual Task<std::shared_ptr<IWindowController>> OpenConfirmation2Dialog(Action confirmCallback,
                                                                           Action cancelCallback) = 0;
  virtual std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(Action confirmCallback) = 0;
  virtual std::shared_ptr<IWindowController> OpenFailedResultDialog(Action confirmCallback,
                                                                    const std::optional<std::string>& error) = 0;
  virtual std::shared_ptr<IWaitingController> GetWaitingController() = 0;
};

}  // namespace CV::Framework::Users::SsoUnlinking::UI
