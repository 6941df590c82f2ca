/*
 * Fits the general login scene to this game through subclasses of its installer, mapper,
 * controller and main presenter. The installer swaps in a UI factory that can also build the terms
 * pop-up, and the mapper registers the windows with it. After a sign-in, the controller tells the
 * rest of the game through signals.
 */
#include "accounts/ui/PtdLoginInstaller.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/signals/SignedInSignal.h"
#include "accounts/ui/PasswordRevealComponent.h"
#include "engine/core/Bootstrap.h"
#include "engine/windows/WindowCloser.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "game/round/RoundSignals.h"
#include "platform/scene/ViewTypes.h"
#include "platform/widgets/Canvas.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/IAnalyticsSignalSender.h"
#include "tutorial/IFtueService.h"

using CV::Framework::Login::Login2::Providers::LoginMethod;
using CV::Framework::SharedModels::Login::LoginState;
using Plumtide::Services::Analytics::Signals::AppLoading::AppLoadingLoggedInSignal;
using Plumtide::Services::Analytics::Signals::AppLoading::AppLoadingLoginScreenSignal;

namespace Plumtide::Scenes::Login {

void PTDLoginUIMapper::RegisterLoginMainPresenter() {
  // OpenMainPresenter opens the window by this same presenter type, so the two have to change
  // together.
  WindowRegistration->Register<PTDLoginMainPresenter>(LoginUIFactory.Get(), &LoginUIFactory::CreateLoginMainView);
  WindowRegistration->Register<TermsOfServicePopupPresenter>(_loginUIFactory.Get(),
                                                             &IPTDLoginUIFactory::CreateTermsOfServicePopupView);
}

void PTDLoginMainPresenter::ViewOnButtonGuestLoginEvent() {
  // Reported before the request, so a choice counts even when creating the guest fails.
  SendLoginTypeSelectedAnalyticsEvent(LoginMethod::Guest, false);
  LoginManager->CreateGuestUser({});
}

void PTDLoginUIController::OnLoginStateChangedToSignedInIdle(LoginState) {
  // Just one way is taken: while an FTUE is unfinished, the clubhouse signal is not sent.
  if (_ftueService->HasUnfinishedFtue()) {
    _ftueService->StartFtue();
  } else {
    _signalSender->SendEmpty<Game::Signals::EnterToClubhouseSignal>();
  }
}

void PTDLoginUIController::OnSignedIn() {
  _signalSender->SendEmpty<SignedInSignal>();
  _analyticsManager->Send<AppLoadingLoggedInSignal>();
}

void LoginInitializer::Initialize() {
  _windowManagerFactory->GetMainCanvas()->SetMatchWidthOrHeight(Engine::Bootstrap::GetCanvasWidthHeightMatch());
  _analyticsManager->Send<AppLoadingLoginScreenSignal>();
}

void PtdLoginInstaller::InstallBindings(Container& container) {
  LoginInstaller::InstallBindings(container);
  container.Bind<LoginInitializer>().ExecutionOrder(1000);
  Shared::WindowCloserInstaller::InstallBindings(container);
  // PTDLoginUIFactory is both a LoginUIFactory and an ILoginUIFactory, so the earlier bindings of
  // these types go before it is bound.
  container.Unbind<LoginUIFactory>();
  container.Unbind<ILoginUIFactory>();
  container.Bind<PTDLoginUIFactory>().NonLazy();
}

void RegisterLoginViews() {
  ViewTypes::Register<PtdLoginInstaller, LoginHolderView, LoginMainView, LoginCVView, CreateCorvaneUserView,
                      CreateGuestUserView, ForgotPasswordView, RegisterGuestView, TermsOfServicePopupView,
                      PasswordRevealComponent>();
}

}  // namespace Plumtide::Scenes::Login
