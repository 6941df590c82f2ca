/*
 * Declares the removal flow's way to its dialogs: the flow hands in callbacks and gets window
 * controllers back, without knowing which dialogs or texts are used. The class holds just its two
 * injected services and no state of the run.
 */
#pragma once

#include <memory>
#include <optional>

#include "accounts/flows/removal/AccountRemovalManager.h"
#include "framework/core/windows/IWindowManager.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

using WindowSystem::Windows::IWindowController;

class AccountRemovalUiProvider final : public Object, public CV::Framework::Users::AccountRemoval::UI::IUiProvider {
 public:
  DESCRIBE_BASES(AccountRemovalUiProvider, IUiProvider)

  std::shared_ptr<IWindowController> OpenConfirmation1Dialog(Action confirmCallback, Action cancelCallback) override;
  std::shared_ptr<IWindowController> OpenConfirmation2Dialog(Action confirmCallback, Action cancelCallback) override;
  std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(
      const CV::Framework::Users::AccountRemoval::RemovalResponse& response, Action confirmCallback) override;
  // The response is optional because a removal can also fail before the server was asked; the
  // successful result has one to pass in every case.
  std::shared_ptr<IWindowController> OpenFailedResultDialog(
      const std::optional<CV::Framework::Users::AccountRemoval::RemovalResponse>& response,
      Action confirmCallback) override;
  std::shared_ptr<CV::Framework::Users::IWaitingController> GetWaitingController() override;

 private:
  Inject<IWindowManager> _windowManager;
  Inject<Container> _diContainer;
};

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
