#pragma once

#include <string>

#include "ui/toasts/IToastManager.h"

namespace Plumtide::Scenes::Generic::UI::ErrorToast {

/// Reports a failure in one line of text.
struct ErrorToastData : CV::Framework::ToastNotifications::ExternalData::ToastOpenData {
  explicit ErrorToastData(std::string errorMessage, bool isLocalized = false)
      : ErrorMessage(std::move(errorMessage)), IsLocalized(isLocalized) {}

  std::string ErrorMessage;
  /// The message is a key.
  bool IsLocalized;
};

}  // namespace Plumtide::Scenes::Generic::UI::ErrorToast

namespace Plumtide {
using Scenes::Generic::UI::ErrorToast::ErrorToastData;
}
