#pragma once

#include <optional>
#include <string>

#include "net/rest/ErrorInfo.h"
#include "platform/core/Event.h"
#include "platform/core/Namespaces.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Login::Rest::Domain {
struct LoginCVData;
}  // namespace CV::Framework::Login::Rest::Domain

namespace CV::Framework::Login::Login2 {
/// The one handle on signing in. How far that has come is in ISharedLoginModel.
///
/// SignIn, SignOut and Reconnect throw an InvalidTriggerError in a state that does not allow them.
class ILoginManager {
 public:
  virtual ~ILoginManager() = default;

  /// Without a value until it is known.
  virtual const ReactiveProperty<std::optional<bool>>& IsGuest() const = 0;
  virtual std::optional<std::string> Username() const = 0;
  /// Whether there is a stored sign-in that may be used.
  virtual bool IsCached() const = 0;

  /// Starts to sign in, or starts over after a failure. Does nothing if that is under way or done.
  virtual void Connect() = 0;
  virtual void Reconnect() = 0;
  virtual void Disconnect() = 0;
  /// Goes on with a successful web sign-in.
  virtual void SignIn(const Rest::Domain::LoginCVData& data) = 0;
  virtual void SignOut() = 0;

  /// Signs in with this device's guest account, which is made if there is none.
  virtual void CreateGuestUser(std::string name) = 0;
  virtual void RegisterCorvaneUser(std::string username, std::string email, std::string password,
                                   bool subscribedForNewsletter) = 0;
  /// Turns the guest who is signed in into a full account.
  virtual void RegisterGuest(std::string email, std::string password, bool subscribedForNewsletter) = 0;
  virtual void LoginCvUser(std::string email, std::string password) = 0;
  /// While signed in, it links Facebook to the account.
  virtual void FbLogin() = 0;
  virtual void AppleLogin() = 0;

  virtual void ResetPassword(std::string username) = 0;
  virtual void RecoverUsername(std::string email) = 0;
  virtual void ShowError(const std::string& error) = 0;

  /// A text for the login screens.
  Event<std::string> ErrorOccurredEvent;
  /// Whether RegisterGuest has succeeded, and why not.
  Event<bool, std::optional<HttpClient::Rest::ErrorInfo>> RegisterGuestResultEvent;
};

}  // namespace CV::Framework::Login::Login2
