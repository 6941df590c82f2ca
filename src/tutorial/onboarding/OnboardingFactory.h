#pragma once

#include <string>

#include "engine/core/PtdFactory.h"

namespace Plumtide::Scenes::Onboarding {

/// Where the onboardings' views are.
inline constexpr std::string_view OnboardingViewFolder = "CommonUI/FTUE/Onboarding/";

/// Makes the views of the onboardings, each at the root of the active scene.
class IOnboardingFactory {
 public:
  virtual ~IOnboardingFactory() = default;

  /// None, after an error line, if the template is missing. Waits while a scene is loading.
  template <class TView>
  Task<Ref<TView>> CreateOnboardingView(std::string name) {
    const Ref<Node> view = co_await CreateView(std::move(name));
    co_return view ? view->GetComponent<TView>() : Ref<TView>();
  }

 protected:
  virtual Task<Ref<Node>> CreateView(std::string name) = 0;
};

class OnboardingFactory final : public Engine::Core::PtdFactory, public IOnboardingFactory {
 public:
  DESCRIBE_BASES(OnboardingFactory, PtdFactory, IOnboardingFactory)

 protected:
  Task<Ref<Node>> CreateView(std::string name) override;
};

}  // namespace Plumtide::Scenes::Onboarding
