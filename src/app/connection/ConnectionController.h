#pragma once

#include <cstdint>

#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "ui/dialogs/DialogParameters.h"

namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login
namespace CV::Framework::Core::Signals {
class ISignalSender;
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Login::Login2::Signals {
struct LostConnectionToServerSignal;
}  // namespace CV::Framework::Login::Login2::Signals
namespace CV::Framework::Network::Messages {
class IMessageSubscriber;
}
namespace CV::Framework::UI {
class DialogController;
}

namespace Plumtide::Scenes::Project {

/// Tells the player when the link to the game server is broken, with one dialog at a time, and offers the way back.
class ConnectionController final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  /// Only stops listening: a dialog on the screen stays.
  void Dispose() override { _listening.Renew(); }

 private:
  using Dialog = CV::Framework::UI::DialogController;

  void OnConnectionFailed();
  void ServerDroppedConnectionSignalHandler(
      const CV::Framework::Login::Login2::Signals::LostConnectionToServerSignal& signal);
  void OnConnectionToBankLost();
  void OnConnectionToBankRestored();

  void HandleError(std::int32_t reasonCode);
  /// Keeps the dialog on the screen until the player has answered it, whatever scenes come and go.
  Task<> ForceOpenConnectionDialog(DialogParameters parameters);
  void OnForcedDialogResult(DialogButton result);

  /// False while a dialog is shown that an error does not replace.
  bool MakeRoomForError();
  Dialog& Keep(Dialog& dialog);

  Inject<CV::Framework::SharedModels::Login::ISharedLoginModel> _loginModel;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;

  Scope _listening{this};
  Ref<Dialog> _connectionDialog;
  Ref<Dialog> _bankDialog;
  /// Ends when the player answers the forced dialog.
  Scope _unanswered{this};
  bool _awaitsAnswer = false;
};

}  // namespace Plumtide::Scenes::Project
