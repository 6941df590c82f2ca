/*
 * Binds what the account removal, SSO unlinking and email sign-up flows need, and connects two
 * windows with the views they show. InstallAccountFlows runs the three installers and then adds
 * the view factory, the mapper and the opener of the guest registration window. Once initialized,
 * the mapper registers both window controllers with the factory methods that make their views.
 * RegisterAccountFlowViews works without the container and makes the view types known to
 * ViewTypes.
 */
#include "accounts/ui/AccountFlowsInstaller.h"

#include "accounts/flows/removal/AccountRemovalProxy.h"
#include "accounts/flows/removal/AccountRemovalStateBehaviors.h"
#include "accounts/flows/signup/SignUpWithEmailProxy.h"
#include "accounts/flows/signup/SigningUpWithEmailStateBehaviors.h"
#include "accounts/flows/unlinking/SsoUnlinkingProxy.h"
#include "accounts/flows/unlinking/SsoUnlinkingStateBehaviors.h"
#include "accounts/ui/AccountRemovalUiProvider.h"
#include "accounts/ui/IRegisterGuestWindowOpener.h"
#include "accounts/ui/LoginScene.h"
#include "accounts/ui/PtdRegisterGuestPresenter.h"
#include "accounts/ui/SigningUpWithEmailUiProvider.h"
#include "accounts/ui/SsoUnlinkingUiProvider.h"
#include "accounts/ui/UpdateEmailPasswordWindowController.h"
#include "accounts/users/AccountChecks.h"
#include "framework/assets/ViewFactory.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/scene/ViewTypes.h"

using CV::Framework::Users::Common::EmailValidator;
using CV::Framework::Users::Common::PasswordStrengthChecker;

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

using namespace CV::Framework::Users;

namespace {

// Ties each view type to its resource path. The type and the path have to be changed together,
// since the view is requested by both.
class AccountFlowsFactory final : public CV::Framework::AssetsManager::ViewFactory {
 public:
  Task<Ref<UpdateEmailPasswordWindowView>> CreateUpdateEmailPasswordView(Ref<Node> parent) {
    return CreateView<UpdateEmailPasswordWindowView>("Settings/UpdateEmailPasswordPopUp", parent);
  }
  Task<Ref<PtdRegisterGuestView>> CreateRegisterGuestView(Ref<Node> parent) {
    return CreateView<PtdRegisterGuestView>("Login/RegisterGuest", parent);
  }
};

// Registers in Initialize and not in a constructor, because it needs both injected members by
// then.
class AccountFlowsMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    // Only the factory method is handed over, so no view is created at this point.
    _registration->Register<UpdateEmailPasswordWindowController>(_factory.Get(),
                                                                 &AccountFlowsFactory::CreateUpdateEmailPasswordView);
    _registration->Register<PtdRegisterGuestPresenter>(_factory.Get(), &AccountFlowsFactory::CreateRegisterGuestView);
  }

 private:
  Inject<AccountFlowsFactory> _factory;
  Inject<IWindowRegistration> _registration;
};

// Lets callers open the window through the interface, without depending on the presenter or its
// view.
class RegisterGuestWindowOpener final : public Object, public IRegisterGuestWindowOpener {
 public:
  DESCRIBE_BASES(RegisterGuestWindowOpener, IRegisterGuestWindowOpener)

  void OpenRegisterGuestWindow() override { _windowManager->Open<PtdRegisterGuestPresenter>(nullptr, true); }

 private:
  Inject<IWindowManager> _windowManager;
};

}  // namespace

void AccountRemovalInstaller::InstallBindings(Container& container) {
  container.Bind<AccountRemoval::AccountRemovalManager>();
  container.Bind<AccountRemoval::DefaultAccountRemovalStateBehaviorFactory>();
  container.Bind<AccountRemoval::Rest::AccountRemovalProxy>();
  container.Bind<AccountRemovalUiProvider>();
}

void SsoUnlinkingInstaller::InstallBindings(Container& container) {
  container.Bind<SsoUnlinking::SsoUnlinkingManager>();
  container.Bind<SsoUnlinking::DefaultSsoUnlinkingStateBehaviorFactory>();
  // Neither of the other two installers binds this checker or the email validator, so a flow that
  // injects them also needs this installer.
  container.Bind<PasswordStrengthChecker>();
  container.Bind<EmailValidator>();
  container.Bind<SsoUnlinking::Rest::SsoUnlinkingProxy>();
  container.Bind<SsoUnlinkingUiProvider>();
}

void SigningUpWithEmailInstaller::InstallBindings(Container& container) {
  container.Bind<SigningUpWithEmail::SigningUpWithEmailManager>();
  container.Bind<SigningUpWithEmail::DefaultSigningUpWithEmailStateBehaviorFactory>();
  container.Bind<SigningUpWithEmail::Rest::SignUpWithEmailProxy>();
  container.Bind<SigningUpWithEmailUiProvider>();
}

void InstallAccountFlows(Container& container) {
  AccountRemovalInstaller::InstallBindings(container);
  SsoUnlinkingInstaller::InstallBindings(container);
  SigningUpWithEmailInstaller::InstallBindings(container);
  // The mapper injects this factory, so the two bindings belong together.
  container.Bind<AccountFlowsFactory>();
  container.Bind<AccountFlowsMapper>();
  container.Bind<RegisterGuestWindowOpener>();
}

// A new window needs its view listed here, besides a factory method and a line in the mapper.
// ErrorTooltip is listed although the factory has no method for it.
void RegisterAccountFlowViews() {
  ViewTypes::Register<UpdateEmailPasswordWindowView, PtdRegisterGuestView, Scenes::Settings::ErrorTooltip>();
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
