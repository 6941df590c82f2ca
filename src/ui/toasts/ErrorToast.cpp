/*
 * Writes the error's message into the toast's label when the view adds its listeners.
 */
#include "ui/toasts/ErrorToast.h"

#include "framework/config/localization/LocalizationManager.h"

namespace Plumtide::Scenes::Generic::UI::ErrorToast {

void ErrorToastView::AddListeners() {
  ToastView::AddListeners();
  const ErrorToastData& data = *Model->OpenData;
  const auto& localization = *CV::Framework::Localization::Core::LocalizationManager::Instance();
  // Until localization is initialized, even a key is shown as it stands.
  const bool lookUp = data.IsLocalized && localization.Initialized();
  _toastText->SetText(lookUp ? localization.GetTextOrKey(data.ErrorMessage) : data.ErrorMessage);
}

}  // namespace Plumtide::Scenes::Generic::UI::ErrorToast
