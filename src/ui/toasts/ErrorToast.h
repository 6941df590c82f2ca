#pragma once

#include "platform/widgets/Label.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/ToastController.h"

namespace Plumtide::Scenes::Generic {

namespace Toasts = CV::Framework::ToastNotifications;

using ErrorToastModel = Toasts::ToastModel<ErrorToastData>;

class ErrorToastView final : public Toasts::ToastView<ErrorToastModel> {
 private:
  void AddListeners() override;

  Wired<Label> _toastText{this, "toastText"};
};

class ErrorToastController final : public Toasts::ToastController<ErrorToastView, ErrorToastModel, ErrorToastData> {};

}  // namespace Plumtide::Scenes::Generic
