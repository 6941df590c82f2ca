#pragma once

// The town's onboarding: when the Market can be opened, Devade leads the player to its lock, and then through one
// trade at a node of the client's own.

#include "clubhouse/town/TownMapParamConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "tutorial/onboarding/SectionOnboardingPresenter.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {
class ITownMapPresenter;
class TownSectionView;
}  // namespace Plumtide::Scenes::Clubhouse::UI::Town

namespace Plumtide::Scenes::Onboarding {

class TownOnboardingModel final : public Scenes::FTUE::OnboardingControllerModel {};

class TownOnboardingView final : public Scenes::FTUE::OnboardingControllerView<TownOnboardingModel> {};

class TownOnboardingPresenter final : public SectionOnboardingPresenter<TownOnboardingView, TownOnboardingModel> {
 public:
  /// The Market.
  static constexpr int OnboardingSection = 101;

  using SectionOnboardingPresenter::SectionOnboardingPresenter;

 private:
  Routine PlaySequence() override;
  Routine TradeOnce(Ref<Scenes::Clubhouse::UI::Town::TownSectionView> market);
  /// The scene's own town service.
  void GiveBackTheScene() override;
  void UseTheOnboardingsTownService();

  Inject<ISignalSender> _signalSender;
  Inject<Scenes::Clubhouse::UI::Town::ITownMapPresenter> _townMapPresenter;
  bool _hasTraded = false;
};

class TownOnboardingTriggerChecker final : public SectionOnboardingTriggerChecker {
 public:
  std::int32_t OnboardingEventId() const override { return OnboardingEventIds::TownID; }
  /// Also needs the town, as the server's parameters have it at this sign-in.
  bool IsAvailable(const Domain::OnboardingSaveData& saveData) const override;

 private:
  int OnboardingSection() const override { return TownOnboardingPresenter::OnboardingSection; }
  void StartOnboarding() override { StartSequence<TownOnboardingPresenter>("OnboardingTown", true); }

  Inject<Plumtide::Clubhouse::Town::TownMapParamConfig> _townMapParamConfig;
};

}  // namespace Plumtide::Scenes::Onboarding
