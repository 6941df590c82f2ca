/*
 * Creates an onboarding's view from the template named under the shared view folder.
 */
#include "tutorial/onboarding/OnboardingFactory.h"

namespace Plumtide::Scenes::Onboarding {

Task<Ref<Node>> OnboardingFactory::CreateView(std::string name) {
  return InstantiateObject<Node>(std::string(OnboardingViewFolder) + name);
}

}  // namespace Plumtide::Scenes::Onboarding
