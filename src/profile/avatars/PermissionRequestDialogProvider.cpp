/*
 * Shows a native dialog whose confirmation opens the settings, provided the picture source is able
 * to open them.
 */
#include "profile/avatars/PermissionRequestDialogProvider.h"

#include "framework/core/logging/CVLog.h"
#include "ui/dialogs/NativeWindow.h"

namespace CV::Framework::Avatars {

void DefaultPermissionRequestDialogProvider::Show(IPictureSource& source, const PermissionDialogData& data) {
  if (!source.CanOpenSettings()) return CVLog::LogError(LogType::Avatars, "Can't open settings");
  // The source is captured by reference and used only when the player confirms, so it has to live
  // at least as long as the dialog.
  NativeDialog::Dialog::NativeWindow::OpenDialog(data.Title, data.Message, data.OkButtonText, data.CancelButtonText,
                                                 {this, [&source] { source.OpenSettings(); }}, nullptr);
}

}  // namespace CV::Framework::Avatars
