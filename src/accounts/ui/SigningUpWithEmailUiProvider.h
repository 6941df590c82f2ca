/*
 * Declares the provider through which the e-mail sign-up flow gets its windows, so that the flow
 * depends on an interface alone.
 */
#pragma once

#include <memory>
#include <string>

#include "accounts/flows/signup/SigningUpWithEmailManager.h"
#include "framework/core/windows/IWindowManager.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

class SigningUpWithEmailUiProvider final : public Object, public CV::Framework::Users::SigningUpWithEmail::IUiProvider {
 public:
  DESCRIBE_BASES(SigningUpWithEmailUiProvider, IUiProvider)

  Task<std::shared_ptr<CV::Framework::Users::SigningUpWithEmail::ISignUpWindowController>> OpenSignUpWithEmailWindow()
      override;
  // Each call makes a new controller, so the caller must keep the one it showed in order to hide
  // it.
  std::shared_ptr<CV::Framework::Users::IWaitingController> GetWaitingController() override;
  Task<std::shared_ptr<WindowSystem::Windows::IWindowController>> OpenFailedResultDialog(
      Action confirmCallback, const std::string& error) override;

 private:
  Inject<IWindowManager> _windowManager;
  // Used to create the waiting controllers; the other windows go through the window manager.
  Inject<Container> _diContainer;
};

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
