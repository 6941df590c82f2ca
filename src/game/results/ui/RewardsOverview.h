#pragma once

// The third section: what the round has paid, slot by slot, the friendships that it has deepened, and then each
// currency flying from its slot into the top bar, which counts up from what the player had before the round.

#include <optional>

#include "game/results/IResultService.h"
#include "game/results/ui/ResultSections.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "social/friends/IFriendAvatarComponentView.h"
#include "ui/currency/CurrencyType.h"

namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::RewardsOverview::Slots {

using Services::Clubhouse::Catalog::Domain::CurrencyType;

/// One currency that the template gives a place of its own, or, for `None`, all the others together.
class ResultsRewardSlot final : public Component {
 public:
  CurrencyType SlotCurrencyType() const { return *_slotCurrencyType; }
  Node& AnimationOrigin() const { return _currencyImage->GetNode(); }
  Sprite AnimationSprite() const { return _currencyImage->GetSprite(); }
  int TargetAmount() const { return _targetAmount; }
  void SetAmount(int amount) { _targetAmount = amount; }
  void SetVisible(bool isVisible) { _animator->SetBool("isVisible", isVisible); }
  void SetHighlighted(bool isHighlighted) { _animator->SetBool("isHighlighted", isHighlighted); }
  /// Counts the shown amount to `target`.
  void Animate(int target, Seconds time);
  void SetText(int amount);

 private:
  void Start() override { SetText(_currentAmount); }
  void OnDestroy() override { _amountTween.Kill(); }

  Wired<CurrencyType> _slotCurrencyType{this, "slotCurrencyType", CurrencyType::None};
  Wired<std::string> _amountTemplate{this, "amountTemplate", "x{0}"};
  Wired<Label> _amountText{this, "amountText"};
  Wired<Image> _currencyImage{this, "currencyImage"};
  WiredAnimator _animator{this, "animator", {.Parameters = {"isVisible", "isHighlighted"}}};
  int _currentAmount = 0;
  int _targetAmount = 0;
  Tween _amountTween;
};

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::RewardsOverview::Slots

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::RewardsOverview {

using Services::Clubhouse::Catalog::Domain::CurrencyType;
using Slots::ResultsRewardSlot;

struct ResultsRewardsOverviewModel final : Engine::Core::PanelModel {
  OrderedMap<CurrencyType, std::int64_t> Currencies;
  std::optional<Plumtide::Game::Results::FriendsRewardInfo> FriendsRewardInfo;
};

class ResultsRewardsOverviewView final : public ResultView<ResultsRewardsOverviewModel> {
 public:
  Routine Show() override;
  void Skip() override;
  Routine Hide() override;

  /// Takes the bar's counters back to what they were before the round.
  void SetTopBarPresenter(Ref<Generic::UI::TopBar::TopBarComponentPresenter> topBarPresenter);
  Routine ShowRewards();
  Routine ShowFriends();
  Routine AnimateCurrencies();
  Routine AnimateReward(Ref<ResultsRewardSlot> slot);
  /// True if the bar had to drop a currency to make room.
  bool AddDisplayCurrency(CurrencyType currency);
  static Seconds GetAnimationTime(std::int64_t amount);
  /// The won currencies that no slot has to itself.
  std::vector<CurrencyType> GetCombinedCurrencyTypes() const;
  Task<> ShowFriendLevelUpPopUps();

 private:
  void OnModelApplied(const std::shared_ptr<ResultsRewardsOverviewModel>& model) override;
  void OnDisable() override { _flights.StopAll(); }
  void ReturnTopBar();
  bool HasSlotOf(CurrencyType currency) const;
  std::int64_t WonAmount(CurrencyType currency) const;

  Wired<Seconds> _timeBetweenAppearAndSlots{this, "timeBetweenAppearAndSlots", 500ms};
  Wired<Seconds> _timeBetweenSlots{this, "timeBetweenSlots", 200ms};
  Wired<Seconds> _timeToIncreaseCurrency{this, "timeToIncreaseCurrency", 200ms};
  Wired<Seconds> _timeBetweenSlotsAndFriends{this, "timeBetweenSlotsAndFriends", 500ms};
  Wired<Seconds> _timeBetweenFriendsAppearAndHighlight{this, "timeBetweenFriendsAppearAndHighlight", 500ms};
  Wired<Seconds> _timeBetweenFriendsAndAnimateCurrencies{this, "timeBetweenFriendsAndAnimateCurrencies", 500ms};
  Wired<Seconds> _timeBetweenHighlightAndAnimateCurrency{this, "timeBetweenHighlightAndAnimateCurrency", 500ms};
  Wired<Seconds> _timeBetweenAnimateCurrencies{this, "timeBetweenAnimateCurrencies", 500ms};
  Wired<Seconds> _timeBetweenAnimateCurrencyAndDisappear{this, "timeBetweenAnimateCurrencyAndDisappear", 1s};
  Wired<Seconds> _timeBetweenAnimateCurrenciesAndHide{this, "timeBetweenAnimateCurrenciesAndHide", 1500ms};
  Wired<Seconds> _timeBeforeHide{this, "timeBeforeHide", 2s};
  Wired<Seconds> _timeBetweenHideAndNext{this, "timeBetweenHideAndNext", 2s};
  WiredList<ResultsRewardSlot> _rewardSlots{this, "rewardSlots"};
  WiredList<Services::Friends::IFriendAvatarComponentView> _friendViews{this, "friendViews"};
  Wired<Node> _noRewardsContainer{this, "noRewardsContainer"};
  WiredAnimator _friendsAnimator{this, "friendsAnimator", {.Parameters = {"isVisible"}}};
  WiredAnimator _animator{this, "animator", {.Parameters = {"isVisible"}}};

  bool _skipped = false;
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBarComponentPresenter;
  std::optional<std::uint32_t> _topBarOperationHandle;
  Routines _flights{this};
};

class ResultsRewardsOverviewPresenter final
    : public ResultPresenter<ResultsRewardsOverviewView, ResultsRewardsOverviewModel> {
 public:
  ResultsRewardsOverviewPresenter(Ref<ResultsRewardsOverviewView> view,
                                  std::shared_ptr<ResultsRewardsOverviewModel> model,
                                  Ref<Generic::UI::TopBar::TopBarComponentPresenter> topBarPresenter)
      : ResultPresenter(std::move(view), std::move(model)), _topBarPresenter(std::move(topBarPresenter)) {}

  bool ShouldShow() const override { return Model && (!Model->Currencies.empty() || Model->FriendsRewardInfo); }
  bool ShouldShowWhenSkipping() const override { return false; }

 private:
  void OnApplyInputData() override;
  void OnApplyView(ResultsRewardsOverviewView& view) override { view.SetTopBarPresenter(_topBarPresenter); }

  Inject<Plumtide::Game::Results::IResultService> _resultService;
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBarPresenter;
};

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::RewardsOverview
