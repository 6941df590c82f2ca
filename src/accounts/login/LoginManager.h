/*
 * Declares the class behind ILoginManager, with the providers, models and signal bus that it works
 * through injected as members. Requests go from the public overrides to a provider, the state
 * machine or the signal bus, and answers come back to the private handlers that Initialize
 * subscribes. Between those calls it remembers whether Facebook is being linked, whether a stored
 * sign-in exists and whether the player is a guest.
 */
#pragma once

#include <memory>

#include "accounts/login/ILoginManager.h"
#include "accounts/login/LoginMethod.h"
#include "accounts/login/LoginStateMachine.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Lifecycle.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}  // namespace CV::Framework::Core::PersistenceData
namespace CV::Framework::SharedSignals::UserSignals {
struct UserRenamedSignal;
}  // namespace CV::Framework::SharedSignals::UserSignals
namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::PlatformNetClient {
class IPlatformNetClient;
}

namespace CV::Framework::Login::Login2::Providers {
class CvLoginProvider;
struct GuestRegistration;
class ISignInDataProvider;
struct LogInResult;
}  // namespace CV::Framework::Login::Login2::Providers
namespace CV::Framework::Login::Login2::Providers::Apple {
class AppleLoginProvider;
}
namespace CV::Framework::Login::Login2::Providers::Facebook {
class FbLoginProvider;
}
namespace CV::Framework::Login::Login2::Providers::Guest {
class GuestLoginProvider;
}

namespace CV::Framework::Login::Login2 {

using Providers::LogInResult;
class LoginModel;

/// Owns the login state machine, passes the player's choice to its provider, and signs in with the result.
class LoginManager final : public Object, public ILoginManager, public IInitializable {
 public:
  DESCRIBE_BASES(LoginManager, ILoginManager)

  void Initialize() override;

  const ReactiveProperty<std::optional<bool>>& IsGuest() const override { return _isGuest; }
  // This setter and SetIsCached are not in ILoginManager, so code that holds just the interface
  // can read the two values but not change them.
  void SetIsGuest(bool isGuest) { _isGuest = isGuest; }
  bool IsCached() const override { return _isCached; }
  void SetIsCached(bool isCached) { _isCached = isCached; }
  std::optional<std::string> Username() const override;

  void Connect() override;
  void Reconnect() override;
  // Goes straight to the net client and fires no trigger itself.
  void Disconnect() override;
  // OnLogInResult ends here too, so this is the common last step for a successful result from a
  // provider.
  void SignIn(const Rest::Domain::LoginCVData& data) override;
  void SignOut() override;

  void CreateGuestUser(std::string name) override;
  void RegisterCorvaneUser(std::string username, std::string email, std::string password,
                           bool subscribedForNewsletter) override;
  // The answer comes as RegisterGuestResultEvent and does not move the state machine.
  void RegisterGuest(std::string email, std::string password, bool subscribedForNewsletter) override;
  void LoginCvUser(std::string email, std::string password) override;
  void FbLogin() override;
  void AppleLogin() override;

  void ResetPassword(std::string username) override;
  void RecoverUsername(std::string email) override;
  void ShowError(const std::string& error) override { ErrorOccurredEvent.Raise(error); }

 private:
  void OnTransitioned(const LoginStateMachine::Transition& transition);
  void AnnounceLoginBegin(Login2::Providers::LoginMethod method);
  void OnLogInResult(const LogInResult& result);
  void OnLogInFailed(const LogInResult& result);
  void RegisterGuestResultHandler(const Providers::GuestRegistration& result);
  // Ignores a signal whose user id is not that of the login record.
  void OnUserRenamed(const UserRenamedSignal& signal);

  Inject<Providers::Guest::GuestLoginProvider> _guestLoginProvider;
  Inject<Providers::CvLoginProvider> _cvLoginProvider;
  Inject<Providers::Facebook::FbLoginProvider> _fbLoginProvider;
  Inject<Providers::Apple::AppleLoginProvider> _appleLoginProvider;
  Inject<CV::Framework::Core::PersistenceData::IPersistenceDataService> _dataService;
  Inject<LoginModel> _loginModel;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Providers::ISignInDataProvider> _signInDataProvider;
  // Has to be given the machine before it creates behaviours; ConfigureLoginStates does both.
  Inject<LoginStateBehaviorFactory> _behaviorFactory;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Inject<PlatformNetClient::IPlatformNetClient> _netClient;
  Inject<SharedModels::Login::SharedLoginModel> _sharedLoginModel;

  // Made in Entry, which waits for Connect; its transitions are added in Initialize.
  std::shared_ptr<LoginStateMachine> _stateMachine = Make<LoginStateMachine>(LoginState::Entry);
  /// Facebook is being linked to the account that is signed in.
  bool _fbConnect = false;
  // Set by Initialize from the stored sign-in, and false until then.
  bool _isCached = false;
  // Empty until a sign-in succeeds or SetIsGuest is called. OnLogInResult writes true for a guest
  // and false for other methods, and a successful RegisterGuest turns it to false.
  ReactiveProperty<std::optional<bool>> _isGuest;
};

}  // namespace CV::Framework::Login::Login2
