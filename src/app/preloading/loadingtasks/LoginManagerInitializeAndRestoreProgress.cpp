/*
 * Connects the login and turns its states into a title and a progress value until it comes to
 * rest. DoWork subscribes Show to the state for display, but decides the outcome by polling
 * through AwaitLogin. OnFinishedWaiting then lets a derived class extend the task before the final
 * state is judged.
 */
#include "app/preloading/loadingtasks/LoginManagerInitializeAndRestoreProgress.h"

#include <stdexcept>

#include "accounts/login/ILoginManager.h"
#include "accounts/login/ILoginModel.h"
#include "accounts/login/LoginFlowSignals.h"
#include "platform/tasks/Waits.h"

using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SplashScreen::Preloading::Domain::LoginManagerInitializeAndRestoreProgress;

namespace CV::Framework::SplashScreen {

using enum SplashScreenLogType;

Task<bool> LoginManagerInitializeAndRestoreProgress::DoWork() {
  _progress = 0;
  LoginManager->Connect();
  // Ties the subscription to this run of DoWork, so that later login states no longer change the
  // progress.
  const Scope following(this);
  LoginModel->State().Subscribe(
      following, [this](LoginState state) { Show(GetTitleForState(state), GetProgressForState(state)); });

  CVLog::Log(SplashScreenLoading, "Start awaiting login");
  // WaitForSignInWeb counts as rest because the login then needs the player, and waiting on would
  // only run into the limit.
  const bool isAtRest = co_await AwaitLogin([this] { return State() == LoginState::WaitForSignInWeb || HasOutcome(); });
  CVLog::Log(SplashScreenLoading, "Finished awaiting login with state {0}", State());
  if (!isAtRest) co_return false;

  const bool isFinished = co_await OnFinishedWaiting();
  // Set after the hook, since states that change during it still move the progress through Show.
  _progress = 1;
  CVLog::Log(SplashScreenLoading, "LoginManagerInitializeAndRestoreProgress finished with login state {0}", State());
  // A failed connection is a state of rest too, so it gets through AwaitLogin and has to be turned
  // into a failure here. The state is read afresh because the hook may have taken time.
  co_return isFinished&& State() != LoginState::ConnectToGameServerFailed;
}

bool LoginManagerInitializeAndRestoreProgress::HasOutcome() const {
  return State() == LoginState::SignedInGameServerIdle || State() == LoginState::ConnectToGameServerFailed;
}

// The condition is first tested after one PollInterval, even if it already holds. A required
// update is checked before it and therefore wins, ending the wait without an error line or a
// signal.
Task<bool> LoginManagerInitializeAndRestoreProgress::AwaitLogin(std::function<bool()> isDone) {
  const Seconds start = Time::Unscaled();
  do {
    co_await Delay(PollInterval);
    if (_loginFlow->IsUpdateRequired()) co_return false;
  } while (!isDone() && Time::Unscaled() - start < LoginWaitLimit);
  // The loop also ends on the time limit. Asking again lets a login that is done by then count as
  // a success.
  if (isDone()) co_return true;

  CVLog::LogError(SplashScreenLoading, "The login did not come to rest within {0}s: it stayed in {1}",
                  LoginWaitLimit.count(), State());
  const Login::LoginFailedReason reason(Login::Domain::WebLoginFailedReason::LoginFailedWebIsUnreachable);
  SignalSender->Send(Login::Login2::Signals::LostConnectionToServerSignal{.LoginFailedReason = reason});
  co_return false;
}

// Title and progress are set together so that a poll finds a matching pair.
void LoginManagerInitializeAndRestoreProgress::Show(std::string title, float progress) {
  _progressTitle = std::move(title);
  _progress = progress;
}

std::string LoginManagerInitializeAndRestoreProgress::GetTitleForState(LoginState loginState) const {
  return fmt::format("{}", loginState);
}

// The values order the display and are not measured times. They can fall again: Disconnected
// returns to 0 from 0.8. A value of 1 does not end the task, as DoWork tests the state itself.
float LoginManagerInitializeAndRestoreProgress::GetProgressForState(LoginState loginState) const {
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
  // Reached only by a value without a case above, so a new LoginState needs its own case.
  throw std::out_of_range("loginState");
}

}  // namespace CV::Framework::SplashScreen
