#pragma once

#include <unordered_map>

#include "accounts/legacy/LoginModel.h"
#include "accounts/legacy/fsm/StateMachine.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}

namespace CV::Framework::Login::Manager::States {
class InitializeState;
class LoginState;
class RestoreLoginState;
}  // namespace CV::Framework::Login::Manager::States

namespace CV::Framework::Login::Manager {

using States::InitializeState;
using States::LoginState;

/// The previous generation of the login, which the game does not install. An operation abandons the one before it,
/// and does nothing but log an error until the manager is connected.
class ILoginManager {
 public:
  virtual ~ILoginManager() = default;

  virtual bool IsLoggedIn() const = 0;
  virtual const std::optional<Manager::LoginResult>& LoginResult() const = 0;
  virtual bool Initialized() const = 0;
  /// Whether there is a stored sign-in to restore.
  virtual bool IsCached() const = 0;

  virtual void Restore() = 0;
  virtual void CreateGuestUser(std::string userName) = 0;
  virtual void RegisterCorvaneUser(std::string email, std::string password, bool subscribedForNewsletter) = 0;
  virtual void LoginCVUser(std::string email, std::string password) = 0;
  virtual void RequestPassword(std::string credentials) = 0;
  virtual void FBLogin() = 0;
  virtual void AppleLogin() = 0;
  virtual void LogOut() = 0;

  /// True when the manager becomes idle, false when it begins an operation.
  Event<bool> StateChangedEvent;
  Event<std::string> ErrorOccurredEvent;
};

class LoginManager : public Object, public ILoginManager, public IInitializable, public FSM::IStateMachineContainer {
 public:
  DESCRIBE_BASES(LoginManager, ILoginManager)

  void Initialize() override;
  void Next(FSM::StateCommand& previousState) override;

  bool IsLoggedIn() const override;
  const std::optional<Manager::LoginResult>& LoginResult() const override { return _model.LoginResult; }
  bool Initialized() const override { return _initialized; }
  bool IsCached() const override;

  void Restore() override;
  void CreateGuestUser(std::string userName) override;
  void RegisterCorvaneUser(std::string email, std::string password, bool subscribedForNewsletter) override;
  void LoginCVUser(std::string email, std::string password) override;
  void RequestPassword(std::string credentials) override;
  void FBLogin() override;
  void AppleLogin() override;
  void LogOut() override;

 protected:
  virtual std::string_view LoginConfigPath() const { return LoginConfig::AssetAddress; }

 private:
  void OnInjected() override;
  void AddTransitions();
  template <class TState>
  void AddTransition(Callback<void(TState&)> onSuccess, Callback<void(TState&)> onFailure);
  template <class... TStates>
  void AddLoginTransitions();

  bool CheckInitialized() const;
  LoginStateInput Settings() const;

  void OnInitialized(InitializeState& state);
  void OnInitializationFailed(InitializeState& state);
  void OnRestored(States::RestoreLoginState& state);
  void OnLoginSucceeded(LoginState& state);
  void OnLoginFailed(LoginState& state);
  void OnLoggedOut();
  void Fail(std::string error);

  Inject<Container> _diContainer;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  std::shared_ptr<FSM::IStateMachine> _stateMachine;
  std::unordered_map<TypeId, FSM::StateTransition> _transitions;
  LoginConfig _config;
  LoginModel _model;
  bool _initialized = false;
};

}  // namespace CV::Framework::Login::Manager
