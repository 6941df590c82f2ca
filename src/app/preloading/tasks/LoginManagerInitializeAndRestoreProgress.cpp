/*
 * Starts a login and shows its course on the loading display until the login comes to rest. State
 * changes reach the display through a subscription that turns a state into a title and a fraction,
 * while a polling loop separately decides when to stop. A hook for derived classes then runs, and
 * its answer together with the final state makes the result.
 */
#include "app/preloading/tasks/LoginManagerInitializeAndRestoreProgress.h"

#include <stdexcept>

#include "accounts/login/ILoginManager.h"
#include "platform/tasks/Waits.h"

namespace CV::Framework::SplashScreen {

using enum SplashScreenLogType;

Task<bool> LoginManagerInitializeAndRestoreProgress::DoWork() {
  _progress = 0;
  LoginManager->Connect();
  const Scope following(this);
  // The subscription is tied to the local scope, so it ends with this coroutine and later state
  // changes no longer move the bar.
  LoginModel->State().Subscribe(
      following, [this](LoginState state) { Show(GetTitleForState(state), GetProgressForState(state)); });

  CVLog::Log(SplashScreenLoading, "Start awaiting login");
  do {
    co_await Delay(PollInterval);
  } while (State() != LoginState::WaitForSignInWeb && !HasOutcome());
  CVLog::Log(SplashScreenLoading, "Finished awaiting login with state {0}", State());

  const bool isFinished = co_await OnFinishedWaiting();
  // Set after the hook, so the bar ends full even after ConnectToGameServerFailed, for which
  // GetProgressForState gives 0.
  _progress = 1;
  CVLog::Log(SplashScreenLoading, "LoginManagerInitializeAndRestoreProgress finished with login state {0}", State());
  // The state is read again, because it may have changed while the hook was awaited.
  // WaitForSignInWeb passes as a success.
  co_return isFinished&& State() != LoginState::ConnectToGameServerFailed;
}

bool LoginManagerInitializeAndRestoreProgress::HasOutcome() const {
  return State() == LoginState::SignedInGameServerIdle || State() == LoginState::ConnectToGameServerFailed;
}

void LoginManagerInitializeAndRestoreProgress::Show(std::string title, float progress) {
  _progressTitle = std::move(title);
  _progress = progress;
}

std::string LoginManagerInitializeAndRestoreProgress::GetTitleForState(LoginState loginState) const {
  return fmt::format("{}", loginState);
}

float LoginManagerInitializeAndRestoreProgress::GetProgressForState(LoginState loginState) const {
  // There is no default label, so a compiler can warn of an unlisted state; a value outside the
  // list reaches the throw.
  switch (loginState) {
    case LoginState::Entry:
    case LoginState::Initialize:
    case LoginState::ConnectToGameServerFailed:
    case LoginState::SignOutGameServer:
    case LoginState::Disconnected:
      return 0;
    case LoginState::FetchRemoteConfig:
      return 0.1f;
    case LoginState::WebLogin:
      return 0.2f;
    case LoginState::CheckForStoredLoginCredentials:
      return 0.3f;
    case LoginState::LoginWeb:
      return 0.4f;
    case LoginState::SaveLoginCredentials:
      return 0.45f;
    case LoginState::GetRoomData:
      return 0.5f;
    case LoginState::QueryPlatformConfig:
      return 0.6f;
    case LoginState::QuerySuggestedRoom:
      return 0.7f;
    case LoginState::ConnectedToGameServer:
    case LoginState::ConnectToGameServer:
    case LoginState::QueryParams:
    case LoginState::StartFastReconnect:
    case LoginState::FastReconnect:
      return 0.8f;
    case LoginState::SignInGameServer:
      return 0.9f;
    case LoginState::WaitForSignInWeb:
    case LoginState::SignedInGameServerIdle:
    case LoginState::FacebookConnectedIdle:
      return 1;
  }
  throw std::out_of_range("loginState");
}

}  // namespace CV::Framework::SplashScreen
