#pragma once

// Two onboardings that leave the HUD alone: the collectible costs in the catalog, and the clubhouse's reward bubbles.

#include "app/states/IAppStateService.h"
#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/rewards/ISectionRewardService.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "profile/player/IPTDProfileModel.h"
#include "tutorial/controller/OnboardingControllerPresenter.h"
#include "tutorial/onboarding/OnboardingTriggerChecker.h"

namespace Plumtide::Scenes::Clubhouse::Signals {
struct ViewedCatalogCollectionsChanged;
}
namespace Plumtide::Scenes::FTUE::Components {
class HighlightGlowComponent;
}

namespace Plumtide::Scenes::Onboarding {

class CollectiblesOnboardingModel final : public Scenes::FTUE::OnboardingControllerModel {};

class CollectiblesCatalogOnboardingView final
    : public Scenes::FTUE::OnboardingControllerView<CollectiblesOnboardingModel> {};

/// Outlines the first collectible cost of the open book until the player closes it.
class CollectiblesCatalogOnboardingPresenter final
    : public Scenes::FTUE::OnboardingControllerPresenter<CollectiblesCatalogOnboardingView,
                                                         CollectiblesOnboardingModel> {
 public:
  using OnboardingControllerPresenter::OnboardingControllerPresenter;

 private:
  Routine PlaySequence() override;
  Routine CheckToDestroyHighlight(Ref<Node> book);

  Inject<Scenes::Clubhouse::Mapper::IClubhouseUIMapper> _uiMapper;
  Ref<Scenes::FTUE::Components::HighlightGlowComponent> _highlight;
};

/// Waits for the first book that the player opens of an unlocked collection with collectible costs, while the clubhouse
/// is all the player's.
class CollectiblesOnboardingTriggerChecker final : public OnboardingTriggerChecker {
 public:
  std::int32_t OnboardingEventId() const override { return OnboardingEventIds::CollectibleEventID; }

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnViewedCatalogCollectionsChanged(const Scenes::Clubhouse::Signals::ViewedCatalogCollectionsChanged& signal);

  Scope _listening{this};
};

class ClubhouseRewardsOnboardingModel final : public Scenes::FTUE::OnboardingControllerModel {};

class ClubhouseRewardsOnboardingView final
    : public Scenes::FTUE::OnboardingControllerView<ClubhouseRewardsOnboardingModel> {};

/// Takes the camera to a reward bubble and points at it until the player has collected it.
class ClubhouseRewardsOnboardingPresenter final
    : public Scenes::FTUE::OnboardingControllerPresenter<ClubhouseRewardsOnboardingView,
                                                         ClubhouseRewardsOnboardingModel> {
 public:
  using OnboardingControllerPresenter::OnboardingControllerPresenter;

 private:
  Ref<Node> HandParent() const override;
  Routine PlaySequence() override;
  bool IsWaiting(const std::shared_ptr<Services::Clubhouse::SectionRewardData>& reward) const;
  Vector2 BubbleOnTheHud(const Ref<Scenes::Clubhouse::ItemSpotView>& spot) const;

  Inject<Scenes::Clubhouse::IClubhouseHudPresenter> _hudPresenter;
  Inject<Scenes::Clubhouse::Mapper::IClubhouseUIMapper> _uiMapper;
  Inject<Services::Clubhouse::ISectionRewardServiceModel> _sectionRewards;
  Inject<Scenes::Clubhouse::IWorldMapPresenter> _worldMapPresenter;
};

/// From level 4, in the clubhouse, as soon as a reward bubble is there.
class ClubhouseRewardsOnboardingTriggerChecker final : public OnboardingTriggerChecker {
 public:
  static constexpr int TriggerLevel = 4;

  std::int32_t OnboardingEventId() const override { return OnboardingEventIds::ClubhouseRewardsID; }

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void CheckForTrigger();

  Inject<Services::AppStates::IAppStateService> _appStateService;
  Inject<Services::Clubhouse::ISectionRewardServiceModel> _sectionRewards;
  Inject<IPTDProfileModel> _profileModel;
  Scope _subscriptions{this};
};

}  // namespace Plumtide::Scenes::Onboarding
