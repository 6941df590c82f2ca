/*
 * Declares the dialogs that the unlinking flow asks for through its interface, which keeps window
 * handling out of the flow.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "accounts/flows/unlinking/SsoUnlinkingManager.h"
#include "framework/core/windows/IWindowManager.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

using WindowSystem::Windows::IWindowController;

class SsoUnlinkingUiProvider final : public Object, public CV::Framework::Users::SsoUnlinking::UI::IUiProvider {
 public:
  DESCRIBE_BASES(SsoUnlinkingUiProvider, IUiProvider)

  Task<std::shared_ptr<IWindowController>> OpenConfirmation1Dialog(Action confirmCallback,
                                                                   Action cancelCallback) override;
  // Like the first confirmation, this gives a task, since the dialog's controller exists only once
  // the deferred open has gone through.
  Task<std::shared_ptr<IWindowController>> OpenConfirmation2Dialog(Action confirmCallback,
                                                                   Action cancelCallback) override;
  // Unlike the confirmations, the result notices return the controller itself, so a caller must
  // not treat the two kinds alike.
  std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(Action confirmCallback) override;
  std::shared_ptr<IWindowController> OpenFailedResultDialog(Action confirmCallback,
                                                            const std::optional<std::string>& error) override;
  std::shared_ptr<CV::Framework::Users::IWaitingController> GetWaitingController() override;

 private:
  Inject<IWindowManager> _windowManager;
  // Serves only to create waiting controllers; the dialogs need just the window manager.
  Inject<Container> _diContainer;
};

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
