#pragma once

#include "framework/core/signals/SignalBus.h"
#include "net/rest/EncryptedPasswordUpdatedSignal.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}

namespace CV::Framework::Login::Login2 {

using Users::SigningUpWithEmail::EncryptedPasswordUpdatedSignal;

class LoginManager;
class LoginModel;

/// Keeps the sign-in record usable when the server issues a new encrypted password.
class EncryptedPasswordUpdateHandler final : public Object, public IInitializable {
 public:
  void Initialize() override;

 private:
  void UpdateModel(const EncryptedPasswordUpdatedSignal& signal);
  void UpdateStoredRecord(const EncryptedPasswordUpdatedSignal& signal);

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::Core::PersistenceData::IPersistenceDataService> _dataService;
  Inject<LoginModel> _loginModel;
  Inject<LoginManager> _loginManager;
};

}  // namespace CV::Framework::Login::Login2
