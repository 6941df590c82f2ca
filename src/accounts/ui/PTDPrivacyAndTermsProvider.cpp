/*
 * Finds the current scene's container and its window manager anew at each call, then opens the
 * terms pop-up there with both localized texts. If either is missing, the call returns without
 * opening a window or reporting an error.
 */
#include "accounts/ui/PTDPrivacyAndTermsProvider.h"

#include "accounts/ui/TermsOfServicePopupPresenter.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/CurrentContainer.h"

namespace Plumtide::Scenes::Login {

void PTDPrivacyAndTermsProvider::ShowPrivacyAndTerms() {
  const Ref<Container> scene = CurrentContainer::DiContainer;
  if (!scene) return;
  const auto windowManager = scene->TryResolve<IWindowManager>();
  if (!windowManager) return;
  const auto parameters = std::make_shared<TermsOfServicePopupParameters>();
  parameters->PrivacyNoticeText = Localize("lbl_privacynotice_desc");
  parameters->TermsOfServiceText = Localize("lbl_tos_desc");
  windowManager->Open<TermsOfServicePopupPresenter>(parameters);
}

}  // namespace Plumtide::Scenes::Login
