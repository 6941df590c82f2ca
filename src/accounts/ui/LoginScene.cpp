/*
 * Builds the login scene and leaves it once the player has signed in. The installer binds the
 * factory, mapper and controller, waits a frame, and then opens the holder window followed by the
 * main one. For those windows to get their views, the mapper must already have registered each
 * presenter with the factory method that makes its view. The controller watches the shared login
 * state and moves on to the preloading scene when the credentials are to be saved.
 */
#include "accounts/ui/LoginScene.h"

#include "engine/scenes/SceneTransitionUtils.h"
#include "framework/assets/IResourceManager.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/ISceneNamesConfig.h"
#include "framework/core/clearable/ClearableManager.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "platform/tasks/Waits.h"
#include "ui/dialogs/DialogInstaller.h"

using CV::Framework::Login::UI::LoginHolderPresenter;
using CV::Framework::Login::UI::LoginMainPresenter;
using CV::Framework::Login::UI::LoginUIFactory;
using CV::Framework::Login::UI::LoginUIMapper;
using CV::Framework::SharedModels::Login::LoginState;

namespace CV::Framework::Login::UI {

// The UI:: prefix is needed because inside the class the plain name means this method, not the
// view type. The path comes from a virtual method, so a derived factory can swap the template
// alone.
Task<Ref<UI::CreateCorvaneUserView>> LoginUIFactory::CreateCorvaneUserView(Ref<Node> parent) {
  return CreateHolderElement<UI::CreateCorvaneUserView>(parent, CreateCorvanePath());
}

Task<Ref<UI::CreateGuestUserView>> LoginUIFactory::CreateGuestUserView(Ref<Node> parent) {
  return CreateHolderElement<UI::CreateGuestUserView>(parent, CreateGuestUserPath());
}

Task<Ref<ForgotPasswordView>> LoginUIFactory::CreateForgotPasswordView(Ref<Node> parent) {
  return CreateHolderElement<ForgotPasswordView>(parent, ForgotPasswordPath());
}

Task<Ref<LoginCVView>> LoginUIFactory::CreateLoginCVView(Ref<Node> parent) {
  return CreateHolderElement<LoginCVView>(parent, LoginCVPath());
}

Task<Ref<LoginHolderView>> LoginUIFactory::CreateLoginHolderView(Ref<Node> parent) {
  return CreateHolderElement<LoginHolderView>(parent, LoginHolderPath());
}

Task<Ref<LoginMainView>> LoginUIFactory::CreateLoginMainView(Ref<Node> parent) {
  return CreateHolderElement<LoginMainView>(parent, LoginMainPath());
}

Task<Ref<RegisterGuestView>> LoginUIFactory::CreateRegisterGuestView(Ref<Node> parent) {
  return CreateHolderElement<RegisterGuestView>(parent, RegisterGuestPath());
}

void LoginUIMapper::Register() {
  // The injected member has the same name as its type and hides it, hence UI::LoginUIFactory for
  // the type here and below.
  UI::LoginUIFactory* factory = LoginUIFactory.Get();
  WindowRegistration->Register<CreateGuestUserPresenter>(factory, &UI::LoginUIFactory::CreateGuestUserView);
  // Goes through a virtual method so that a derived mapper can register a different main window
  // and keep the rest.
  RegisterLoginMainPresenter();
  WindowRegistration->Register<ForgotPasswordPresenter>(factory, &UI::LoginUIFactory::CreateForgotPasswordView);
  WindowRegistration->Register<LoginHolderPresenter>(factory, &UI::LoginUIFactory::CreateLoginHolderView);
  WindowRegistration->Register<CreateCorvaneUserPresenter>(factory, &UI::LoginUIFactory::CreateCorvaneUserView);
  WindowRegistration->Register<LoginCVPresenter>(factory, &UI::LoginUIFactory::CreateLoginCVView);
}

void LoginUIMapper::RegisterLoginMainPresenter() {
  WindowRegistration->Register<LoginMainPresenter>(LoginUIFactory.Get(), &UI::LoginUIFactory::CreateLoginMainView);
}

}  // namespace CV::Framework::Login::UI

namespace CV::Framework::SplashScreen::Login {

void LoginUiController::Initialize() {
  // Other states are ignored. The subscription lasts until Dispose ends the scope.
  SharedLoginModel->State().Subscribe(_whileAlive, [this](LoginState state) {
    if (state == LoginState::SaveLoginCredentials) OnSignedIn();
  });
}

// Goes straight to the game scene, where OnSignedIn goes through preloading.
void LoginUiController::OnLoginStateChangedToSignedInIdle(LoginState) {
  SceneTransitionUtils::MakeTransition(SceneNamesConfig->Login(), SceneNamesConfig->Game());
}

void LoginUiController::OnSignedIn() {
  SceneTransitionUtils::MakeTransition(SceneNamesConfig->Login(), SceneNamesConfig->Preloading());
}

void LoginInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  Framework::UI::Dialog::DialogInstaller::InstallBindings(container);
  container.Bind<LoginUIFactory>();
  BindLoginUIMapper(container);
  BindLoginUIController(container);
  // The task is not awaited. It resolves nothing until a frame has passed, so the binding after
  // this call is still made in time.
  OnInstallBindingsComplete(&container);
  container.Bind<CV::Framework::Clearable::ClearableManager>().NonLazy();
}

// Nothing here asks for the mapper, so NonLazy is what gets it created; otherwise the windows
// would stay unregistered. The same goes for the controller below.
void LoginInstaller::BindLoginUIMapper(Container& container) { container.Bind<LoginUIMapper>().NonLazy(); }

void LoginInstaller::BindLoginUIController(Container& container) { container.Bind<LoginUiController>().NonLazy(); }

Task<> LoginInstaller::OnInstallBindingsComplete(Ref<Container> container) {
  co_await NextFrame();
  // The scene may be torn down during the awaited frame, so the container is tested before use.
  if (!container) co_return;
  // Must be set before OpenMainPresenter, which opens its window through this member.
  WindowManager = container->Resolve<IWindowManager>();
  _loginHolderPresenter = WindowManager->Open<LoginHolderPresenter>();
  OpenMainPresenter();
}

void LoginInstaller::OpenMainPresenter() { WindowManager->Open<LoginMainPresenter>(); }

// The holder is still null if the scene goes before the awaited frame has passed, hence the test.
void LoginInstaller::OnDestroy() {
  if (_loginHolderPresenter) _loginHolderPresenter->Close();
  _loginHolderPresenter = nullptr;
  WindowManager = nullptr;
}

}  // namespace CV::Framework::SplashScreen::Login
