#pragma once

#include "app/preloading/loadingtasks/ILoadingProgressElement.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Login::Login2 {
class ILoginManager;
class ILoginModel;
}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::SplashScreen::Preloading::Domain {

using SharedModels::Login::LoginState;

/// Starts the login and shows its steps, until the player is signed in, must sign in by hand, or cannot be connected.
/// Only the last is a failure, as are a game that must be updated first and a login that does not come to rest.
class LoginManagerInitializeAndRestoreProgress : public ILoadingProgressElement {
 public:
  float Progress() const override { return _progress; }
  std::string ProgressTitle() const override { return _progressTitle; }
  std::string ToString() const override { return "LoginManagerInitializeAndRestoreProgress"; }
  Task<bool> Initialize() override { return FromResult(true); }
  Task<bool> DoWork() override;

 protected:
  static constexpr Seconds PollInterval = 10ms;
  /// Longer than the remote config's three waits and the web calls' own time-outs together.
  static constexpr Seconds LoginWaitLimit = 90s;

  /// The login has come to rest. False fails the task.
  virtual Task<bool> OnFinishedWaiting() { return FromResult(true); }
  virtual std::string GetTitleForState(LoginState loginState) const;
  virtual float GetProgressForState(LoginState loginState) const;

  void Show(std::string title, float progress);
  LoginState State() const { return *LoginModel->State(); }
  /// Whether the game server has let the player in, or the attempt is over.
  bool HasOutcome() const;
  /// Polls until `isDone` holds, or the login stands still behind the update dialog (false), or for no longer than
  /// LoginWaitLimit: then the player is offered to try again, as for a server that cannot be reached (false).
  Task<bool> AwaitLogin(std::function<bool()> isDone);

  Inject<Login::Login2::ILoginManager> LoginManager;
  Inject<Login::Login2::ILoginModel> _loginFlow;
  Inject<SharedModels::Login::ISharedLoginModel> LoginModel;
  Inject<ISignalSender> SignalSender;

 private:
  float _progress = 0;
  std::string _progressTitle = "Initializing";
};

}  // namespace CV::Framework::SplashScreen::Preloading::Domain
