/*
 * Declares the panel's model, its animated slots, its view and its presenter. The model turns two
 * costs and the current set into reactive properties and passes the connection state along. The
 * view subscribes to these and owns the timer that locks the reroll buttons. The presenter feeds
 * the model from the lobby service and answers the view's events.
 */
#pragma once

// The power-ups that the player takes into the round: rolled once cards are bought, and rolled again for a price.

#include <memory>
#include <vector>

#include "engine/views/PanelPresenter.h"
#include "framework/config/localization/LocalizedText.h"
#include "game/lobby/domain/PowerUpData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/core/ScheduledCall.h"
#include "platform/tasks/Routine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/currency/ReactiveCostData.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Lobby {
class ILobbyService;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}

namespace Plumtide::Scenes::Lobby {

using Services::Clubhouse::Catalog::Domain::ReactiveCostData;

class ILobbyUIFactory;

class PowerUpPanelModel final : public Object, public Engine::Core::PanelModel, public IDisposable {
 public:
  PowerUpPanelModel(std::shared_ptr<ReactiveCostData> firstCost, std::shared_ptr<ReactiveCostData> secondCost,
                    const ReactiveProperty<bool>& isConnectedAndLoggedIn);

  void Dispose() override { _disposable.End(); }
  // Setting the property triggers the recalculation in the model and the slot routine in the view.
  void SetNewPowerUps(std::shared_ptr<Services::Lobby::Domain::PowerUps::PowerUpSetData> powerUps) {
    PowerUpSet = std::move(powerUps);
  }

  const std::shared_ptr<ReactiveCostData> FirstCost;
  const std::shared_ptr<ReactiveCostData> SecondCost;
  // Refers to the price that IsSoftCurrency selects, not to either price in general.
  ReactiveProperty<bool> CanAfford;
  ReactiveProperty<std::shared_ptr<Services::Lobby::Domain::PowerUps::PowerUpSetData>> PowerUpSet;
  /// The first price is in use, on the first button; else the second, on the second button.
  ReactiveProperty<bool> IsSoftCurrency;
  // A reference to the caller's property, which must outlive the model.
  const ReactiveProperty<bool>& IsConnectedAndLoggedIn;

 private:
  void RecalculateData();

  Scope _disposable{this};
};

/// The slot's roll; the template's clip calls OnSwitchTriggered where the new picture should appear.
class PowerUpAnimationComponent final : public Component {
 public:
  void SetRoll() { _animator->SetTrigger("roll"); }
  void SkipAnimation() { _animator->SetTrigger("skip"); }
  void OnSwitchTriggered() { SwitchTriggered.Raise(); }
  Event<> SwitchTriggered;

 private:
  void Awake() override;

  WiredAnimator _animator{this, "animator", {.Triggers = {"roll", "skip"}, .Cues = {"OnSwitchTriggered"}}};
};

class PowerUpComponent final : public Component {
 public:
  void SetData(Services::Lobby::Domain::PowerUps::PowerUpData powerUp, std::shared_ptr<ReactiveProperty<Sprite>> sprite,
               bool skipAnimation);
  void SetNoPowerUp();
  // Empty before the first SetData and after SetNoPowerUp; the presenter then ignores clicks on
  // the slot. During a roll it already holds the new power-up.
  const std::optional<Services::Lobby::Domain::PowerUps::PowerUpData>& CachedPowerUpData() const {
    return _cachedPowerUpData;
  }

  // Raised at the end of Reveal, when title and rarity frame are set; the cover's picture may
  // still be loading.
  Event<> PowerUpRevealed;
  Event<Ref<PowerUpComponent>> PowerUpClicked;

 private:
  void Awake() override;
  void Reveal(std::shared_ptr<ReactiveProperty<Sprite>> sprite);

  Wired<Image> _coverImage{this, "coverImage"};
  Wired<Node> _noPowerUpObject{this, "noPowerUpObject"};
  Wired<PowerUpAnimationComponent> _animationComponent{this, "animationComponent"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _title{this, "title"};
  WiredList<Node> _rarityContainers{this, "rarityContainers"};
  Wired<Button> _powerUpButton{this, "powerUpButton"};
  // Holds the wait for one animation cue; renewing it cancels a reveal not yet made.
  Scope _cachedSetDataAction{this};
  // Separate from the scope above, because it must live on after the reveal to receive a sprite
  // that loads late.
  Scope _spriteSubscription{this};
  std::optional<Services::Lobby::Domain::PowerUps::PowerUpData> _cachedPowerUpData;
};

class PowerUpPanelView final : public Engine::Core::PanelView<PowerUpPanelModel> {
 public:
  const std::vector<Ref<Button>>& RerollButtons() const { return *_rerollButtons; }
  const std::vector<Ref<PowerUpComponent>>& PowerUpComponents() const { return *_powerUpComponents; }
  /// For good.
  void ForceDisableReRollButton();

  Event<> RerollRequested;
  Event<Ref<PowerUpComponent>> PowerUpClicked;

 private:
  void Start() override;
  void OnDispose() override;
  void OnModelApplied(const std::shared_ptr<PowerUpPanelModel>& model) override;
  void OnReRollButtonClicked();
  void RefreshButtonState();
  void UpdateReRollButtons(bool isSoftCurrency);
  Routine OnPowerUpsChanged(std::shared_ptr<Services::Lobby::Domain::PowerUps::PowerUpSetData> powerUps);
  Task<> LoadSprite(std::shared_ptr<ILobbyUIFactory> factory, Services::Lobby::Domain::PowerUps::PowerUpData powerUp,
                    std::shared_ptr<ReactiveProperty<Sprite>> sprite);

  WiredList<PowerUpComponent> _powerUpComponents{this, "powerUpComponents"};
  WiredAnimator _animator{this, "animator", {.Triggers = {"roll", "end"}}};
  // Index 0 is the button for the first price and index 1 the one for the second.
  WiredList<Button> _rerollButtons{this, "rerollButtons"};
  WiredList<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _currencyComponentViews{
      this, "currencyComponentViews"};
  // How long the buttons stay locked after a click, counted in unscaled time.
  Wired<Seconds> _buttonDisableTime{this, "buttonDisableTime", 2s};
  Wired<Label> _secondButtonCaption{this, "secondButtonCaption"};
  Inject<Services::Lobby::ILobbyService> _lobbyService;
  Scope _modelSubscriptions{this};
  // Holds at most one slot routine, as each new set stops the former before it starts its own.
  Routines _setShown{this};
  // While it runs, RefreshButtonState keeps the buttons off.
  ScheduledCall _buttonEnableTween;
  // Set by ForceDisableReRollButton and not reset; without it, a change in cost or connection
  // would enable the buttons again.
  bool _forceDisabled = false;
};

class PowerUpPanelPresenter final : public Engine::Core::PanelPresenter<PowerUpPanelView, PowerUpPanelModel> {
 public:
  PowerUpPanelPresenter(Ref<PowerUpPanelView> view, std::shared_ptr<PowerUpPanelModel> model);

  // True for any set, even one with an empty list; false without a model.
  bool HasPowerUps() const { return Model && *Model->PowerUpSet != nullptr; }

 private:
  void OnInjected() override;
  void OnDispose() override { _powerUpSubscription.End(); }
  Task<> ViewOnReRollRequested();
  void ViewOnPowerUpClicked(Ref<PowerUpComponent> slot);
  Task<> ShowTooltip(Ref<PowerUpComponent> slot, std::string key);
  void OnPowerUpRevealed();

  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<Services::Lobby::ILobbyService> _lobbyService;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  // Covers the view's events and the service's current set, so ending it in OnDispose stops both
  // directions.
  Scope _powerUpSubscription{this};
};

}  // namespace Plumtide::Scenes::Lobby
