/*
 * Puts the error toast together from the toast templates; only the view adds behaviour, by filling
 * its label.
 */
#pragma once

#include "platform/widgets/Label.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/ToastController.h"

namespace Plumtide::Scenes::Generic::UI::ErrorToast {

namespace Toast = CV::Framework::ToastNotifications::Toast;

using ErrorToastModel = Toast::ToastModel<ErrorToastData>;

class ErrorToastView final : public Toast::ToastView<ErrorToastModel> {
 private:
  void AddListeners() override;

  Wired<Label> _toastText{this, "toastText"};
};

// Adds nothing to its base, but gives the toast a controller type to be registered with.
class ErrorToastController final : public Toast::ToastController<ErrorToastView, ErrorToastModel, ErrorToastData> {};

}  // namespace Plumtide::Scenes::Generic::UI::ErrorToast
