#include "social/friends/FacebookConnectionController.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/signals/SignedInSignal.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "net/client/IPlatformNetClient.h"
#include "profile/signals/ConnectToFbClickSignal.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"

using CV::Framework::SharedModels::Login::LoginState;

namespace Plumtide::Services::Friends {

void FacebookConnectionController::Initialize() {
  _signalSubscriber->Subscribe<Settings::ConnectToFbClickSignal>(_listening, this,
                                                                 &FacebookConnectionController::OnConnectClicked);
  _sharedLoginModel->State().Subscribe(_listening, [this](LoginState state) {
    if (state == LoginState::FacebookConnectedIdle) OnConnected();
    // A press that was called off, or that failed, belongs to the sign-in in which it was made: the errors of the
    // next one, such as a form's on the login screen, are not those of a link.
    if (state == LoginState::Initialize) StopHearingErrors(_errorHandlers);
  });
}

void FacebookConnectionController::Dispose() {
  _listening.Renew();
  StopHearingErrors(_errorHandlers);
}

void FacebookConnectionController::OnConnectClicked() {
  _loginManager->ErrorOccurredEvent.Subscribe(this, &FacebookConnectionController::OnLoginError);
  ++_errorHandlers;
  _loginManager->FbLogin();
}

void FacebookConnectionController::StopHearingErrors(int handlers) {
  for (; handlers > 0 && _errorHandlers > 0; --handlers, --_errorHandlers) {
    _loginManager->ErrorOccurredEvent.Unsubscribe(this, &FacebookConnectionController::OnLoginError);
  }
}

// The toasts belong to the scene that is open, not to this project-wide controller, so they are looked up each time.
void FacebookConnectionController::OnLoginError() {
  if (const auto toasts =
          Engine::Core::DynamicInjection::TryResolve<CV::Framework::ToastNotifications::Managers::IToastManager>()) {
    toasts->OpenToast(ErrorToastData("Linking Facebook Failed", false));
  } else {
    CVLog::LogError(PTDLogType::Friends, "Cannot create toaster popup, ToastManager not found");
  }
}

void FacebookConnectionController::OnConnected() {
  _netClient->Disconnect(DisconnectReason::Regular);
  _signalSender->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
  _signalSender->SendEmpty<Scenes::Login::SignedInSignal>();
  StopHearingErrors(1);
}

}  // namespace Plumtide::Services::Friends
