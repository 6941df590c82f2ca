#pragma once

#include <optional>
#include <vector>

#include "platform/widgets/Button.h"
#include "ui/currency/ReactiveCurrencyView.h"
#include "ui/timers/TimerComponentView.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User

namespace Plumtide::Scenes::Generic::UI::TopBar::Components {

using Services::Clubhouse::Catalog::Domain::ReactiveCurrencyData;

/// One counter of the top bar. It slides in from above when it is given a currency.
class TopBarCurrencyComponent final : public Engine::Components::UI::CurrencyComponents::ReactiveCurrencyView {
 public:
  void Hide();
  void SetShopButtonActiveOverride(bool active);

  Button& AddButton() const { return *_addButton; }
  Node& AnimationTarget() const { return *_animationTarget; }
  /// Shown, or on its way in or out.
  bool IsShowing() const { return _isShowing; }
  /// False while it slides.
  ReactiveProperty<bool> IsReady{true};

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<ReactiveCurrencyData>& model) override;
  void ShowEnergyTimer(bool shown);
  void OnHidden();

  Inject<IUserModel> _playerModel;
  Wired<Node> _animationTarget{this, "animationTarget"};
  Wired<Button> _addButton{this, "addButton"};
  Wired<TimerComponentView> _timerComponentView{this, "timerComponentView"};
  Wired<float> _animateFromHeight{this, "animateFromHeight", 130};

  Sequence _appearTween;
  bool _shopButtonActiveOverride = true;
  bool _isShowing = false;
};

/// A place for one currency. Its counters take turns, so that one slides out while the next slides in.
class TopBarCurrencySlotComponent final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<ReactiveCurrencyData>> {
 public:
  std::optional<Services::Clubhouse::Catalog::Domain::CurrencyType> CurrentCurrencyType() const;
  Node& AnimationTarget() const { return Current().AnimationTarget(); }
  const std::vector<Ref<TopBarCurrencyComponent>>& CurrencyComponents() const { return *_currencyComponents; }

  void SetShopButtonActiveOverride(bool active);
  void SetShopButtonsInteractable(bool interactable);

  Event<> AddButtonClicked;

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<ReactiveCurrencyData>&) override { TryApplyTargetModel(); }
  void OnNullModel() override { TryApplyTargetModel(); }

  TopBarCurrencyComponent& Current() const { return *_currencyComponents->at(_currentIndex); }
  void TryApplyTargetModel();

  WiredList<TopBarCurrencyComponent> _currencyComponents{this, "currencyComponents"};
  std::size_t _currentIndex = 0;
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar::Components
