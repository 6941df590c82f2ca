/*
 * Ties a reactive model, a paged view and a presenter together, so that one trade count can drive
 * both the amounts shown and whether the trade is available. The view reports the option of the
 * page turned to through TradeOptionSelected, and the presenter has ViewOnTradeOptionSelected to
 * take it up. The count lives in the model's CurrentTradeCount; option components and the currency
 * components inside them follow such a count through BindMultiplier. The outcome of a trade goes
 * to the presenter's OnTradeCompleted together with its option. Model, view and presenter each
 * keep the chosen option's subscriptions in a Scope apart from their longer-lived ones.
 */
#pragma once

// The pop-up of a trade building in the town: its offers on pages, how many trades to make at once, and the trade.

#include <array>
#include <memory>
#include <optional>

#include "clubhouse/townmap/popups/TownPopUp.h"
#include "framework/config/localization/LocalizedText.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tweens.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Pager.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Clubhouse::Town {
class ITownMapService;
}  // namespace Plumtide::Clubhouse::Town
namespace Plumtide::PlatformClient::Messages::Sync::Town::Domain {
// A scoped enum declared without a type has int as its underlying type, so OnTradeCompleted can
// take it by value without the full definition. The definition must keep int, or the two
// declarations conflict.
enum class TownMapTradeStatus;
}  // namespace Plumtide::PlatformClient::Messages::Sync::Town::Domain
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}

namespace Plumtide::Scenes::Clubhouse::UI::Town {

using TradeOption = std::shared_ptr<Plumtide::Clubhouse::Town::TownNodeTradeOptionEntity>;

/// A fixed amount, times a number that it follows.
class MultipliedCurrencyComponent final : public Engine::Components::UI::CurrencyComponents::CurrencyComponentView {
 public:
  void BindMultiplier(const ReactiveProperty<int>& multiplier);

 private:
  // The qualified call reads the unscaled amount; a plain GetAmount() would call this override
  // again without end. An amount of 20 at a multiplier of 5 gives 100. The product is an int, so
  // amount times count has to stay within its range.
  int GetAmount() const override { return CurrencyComponentView::GetAmount() * _multiplier; }

  // Until a multiplier is bound, the component shows the plain amount.
  int _multiplier = 1;
  Scope _multiplierSubscription{this};
};

class TownTradePopUpModel final : public TownPopUpModel<TownNodeTradeInfo> {
 public:
  void SetParameters(const WindowParameters& parameters) override;

  ReactiveProperty<int> CurrentTradeCount{1};
  ReactiveProperty<bool> IsProcessingTrade;
  /// Whether the trade can be made: an option is chosen, affordable at the count, not sold out, and the client is
  /// online. It follows the option's limit and the player's balance as well.
  const ReactiveProperty<bool>& IsTradeAvailable() const { return _isTradeAvailable; }

 private:
  void Recompute();

  // Outside code gets this only as a const reference, so the value stays derived and is not set by
  // hand, unlike the two public properties above.
  ReactiveProperty<bool> _isTradeAvailable;
  Scope _inputs{this};
  // Separate from _inputs, so that what hangs on one option can be dropped without losing the
  // inputs that outlast it.
  Scope _optionInputs{this};
};

class TownTradeSelectionOptionComponent final : public Engine::Components::UI::ComponentView<TradeOption> {
 public:
  const TradeOption& Data() const { return Model; }
  void SetMarkedActive(bool active);
  void BindMultiplier(const ReactiveProperty<int>& multiplier);
  void PunchItem();
  bool CanAfford() const;
  Node& ReceiveNode() const { return _receiveCurrencyComponent->GetNode(); }

 private:
  void OnModelApplied(const TradeOption& option) override;
  void OnNullModel() override;
  void OnDestroyEvent() override;
  void Refresh();

  Wired<MultipliedCurrencyComponent> _giveCurrencyComponent{this, "giveCurrencyComponent"};
  Wired<MultipliedCurrencyComponent> _receiveCurrencyComponent{this, "receiveCurrencyComponent"};
  Wired<Node> _saleHolder{this, "saleHolder"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _saleText{this, "saleText"};
  WiredAnimator _animator{this, "animator", {.Parameters = {"unavailable", "active"}, .Triggers = {"soldout"}}};
  int _currentMultiplier = 1;
  bool _isActive = false;
  Tween _punch;
  Scope _multiplierSubscription{this};
};

class TownTradePopUpView final : public TownPopUpView<TownTradePopUpModel> {
 public:
  static constexpr int MinimumShownItems = 4;

  Button& UseTradeButton() const { return *_useTradeButton; }
  Button& IncreaseTradeButton() const { return *_increaseTradeButton; }
  Button& DecreaseTradeButton() const { return *_decreaseTradeButton; }
  // Given as a Ref because the close button is wired with a null default and may be absent, so
  // callers check it first. The three trade buttons have no such default and are dereferenced
  // directly.
  Ref<Button> CloseButton() const { return _closeButton.Get(); }
  Pager& HorizontalScroll() const { return *_horizontalScroll; }
  const std::vector<Ref<TownTradeSelectionOptionComponent>>& UsedOptionComponents() const {
    return _usedOptionComponents;
  }
  Ref<TownTradeSelectionOptionComponent> ComponentOf(const TradeOption& option) const;

  /// The option of the page that was turned to; null for an empty page.
  Event<TradeOption> TradeOptionSelected;

 private:
  void OnApplyModel(TownTradePopUpModel& model) override;
  void OnDestroyEvent() override;
  void OnPageChanged(int index);
  void CheckCurrencyTip();

  Wired<Button> _useTradeButton{this, "useTradeButton"};
  Wired<Label> _currentTradeAmountText{this, "currentTradeAmountText"};
  Wired<Button> _increaseTradeButton{this, "increaseTradeButton"};
  Wired<Button> _decreaseTradeButton{this, "decreaseTradeButton"};
  Wired<Pager> _horizontalScroll{this, "horizontalScroll"};
  WiredList<TownTradeSelectionOptionComponent> _optionComponents{this, "optionComponents"};
  Wired<Seconds> _speechBubbleShowTime{this, "speechBubbleShowTime", Seconds(2)};
  Wired<Node> _speechBubbleTransform{this, "speechBubbleTransform"};
  Wired<Button> _closeButton{this, "closeButton", nullptr};

  // Static, so all instances of the view share it: once set, it stays set for pop-ups opened later
  // in the same run.
  static inline bool _hasShownNoCurrencyTip = false;
  std::vector<Ref<TownTradeSelectionOptionComponent>> _usedOptionComponents;
  // Page indices start at 0, so -1 matches no page and stands for nothing selected yet.
  int _previousSelectedIndex = -1;
  Sequence _speechBubbleSequence;
  Scope _modelSubscriptions{this};
  Scope _selectedOptionSubscriptions{this};

  friend struct TradeTipReset;
};

class TownTradePopUpPresenter final : public TownPopUpPresenter<TownTradePopUpView, TownTradePopUpModel>,
                                      public Generic::UI::TopBar::Attaching::ITopBarInteractable,
                                      public Generic::UI::TopBar::Attaching::ITopBarCustomAttachable {
 public:
  using ModelType = TownTradePopUpModel;
  // The size is deduced from the list, here three ints, so adding a count needs no other change to
  // this line.
  static constexpr std::array TradeCountOptions{1, 5, 10};

  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  void SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) override;
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> GetTopBarAttachmentSettings()
      const override {
    return _topBarAttachmentSettings;
  }

  void OnUseTradeClicked();
  void OnIncreaseTradeCountClicked();
  void OnDecreaseTradeCountClicked();

 private:
  void OnApplyView(TownTradePopUpView& view) override;
  void OnCloseView(TownTradePopUpView& view) override;
  void ViewOnTradeOptionSelected(const TradeOption& option);
  void ShowOptionCurrencies();
  int CountCap() const;
  // The option is taken by value because a coroutine keeps its own copy of such a parameter: the
  // shared pointer holds the option alive across every suspension, even if another page is chosen
  // meanwhile.
  Routine OnTradeCompleted(Plumtide::PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus status,
                           TradeOption option);
  void ReturnHandle();

  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<Plumtide::Clubhouse::Town::ITownMapService> _townMapService;
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  // Empty means that no handle is held, so no number, not even 0, has to be set aside for that.
  std::optional<std::uint32_t> _topBarOperationHandle;
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> _topBarAttachmentSettings =
      std::make_shared<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>(
          Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings{.InventoryButtonInteractable = true});
  Scope _viewSubscriptions{this};
  Scope _selectedOptionSubscriptions{this};
  Routines _completions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
