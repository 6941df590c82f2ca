#include "accounts/login/EncryptedPasswordUpdateHandler.h"

#include "accounts/login/LoginLogType.h"
#include "accounts/login/LoginManager.h"
#include "accounts/login/LoginModel.h"
#include "framework/core/persistence/IPersistenceDataService.h"

namespace CV::Framework::Login::Login2 {

void EncryptedPasswordUpdateHandler::Initialize() {
  _signalSubscriber->Subscribe(this, [this](const EncryptedPasswordUpdatedSignal& signal) {
    UpdateModel(signal);
    UpdateStoredRecord(signal);
  });
}

void EncryptedPasswordUpdateHandler::UpdateModel(const EncryptedPasswordUpdatedSignal& signal) {
  auto& record = _loginModel->WebInfo;
  if (record && record->UserId == signal.UserId) {
    record->Password = signal.EncryptedPassword.value_or("");
    _loginManager->SetIsGuest(false);
  } else {
    CVLog::LogError(LoginLogType::Manager, "_loginModel.WebInfo.UserId ({0}) != passwordUpdatedSignal.UserId ({1})",
                    record ? record->UserId : 0, signal.UserId);
  }
}

void EncryptedPasswordUpdateHandler::UpdateStoredRecord(const EncryptedPasswordUpdatedSignal& signal) {
  const auto existing = _dataService->TryLoad<Domain::WebInfo>();
  if (!existing) {
    CVLog::LogError(LoginLogType::Manager, "WebInfo does not exist in persistent data folder");
    CVLog::LogError(LoginLogType::Manager, "WebInfo is null");
  } else if (existing->UserId != signal.UserId) {
    CVLog::LogError(LoginLogType::Manager, "existingWebInfo.UserId ({0}) != passwordUpdatedSignal.UserId ({1})",
                    existing->UserId, signal.UserId);
  }
  _dataService->Save(Domain::WebInfo{.UserId = signal.UserId,
                                     .Username = signal.Username.value_or(""),
                                     .Password = signal.EncryptedPassword.value_or(""),
                                     .AccessToken = existing ? existing->AccessToken : ""});
}

}  // namespace CV::Framework::Login::Login2
