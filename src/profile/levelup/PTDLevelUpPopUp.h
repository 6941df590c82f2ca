#pragma once

// The game's level-up overlay. It claims the gift as soon as it is the active window, and each reward flies to the top
// bar when its slot has appeared.

#include <optional>

#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "profile/levelup/LevelUpPopUp.h"
#include "ui/bag/IInventoryService.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Scenes::Generic::LevelUp {

using UI::TopBar::TopBarComponentPresenter;

class PTDLevelUpPopUpView final : public CV::Framework::LevelUpUI::LevelUpPopUpView {
 public:
  Node& Slot(int index) const { return _currencyComponentList->at(index)->GetNode(); }

  /// With the index of the slot.
  Event<int> CurrencyFinishedAnimating;

 private:
  void OnApplyModel(CV::Framework::LevelUpUI::LevelUpPopUpModel& model) override;
  void SetReward() override;
  void OnCurrencyTweenFinishedAnimating(int index) { CurrencyFinishedAnimating.Raise(index); }

  WiredList<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _currencyComponentList{
      this, "currencyComponentList"};
  WiredAnimator _animator{this, "animator", {.Cues = {"OnCurrencyTweenFinishedAnimating"}}};
  Inject<IInventoryService> _inventoryService;
};

class PTDLevelUpPopUpController final : public CV::Framework::LevelUpUI::LevelUpPopUpController,
                                        public UI::TopBar::Attaching::ITopBarInteractable {
 public:
  void SetTopBar(TopBarComponentPresenter& topBar) override;

 private:
  void OnInjected() override;
  void OnApplyView(CV::Framework::LevelUpUI::LevelUpPopUpView& view) override;
  void OnCloseView(CV::Framework::LevelUpUI::LevelUpPopUpView& view) override;
  void OnDispose() override { ReleaseTopBar(); }
  Routine AnimateRewardIndex(int index);
  void ReleaseTopBar();

  Inject<IInventoryService> _inventoryService;
  Inject<CV::Framework::Profile::IProfileService> _profileService;
  Inject<ISignalSender> _signalSender;
  Ref<PTDLevelUpPopUpView> _overlay;
  Ref<TopBarComponentPresenter> _topBarComponentPresenter;
  /// Keeps the bar's counters from showing the rewards before they have flown.
  std::optional<std::uint32_t> _topBarOperationHandle;
  Routines _flights{this};
};

}  // namespace Plumtide::Scenes::Generic::LevelUp
