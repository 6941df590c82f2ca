/*
 * Sends the logout signal either directly or from the answer to a warning. The caller's function
 * opens the dialog and returns the controller to which the answer is attached.
 */
#include "ui/dialogs/GuestLogoutWarning.h"

#include "engine/connection/ProjectSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "ui/dialogs/DialogController.h"

namespace Plumtide::Scenes::Generic::Settings {

void LogOutWithGuestWarning(std::optional<bool> isGuest, CV::Framework::Core::Signals::ISignalSender& signalSender,
                            Lifetime owner, const OpenGuestLogoutWarning& openWarning) {
  // Compares the optional itself, so an empty one differs from true and takes this path just as
  // false does.
  if (isGuest != true) return signalSender.SendEmpty<Project::Signals::LogoutSignal>();

  const auto onAnswer = [&signalSender](DialogButton answer) {
    // Second is btn_logout, by the order in which the buttons are added below; None, Close and
    // First send nothing.
    if (answer == DialogButton::Second) signalSender.SendEmpty<Project::Signals::LogoutSignal>();
  };
  openWarning(DialogParameters()
                  .WithTitleKey("dialog_guest_logout_warning_header")
                  .WithMessageKey("dialog_guest_logout_warning")
                  .WithCloseButtonActive(true)
                  .WithLocalizedButton("btn_cancel")
                  .WithLocalizedButton("btn_logout"))
      ->WithResultCallback({std::move(owner), onAnswer});
}

}  // namespace Plumtide::Scenes::Generic::Settings
