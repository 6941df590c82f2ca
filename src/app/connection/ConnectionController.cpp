/*
 * Turns lost connections, refused logins and a lost bank into dialogs that share one slot,
 * _connectionDialog. Failures with a reason code go through HandleError, which opens an ordinary
 * dialog if the scene has windows; drops without one go to a loop that opens its dialog again
 * until it is answered. Keep fills the slot and empties it when the dialog closes. _awaitsAnswer
 * marks a running loop, also while no dialog is on the screen, and the answer ends the loop before
 * it may ask for a reconnect.
 */
#include "app/connection/ConnectionController.h"

#include <map>

#include "accounts/login/LoginFlowSignals.h"
#include "engine/connection/ProjectSignals.h"
#include "engine/connection/ServerBusMessages.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/signals/SignalBus.h"
#include "net/codec/Protocol.h"
#include "net/connection/ConnectionSignals.h"
#include "platform/core/OrderedMap.h"
#include "ui/dialogs/DialogController.h"

using CV::Framework::Core::WindowSystem::Windows::WindowState;
using CV::Framework::Login::Login2::Signals::LostConnectionToServerSignal;
using CV::Framework::SharedModels::Login::LoginState;
using Plumtide::PlatformClient::Messages::Sync::Common::ServerLostConnectionToBankSync;
using Plumtide::PlatformClient::Messages::Sync::Common::ServerRestoredConnectionToBankSync;
using Plumtide::Scenes::Project::Signals::ReconnectSignal;

namespace Plumtide::Scenes::Project {
namespace {

namespace Protocol = Nio::Protocol;
using namespace CV::Framework::Login;
using CV::Framework::Login::Domain::WebLoginFailedReason;

struct ErrorTexts {
  DialogParameters ToDialog() const {
    return DialogParameters().WithTitleKey(Title).WithMessageKey(Message).WithLocalizedButton(Button);
  }

  const char* Title;
  const char* Message;
  // Applies wherever only a title and a message are given, as for a banned player; entries that
  // need a new login name "btn_login" instead.
  const char* Button = "btn_retry";
};

constexpr ErrorTexts ConnectionFailed{"error_connectionfailed_title", "error_connectionfailed_desc"};

// Codes of the game server and of the web login share one map, so their numbers must not overlap:
// the map would keep only the first entry for a number. A code without an entry, such as
// LoginFailedWebIsUnreachable, gets the general texts.
ErrorTexts TextsForRefusal(std::int32_t code) {
  static const std::map<std::int32_t, ErrorTexts> byCode{
      {Protocol::LOGIN_FAILED_WORNG_APPLET, {"error_wongapplet_title", "error_wongapplet_desc"}},
      {Protocol::LOGIN_FAILED_ACCESS_DENIED, {"error_accessdenied_title", "error_accessdenied_desc", "btn_login"}},
      {Protocol::LOGIN_FAILED_RATING_TOO_LOW, {"error_raitingtoolow_title", "error_raitingtoolow_desc"}},
      {Protocol::LOGIN_FAILED_NOT_A_VIP, {"error_notavip_title", "error_notavip_desc"}},
      {Protocol::LOGIN_FAILED_BANNED, {"error_banned_title", "error_banned_desc"}},
      {Protocol::LOGIN_FAILED_NAME_IN_USE, {"error_nameinuse_title", "error_nameinuse_desc"}},
      {Protocol::LOGIN_FAILED_NOT_ENOUGH_MONEY, {"error_notenoughmoney_title", "error_notenoughmoney_desc"}},
      {Protocol::LOGIN_FAILED_ERROR_NO_BANKSERVER, {"error_nobankserver_title", "error_nobankserver_desc"}},
      {Protocol::LOGIN_FAILED_NO_BANKACCOUNT, {"error_nobankaccount_title", "error_nobankaccount_desc"}},
      {Protocol::LOGIN_FAILED_PLAY_ROOM_ACCESS_DENIED,
       {"error_playroomaccessdenied_title", "error_playroomaccessdenied_desc"}},
      {static_cast<std::int32_t>(WebLoginFailedReason::LoginFailedAccessTokenExpired),
       {"error_accesstokendenied_title", "error_accesstokendenied_desc", "btn_login"}},
  };
  const ErrorTexts* texts = Find(byCode, code);
  return texts != nullptr ? *texts : ConnectionFailed;
}

ErrorTexts TextsForDisconnect(DisconnectReason reason) {
  // There is no default case, so a compiler can warn about a new reason that is not handled. Such
  // a value is logged below and still gets a dialog.
  switch (reason) {
    case DisconnectReason::Regular:
    case DisconnectReason::Kicked:
      return ConnectionFailed;
    case DisconnectReason::LoggedInOnAnotherDevice:
      return {"error_existinglogin_title", "error_existinglogin_desc"};
  }
  CVLog::LogError(PTDLogType::Connection, "Disconnect reason not supported: {0}", reason);
  return ConnectionFailed;
}

}  // namespace

void ConnectionController::Initialize() {
  // All subscriptions are tied to _listening, so that Dispose can end them together by renewing
  // it.
  _messageSubscriber->Subscribe<ServerLostConnectionToBankSync>(_listening, this,
                                                                &ConnectionController::OnConnectionToBankLost);
  _messageSubscriber->Subscribe<ServerRestoredConnectionToBankSync>(_listening, this,
                                                                    &ConnectionController::OnConnectionToBankRestored);
  _signalSubscriber->Subscribe<CV::Framework::PlatformNetClient::ConnectionFailedSignal>(
      _listening, this, &ConnectionController::OnConnectionFailed);
  _signalSubscriber->Subscribe(_listening, this, &ConnectionController::ServerDroppedConnectionSignalHandler);
}

void ConnectionController::OnConnectionFailed() {
  HandleError(static_cast<std::int32_t>(WebLoginFailedReason::LoginFailedWebIsUnreachable));
}

void ConnectionController::ServerDroppedConnectionSignalHandler(const LostConnectionToServerSignal& signal) {
  // A real login failure says more than the way the link ended, so it wins over DisconnectReason.
  if (const auto& reason = signal.LoginFailedReason; reason && !reason->Is(WebLoginFailedReason::None)) {
    return HandleError(reason->Code);
  }
  // MakeRoomForError comes first because it may have to close the bank's dialog. The flag then
  // covers the gap between two scenes, when the slot is empty but the loop is still running.
  if (!MakeRoomForError() || _awaitsAnswer) return;
  ForceOpenConnectionDialog(TextsForDisconnect(signal.DisconnectReason).ToDialog());
}

void ConnectionController::HandleError(std::int32_t reasonCode) {
  // An error that is already on the screen stays, and the later one is dropped.
  if (!MakeRoomForError()) return;
  DialogParameters dialog = TextsForRefusal(reasonCode).ToDialog();
  const auto windows =
      CurrentContainer::DiContainer ? CurrentContainer::DiContainer->TryResolve<IWindowManager>() : nullptr;
  if (!windows) {
    // A scene without windows, such as the splash, is on its way to the next: the player is told there, and the
    // dialog stays until it is answered.
    if (!_awaitsAnswer) ForceOpenConnectionDialog(std::move(dialog));
    return;
  }
  Keep(*windows->Open<Dialog>(std::move(dialog))).SetResultCallback({this, [this] {
                                                                       // The slot is emptied before the signal goes out, so
                                                                       // that a failure during the reconnect finds room for
                                                                       // its own dialog.
                                                                       _connectionDialog = nullptr;
                                                                       _signalSender->SendEmpty<ReconnectSignal>();
                                                                     }});
}

Task<> ConnectionController::ForceOpenConnectionDialog(DialogParameters parameters) {
  // An answer ends this loop at once, so that a connection which is lost again can start the next.
  const CancellationToken unanswered = _unanswered.Token();
  // Set before the first wait, so that another drop in the meantime does not start a second loop.
  _awaitsAnswer = true;
  try {
    while (true) {
      // Looked up in each round, since the scene that owned the windows may have been replaced.
      if (const auto windows = Engine::Core::DynamicInjection::TryResolve<IWindowManager>()) {
        // The parameters are copied and not moved, because a later round needs them again.
        Keep(*windows->ForceOpen<Dialog>(parameters))
            .SetResultCallback({this, &ConnectionController::OnForcedDialogResult});
      }
      // Wakes when the dialog has closed or is hidden without an answer, and the next round opens
      // it again. An answer cancels the wait instead.
      co_await WaitUntil([this] { return !_connectionDialog || _connectionDialog->State() == WindowState::Hide; },
                         unanswered);
    }
  } catch (const OperationCanceledException&) {
    // Answered: the answer has done what was to be done.
  } catch (const std::exception& error) {
    CVLog::LogException(error);
    // Without this no forced dialog could open after a failure. The cancelled path leaves the flag
    // alone: OnForcedDialogResult has cleared it, and a newer loop may have set it again.
    _awaitsAnswer = false;
  }
}

void ConnectionController::OnForcedDialogResult(DialogButton result) {
  // None is no answer, so the loop goes on.
  if (result == DialogButton::None) return;
  _connectionDialog = nullptr;
  _unanswered.Renew();
  _awaitsAnswer = false;
  // Comes last, with the old loop cancelled and the flag cleared, so that a new failure can start
  // afresh. In other login states the answer only dismisses the dialog.
  if (*_loginModel->State() == LoginState::ConnectToGameServerFailed) _signalSender->SendEmpty<ReconnectSignal>();
}

void ConnectionController::OnConnectionToBankLost() {
  const auto windows = Engine::Core::DynamicInjection::TryResolve<IWindowManager>();
  // The bank's notice gives way to a dialog that is already shown.
  if (_connectionDialog || !windows) return;
  _bankDialog = &Keep(*windows->Open<Dialog>(
      DialogParameters().WithTitleKey("error_connectionlost_title").WithMessageKey("error_connectionlost_desc")));
}

void ConnectionController::OnConnectionToBankRestored() {
  // The slot is emptied before Close, so the handler from Keep finds nothing left to clear.
  if (const auto dialog = std::exchange(_connectionDialog, nullptr)) dialog->Close();
}

// The bank's dialog has no button, and without a connection nothing else would ever close it.
bool ConnectionController::MakeRoomForError() {
  // Two empty references are equal as well; the call then finds no dialog and does nothing.
  if (_connectionDialog == _bankDialog) OnConnectionToBankRestored();
  return !_connectionDialog;
}

ConnectionController::Dialog& ConnectionController::Keep(Dialog& dialog) {
  _connectionDialog = &dialog;
  dialog.OnCloseEvent.Subscribe(this, [this, &dialog] {
    // The check matters when dialogs overlap: if A closes after B has taken the slot, B must stay
    // in it.
    if (_connectionDialog == &dialog) _connectionDialog = nullptr;
  });
  return dialog;
}

}  // namespace Plumtide::Scenes::Project
