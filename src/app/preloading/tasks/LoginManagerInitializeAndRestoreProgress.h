#pragma once

#include "app/preloading/tasks/ILoadingProgressElement.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Login {
class ILoginManager;
}

namespace CV::Framework::SplashScreen {

/// Starts the login and shows its steps, until the player is signed in, must sign in by hand, or cannot be connected.
/// Only the last is a failure.
class LoginManagerInitializeAndRestoreProgress : public ILoadingProgressElement {
 public:
  float Progress() const override { return _progress; }
  std::string ProgressTitle() const override { return _progressTitle; }
  std::string ToString() const override { return "LoginManagerInitializeAndRestoreProgress"; }
  Task<bool> Initialize() override { return FromResult(true); }
  Task<bool> DoWork() override;

 protected:
  static constexpr Seconds PollInterval = 10ms;

  /// The login has come to rest. False fails the task.
  virtual Task<bool> OnFinishedWaiting() { return FromResult(true); }
  virtual std::string GetTitleForState(LoginState loginState) const;
  virtual float GetProgressForState(LoginState loginState) const;

  void Show(std::string title, float progress);
  LoginState State() const { return *LoginModel->State(); }
  /// Whether the game server has let the player in, or the attempt is over.
  bool HasOutcome() const;

  Inject<Login::ILoginManager> LoginManager;
  Inject<ISharedLoginModel> LoginModel;

 private:
  float _progress = 0;
  std::string _progressTitle = "Initializing";
};

}  // namespace CV::Framework::SplashScreen
