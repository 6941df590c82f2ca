/*
 * Loads the terms template ahead of time and later builds the pop-up's view from the same path; a
 * warm-up of another path would not help it.
 */
#include "accounts/ui/PTDLoginUIFactory.h"

#include "framework/assets/IResourceManager.h"

namespace Plumtide::Scenes::Login {

void PTDLoginUIFactory::Initialize() { WarmUp(); }

Task<> PTDLoginUIFactory::WarmUp() {
  co_await ResourceManager->LoadAssetAsync<Template>(std::string(TermsOfServicePath));
}

Task<Ref<TermsOfServicePopupView>> PTDLoginUIFactory::CreateTermsOfServicePopupView(Ref<Node> parent) {
  return CreateHolderElement<TermsOfServicePopupView>(parent, std::string(TermsOfServicePath));
}

}  // namespace Plumtide::Scenes::Login
