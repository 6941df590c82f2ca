#include "tutorial/onboarding/OnboardingFactory.h"

namespace Plumtide::Services::Onboarding {

Task<Ref<Node>> OnboardingFactory::CreateView(std::string name) {
  return InstantiateObject<Node>(std::string(OnboardingViewFolder) + name);
}

}  // namespace Plumtide::Services::Onboarding
