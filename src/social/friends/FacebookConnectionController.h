#pragma once

#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"

namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login
namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2
namespace CV::Framework::PlatformNetClient {
class IPlatformNetClient;
}

namespace Plumtide::Services::Friends {

/// Links the account to Facebook when the player asks for it, and then starts over so that all is loaded anew.
class FacebookConnectionController final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnConnectClicked();
  void OnLoginError();
  void OnConnected();
  /// Removes that many of the error handlers that the presses added.
  void StopHearingErrors(int handlers);

  Inject<CV::Framework::Login::Login2::ILoginManager> _loginManager;
  Inject<CV::Framework::SharedModels::Login::ISharedLoginModel> _sharedLoginModel;
  Inject<CV::Framework::PlatformNetClient::IPlatformNetClient> _netClient;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _listening{this};
  /// One error handler for each press of this sign-in.
  int _errorHandlers = 0;
};

}  // namespace Plumtide::Services::Friends
