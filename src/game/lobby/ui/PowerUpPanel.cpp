/*
 * Runs the lobby's power-up panel, from the service's current set to the revealed slots. The
 * presenter puts each new set into the model; the model works out which price applies and whether
 * it can be paid, and the view starts a routine that fills the slots. A slot waits for its
 * animation cue, or skips it for old power-ups, before it shows the picture. Clicks go the other
 * way, through the view's events to the presenter, which asks for rerolls and shows tooltips and
 * toasts.
 */
#include "game/lobby/ui/PowerUpPanel.h"

#include <algorithm>

#include "engine/audiosignals/GenericAudioSignals.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/signals/SignalBus.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/LobbyAudioSignals.h"
#include "game/lobby/ui/ILobbyUIFactory.h"
#include "platform/tasks/Waits.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/tooltip/TextTooltipView.h"

using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::RerollPowerUpsStatus;
using Plumtide::Scenes::Generic::UI::Tooltip::TextTooltipView;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipData;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipOriginDirection;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;
using Plumtide::Services::Lobby::Domain::PowerUps::PowerUpData;
using Plumtide::Services::Lobby::Domain::PowerUps::PowerUpRarity;

namespace Plumtide::Scenes::Lobby {

using namespace Services::Lobby;

PowerUpPanelModel::PowerUpPanelModel(std::shared_ptr<ReactiveCostData> firstCost,
                                     std::shared_ptr<ReactiveCostData> secondCost,
                                     const ReactiveProperty<bool>& isConnectedAndLoggedIn)
    : FirstCost(std::move(firstCost)),
      SecondCost(std::move(secondCost)),
      IsConnectedAndLoggedIn(isConnectedAndLoggedIn) {
  FirstCost->CanAfford().Changed().Subscribe(_disposable, [this](bool) { RecalculateData(); });
  SecondCost->CanAfford().Changed().Subscribe(_disposable, [this](bool) { RecalculateData(); });
  PowerUpSet.Subscribe(_disposable, [this](const auto&) { RecalculateData(); });
}

// While there is no set, the first price is used if it can be paid or if neither can, and the
// second only when it alone can be paid. Once a set exists, the second price applies. With no set,
// first false and second true, IsSoftCurrency becomes false and CanAfford true.
void PowerUpPanelModel::RecalculateData() {
  const bool first = *FirstCost->CanAfford();
  const bool second = *SecondCost->CanAfford();
  IsSoftCurrency = *PowerUpSet == nullptr && (first || !second);
  // Reads the IsSoftCurrency just written, so the two assignments must stay in this order.
  CanAfford = *IsSoftCurrency ? first : second;
}

void PowerUpAnimationComponent::Awake() {
  _animator->OnEvent("OnSwitchTriggered", {this, [this](int) { OnSwitchTriggered(); }});
}

void PowerUpComponent::Awake() {
  _powerUpButton->Clicked.Subscribe(this, [this] { PowerUpClicked.Raise(this); });
}

void PowerUpComponent::SetData(PowerUpData powerUp, std::shared_ptr<ReactiveProperty<Sprite>> sprite,
                               bool skipAnimation) {
  _cachedPowerUpData = powerUp;
  // Cancels a reveal still waiting from the previous set; it would show that set's sprite under
  // the new data.
  _cachedSetDataAction.Renew();
  _animationComponent->SetRoll();
  if (skipAnimation) {
    _animationComponent->SkipAnimation();
    Reveal(std::move(sprite));
  } else {
    _animationComponent->SwitchTriggered.Subscribe(_cachedSetDataAction, [this, sprite] {
      // Makes this a one-time reaction; a further cue from the animator does not reveal again.
      _cachedSetDataAction.Renew();
      Reveal(sprite);
    });
  }
}

void PowerUpComponent::Reveal(std::shared_ptr<ReactiveProperty<Sprite>> sprite) {
  // Detaches the former sprite property, whose load may still finish and would overwrite the new
  // picture.
  _spriteSubscription.Renew();
  _coverImage->GetNode().SetActive(true);
  _noPowerUpObject->SetActive(false);
  sprite->Subscribe(_spriteSubscription, [this](const Sprite& picture) {
    // The property may still be empty while LoadSprite runs; the cover keeps its picture until one
    // arrives.
    if (picture) _coverImage->SetSprite(picture);
  });
  _title->UpdateValue(_cachedPowerUpData->TitleLocalizationKey);
  const auto rarity = static_cast<std::size_t>(_cachedPowerUpData->Rarity);
  // The numeric rarity picks one frame: with four containers and a rarity of 2, only index 2 is
  // active. A value past the end leaves them all off.
  for (std::size_t index = 0; index < _rarityContainers->size(); ++index) {
    (*_rarityContainers)[index]->SetActive(index == rarity);
  }
  PowerUpRevealed.Raise();
}

void PowerUpComponent::SetNoPowerUp() {
  _cachedPowerUpData.reset();
  // A waiting reveal would dereference the cached data that was just reset.
  _cachedSetDataAction.Renew();
  _coverImage->GetNode().SetActive(false);
  _noPowerUpObject->SetActive(true);
  _title->UpdateValue("lbl_powerup_none");
  for (const auto& frame : *_rarityContainers) frame->SetActive(false);
}

void PowerUpPanelView::Start() {
  for (const auto& button : *_rerollButtons) {
    button->Clicked.Subscribe(this, [this] { OnReRollButtonClicked(); });
  }
  for (const auto& slot : *_powerUpComponents) {
    slot->PowerUpClicked.Subscribe(this, [this](Ref<PowerUpComponent> clicked) { PowerUpClicked.Raise(clicked); });
  }
}

void PowerUpPanelView::OnModelApplied(const std::shared_ptr<PowerUpPanelModel>& model) {
  const std::array costs{model->FirstCost, model->SecondCost};
  // Costs and currency views are paired by index, up to the shorter list. A cost of 250 shows its
  // view with 250, and a cost of 0 hides it.
  for (std::size_t index = 0; index < costs.size() && index < _currencyComponentViews->size(); ++index) {
    const auto& view = (*_currencyComponentViews)[index];
    view->GetNode().SetActive(costs[index]->Cost >= 1);
    if (costs[index]->Cost >= 1) {
      view->ApplyModel(CurrencyData{costs[index]->CurrencyType, static_cast<int>(costs[index]->Cost)});
    }
  }
  model->IsSoftCurrency.Subscribe(_modelSubscriptions, [this](bool soft) { UpdateReRollButtons(soft); });
  model->CanAfford.Subscribe(_modelSubscriptions, [this](bool) { RefreshButtonState(); });
  model->IsConnectedAndLoggedIn.Subscribe(_modelSubscriptions, [this](bool) { RefreshButtonState(); });
  model->PowerUpSet.Subscribe(_modelSubscriptions, [this](const std::shared_ptr<PowerUpSetData>& powerUps) {
    // Stops the routine of an earlier set, which may still be waiting for the panel to become
    // active and would fill the slots with outdated power-ups.
    _setShown.StopAll();
    _setShown.Start(OnPowerUpsChanged(powerUps));
  });
}

// At most one of the first two buttons is shown; without a game mode, or with rolls disabled in
// it, both are hidden.
void PowerUpPanelView::UpdateReRollButtons(bool isSoftCurrency) {
  const auto& mode = *_lobbyService->CurrentGameMode();
  const bool enabled = mode && mode->Data->PowerUpRollConfig.Enabled;
  if (!_rerollButtons->empty()) (*_rerollButtons)[0]->GetNode().SetActive(isSoftCurrency && enabled);
  if (_rerollButtons->size() > 1) (*_rerollButtons)[1]->GetNode().SetActive(!isSoftCurrency && enabled);
}

void PowerUpPanelView::RefreshButtonState() {
  if (!Model) return;
  const bool interactable =
      !_buttonEnableTween.IsRunning() && *Model->CanAfford && *Model->IsConnectedAndLoggedIn && !_forceDisabled;
  for (const auto& button : *_rerollButtons) button->SetInteractable(interactable);
}

void PowerUpPanelView::OnReRollButtonClicked() {
  RerollRequested.Raise();
  for (const auto& button : *_rerollButtons) button->SetInteractable(false);
  _buttonEnableTween.Cancel();
  // The lock lasts this long whatever the reroll brings. With 2 s, a change of CanAfford after 0.5
  // s finds the timer running in RefreshButtonState and leaves the buttons off; the end of the
  // timer decides anew.
  _buttonEnableTween = After(*_buttonDisableTime,
                             {this,
                              [this] {
                                // Cleared first, so that RefreshButtonState does not see its own
                                // timer as running.
                                _buttonEnableTween = {};
                                RefreshButtonState();
                              }},
                             TimeKind::Unscaled);
}

void PowerUpPanelView::ForceDisableReRollButton() {
  _buttonEnableTween.Cancel();
  _forceDisabled = true;
  for (const auto& button : *_rerollButtons) button->SetInteractable(false);
}

Routine PowerUpPanelView::OnPowerUpsChanged(std::shared_ptr<PowerUpSetData> powerUps) {
  // A set waits until the panel is active, so the roll does not play while it is hidden; a null
  // set is applied at once.
  if (powerUps) co_await WaitUntil([this] { return GetNode().IsActiveInHierarchy(); });
  _secondButtonCaption->SetTextKey(powerUps ? "btn_rerollpowerup" : "btn_buy");
  const auto factory = Engine::Core::DynamicInjection::TryResolve<ILobbyUIFactory>();
  for (std::size_t index = 0; index < _powerUpComponents->size(); ++index) {
    const auto& slot = (*_powerUpComponents)[index];
    // With three slots and two power-ups, the third shows none; without a factory all of them do.
    if (!powerUps || index >= powerUps->PowerUps.size() || !factory) {
      slot->SetNoPowerUp();
      continue;
    }
    const PowerUpData& powerUp = powerUps->PowerUps[index];
    auto sprite = std::make_shared<ReactiveProperty<Sprite>>();
    // Not awaited: the slot gets the empty property now and the picture when the load ends.
    LoadSprite(factory, powerUp, sprite);
    slot->SetData(powerUp, sprite, powerUps->AreOldPowerUps);
  }
  if (powerUps) {
    _animator->SetTrigger("roll");
    if (powerUps->AreOldPowerUps) _animator->SetTrigger("end");
  }
}

// The parameters are taken by value, because the coroutine may go on after the caller's loop has
// moved to the next slot.
Task<> PowerUpPanelView::LoadSprite(std::shared_ptr<ILobbyUIFactory> factory, PowerUpData powerUp,
                                    std::shared_ptr<ReactiveProperty<Sprite>> sprite) {
  const Sprite loaded = co_await factory->LoadPowerUpSprite(powerUp);
  if (loaded) *sprite = loaded;
}

void PowerUpPanelView::OnDispose() {
  _buttonEnableTween.Cancel();
  _modelSubscriptions.Renew();
  _setShown.StopAll();
}

PowerUpPanelPresenter::PowerUpPanelPresenter(Ref<PowerUpPanelView> view, std::shared_ptr<PowerUpPanelModel> model)
    : PanelPresenter(std::move(view), std::move(model)) {}

void PowerUpPanelPresenter::OnInjected() {
  View->RerollRequested.Subscribe(_powerUpSubscription, [this] { ViewOnReRollRequested(); });
  View->PowerUpClicked.Subscribe(_powerUpSubscription,
                                 [this](Ref<PowerUpComponent> slot) { ViewOnPowerUpClicked(slot); });
  if (!View->PowerUpComponents().empty()) {
    // Only the first slot is watched, so that one set gives one sound and not one for each slot.
    View->PowerUpComponents().front()->PowerUpRevealed.Subscribe(_powerUpSubscription, [this] { OnPowerUpRevealed(); });
  }
  _lobbyService->CurrentPowerUpSet().Subscribe(_powerUpSubscription,
                                               [this](const auto& powerUps) { Model->SetNewPowerUps(powerUps); });
}

Task<> PowerUpPanelPresenter::ViewOnReRollRequested() {
  const ReRollResult result = co_await _lobbyService->ReRoll();
  switch (result.BuyStatus) {
    case RerollPowerUpsStatus::Success:
      // No toast is needed; new power-ups reach the panel through CurrentPowerUpSet, not through
      // this result.
      break;
    case RerollPowerUpsStatus::NotEnoughMoney:
      _toastManager->OpenToast(ErrorToastData("error_not_enough_currency_powerup_toast", true));
      break;
    default:
      _toastManager->OpenToast(ErrorToastData("error_buy_powerups_without_cards_toast", true));
      break;
  }
}

void PowerUpPanelPresenter::ViewOnPowerUpClicked(Ref<PowerUpComponent> slot) {
  if (!slot || !slot->CachedPowerUpData()) return;
  ShowTooltip(slot, slot->CachedPowerUpData()->DescriptionLoca);
}

Task<> PowerUpPanelPresenter::ShowTooltip(Ref<PowerUpComponent> slot, std::string key) {
  const Ref<TextTooltipView> tooltip =
      co_await _genericUiFactory->CreateTextTooltip(&slot->GetNode(), TextTooltipOriginDirection::Left);
  if (tooltip) tooltip->ApplyModel(TextTooltipData{.LocalizationKeyBundle = {key, {}}});
}

void PowerUpPanelPresenter::OnPowerUpRevealed() {
  const auto& powerUps = *Model->PowerUpSet;
  if (!powerUps) return;
  PowerUpRarity highest = PowerUpRarity::Common;
  // Relies on Common being the lowest rarity. A set of Common ones alone ends at Common, so
  // PowerUpsRevealed is not sent, only the audio signal.
  for (const auto& powerUp : powerUps->PowerUps) highest = std::max(highest, powerUp.Rarity);
  if (highest > PowerUpRarity::Common) _signalSender->Send(Signals::PowerUpsRevealed{.HighestRarity = highest});
  _signalSender->SendEmpty<Generic::Signals::Audio::Stingers::PowerUpObtained>();
}

}  // namespace Plumtide::Scenes::Lobby
