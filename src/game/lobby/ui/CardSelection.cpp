/*
 * Turns the current game mode's packs into priced carousel entries, tracks the one the player has
 * chosen, and raises CardsBought on a confirmed purchase. View events come into handlers here,
 * which write the model or call the lobby service, and the view redraws from the model.
 * Affordability comes the other way, from the player's currencies through each entry's cost queue
 * into the model. After CardsBought, SetCardTypes shows the cards, or CancelCardBought gives the
 * buy button back. File-level flags stop tips and the alternate-currency dialog from repeating.
 */
#include "game/lobby/ui/CardSelection.h"

#include <algorithm>

#include "engine/audiosignals/GenericAudioSignals.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/LobbyAudioSignals.h"
#include "game/lobby/ui/CardSelectionViews.h"
#include "game/lobby/ui/GameModePreview.h"
#include "game/modes/IGameModeService.h"
#include "platform/text/Strings.h"
#include "tutorial/rounds/IFtueLobbyService.h"
#include "ui/bag/IInventoryService.h"
#include "ui/dialogs/DialogController.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/tooltip/TextTooltipView.h"
#include "ui/topbar/IShopWindowOpener.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Generic::UI::Tooltip::TextTooltipView;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipData;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipOriginDirection;
using Plumtide::Scenes::Lobby::Domain::PrizeData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;

namespace Plumtide::Scenes::Lobby {
namespace {

using namespace Services::Lobby;
using CV::Framework::UI::DialogButton;
using CV::Framework::UI::DialogController;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;

// Once in a run of the game.
bool HasShownSwipeTip = false;
bool HasShownNoCurrencyTip = false;
bool HasShownAlternateCurrencyTip = false;
bool HasShownAlternateCurrencyDialog = false;

}  // namespace

// The closing Update() gives both properties their first values. With an empty list the loop
// subscribes to nothing, so no later change would set them.
ReactiveCostQueue::ReactiveCostQueue(std::vector<CostPtr> costs) : Costs(std::move(costs)) {
  for (const auto& cost : Costs) cost->CanAfford().Changed().Subscribe(this, [this](bool) { Update(); });
  Update();
}

// List order is order of preference. If the player cannot pay the first price but can pay the
// second, the second is used. If no price is affordable the last one is used, so there is still a
// price to show, and an empty list gives null.
void ReactiveCostQueue::Update() {
  const auto affordable = std::ranges::find_if(Costs, [](const CostPtr& cost) { return *cost->CanAfford(); });
  _canAffordAny = affordable != Costs.end();
  _usedCost = affordable != Costs.end() ? *affordable : Costs.empty() ? nullptr : Costs.back();
}

CardPackEntity::CardPackEntity(Services::Lobby::Domain::CardPackData cardPackData,
                               std::shared_ptr<Lobby::ReactiveCostQueue> reactiveCostQueue, int cardAmount,
                               const ReactiveProperty<std::int16_t>& playerLevel)
    : CardPackData(std::move(cardPackData)), ReactiveCostQueue(std::move(reactiveCostQueue)), CardAmount(cardAmount) {
  // The comparison is inclusive: with an UnlockLevel of 5, a level 4 player finds the pack locked
  // and a level 5 player finds it open. The lambda reads the member, because the constructor's
  // argument has been moved from.
  playerLevel.Subscribe(this, [this](std::int16_t level) { _isUnlocked = level >= CardPackData.UnlockLevel; });
}

// The entry ends its cost queue along with itself, although the queue is held by shared pointer.
// Without this the queue would go on listening to the player's currencies.
void CardPackEntity::Dispose() {
  ReactiveCostQueue->Dispose();
  EndLifetime();
}

// The flags belong to the file and not to a presenter, so a new lobby screen does not reset them;
// only this call does.
void CardSelectionPanelPresenter::ForgetShownTips() {
  HasShownSwipeTip = HasShownNoCurrencyTip = HasShownAlternateCurrencyTip = HasShownAlternateCurrencyDialog = false;
}

// The top bar may be null, and both places that use it check first.
CardSelectionPanelPresenter::CardSelectionPanelPresenter(
    Ref<CardSelectionPanelView> view, std::shared_ptr<CardSelectionPanelModel> model,
    Ref<Generic::UI::TopBar::TopBarComponentPresenter> topBarComponentPresenter)
    : PanelPresenter(std::move(view), std::move(model)),
      _topBarComponentPresenter(std::move(topBarComponentPresenter)) {}

void CardSelectionPanelPresenter::HookView(CardSelectionPanelView& view) {
  view.CardPackSelected.Subscribe(_viewSubscriptions, [this](const auto& entry) { OnCardPackSelected(entry); });
  view.CardPackBuyClicked().Subscribe(_viewSubscriptions, [this] { OnBuyClicked(); });
  view.ShopButtonClicked().Subscribe(_viewSubscriptions, [this] { OnShopClicked(); });
  view.ChangeGameModeButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnChangeGameModeClicked(); });
  view.GameModeSelectionPanel().SelectedGameMode.Subscribe(_viewSubscriptions,
                                                           [this](const auto& mode) { OnGameModeSelected(mode); });
  view.FinishedAutoScrolling.Subscribe(_viewSubscriptions, [this] { OnFinishedAutoScrolling(); });
  view.CardClicked.Subscribe(_viewSubscriptions,
                             [this](Ref<CardComponent> card, int index) { OnCardClicked(card, index); });
  // Counterpart of SetCardTypes, which hides the top bar before new cards are revealed.
  view.FinishedRevealAnimation.Subscribe(_viewSubscriptions, [this] {
    if (_topBarComponentPresenter) _topBarComponentPresenter->OverrideSetTopBarVisible(true);
  });
  view.RevealedCard.Subscribe(_viewSubscriptions, [this](int index) { OnRevealedCard(index); });
}

// Order matters. The view is hooked before it starts to scroll, because the scroll ends by raising
// CardPackSelected. The game mode is subscribed to before SavedEntryIndex() runs, because that
// searches the entries BuildEntries puts into the components.
void CardSelectionPanelPresenter::OnInjected() {
  HookView(*View);
  _lobbyService->CurrentGameMode().Subscribe(_serviceSubscriptions,
                                             [this](const GameModePtr& mode) { BuildEntries(mode); });
  _gameModePreview = Make<GameModePreviewPresenter>(
      &View->GameModePreviewView(), std::make_shared<GameModePreviewModel>(_lobbyService->CurrentGameMode()));
  View->GameModeSelectionPanel().ApplyModel(
      std::make_shared<const std::vector<GameModePtr>>(_gameModeService->GameModes()));
  _lobbyService->PrizeData().Subscribe(_serviceSubscriptions, [this](const auto&) { OnPrizesChanged(); });
  View->InitToPageIndex(SavedEntryIndex());
  // The tutorial's lobby holds the carousel still, and would only be told to swipe it.
  const bool isTutorialLobby = dynamic_cast<const Services::FTUE::IFtueLobbyService*>(_lobbyService.Get()) != nullptr;
  if (!HasShownSwipeTip && !isTutorialLobby) StartSwipeTipTimer();
}

// Fills the components from the left, one for each pack and amount. Packs with a MaxCardCount of 3
// and 2 take components 0 to 4, as one, two and three cards of the first and then one and two of
// the second. Entries beyond the number of components are dropped, and components left over get a
// null model.
void CardSelectionPanelPresenter::BuildEntries(const GameModePtr& gameMode) {
  if (!gameMode) throw std::invalid_argument("Game mode can not be null");
  View->ChangeGameModeButton().SetInteractable(gameMode->Data->IsLobbyMode);
  const auto& components = View->CardPackComponents();
  std::size_t index = 0;
  for (const auto& pack : gameMode->Data->CardPackData) {
    for (int amount = 1; amount <= pack.MaxCardCount && index < components.size(); ++amount) {
      components[index]->GetNode().SetActive(true);
      components[index++]->ApplyModel(CreateEntry(pack, amount));
    }
  }
  for (; index < components.size(); ++index) components[index]->ApplyModel(nullptr);
  // After a change of mode the model still holds an entry of the old one, so the new entry on the
  // same page is selected in its place. On the first build nothing is selected yet, and the scroll
  // to the saved page does it.
  if (*Model->CurrentCardPack) {
    const int page = View->HorizontalScroll().CurrentPage();
    if (page >= 0 && page < std::ssize(components)) OnCardPackSelected(components[page]->Data());
  }
}

// The order of the pack's prices is kept, since ReactiveCostQueue prefers the first. Each price is
// for one card: 50 a card makes 150 for three. The cast stands before the multiplication so that
// the product is computed in 64 bits.
CardPackEntityPtr CardSelectionPanelPresenter::CreateEntry(const CardPackData& pack, int cardAmount) {
  std::vector<CostPtr> costs;
  for (const auto& price : pack.Prices) {
    costs.push_back(Make<ReactiveCostData>(price.CurrencyId, _inventoryService->GetCurrencyProperty(price.CurrencyId),
                                           static_cast<std::int64_t>(price.Amount) * cardAmount));
  }
  return Make<CardPackEntity>(pack, Make<ReactiveCostQueue>(std::move(costs)), cardAmount, _player->Level());
}

// Both pack and amount must match. If three cards of pack 2 were saved and the current mode offers
// only two of them, the result is DefaultPackIndex.
int CardSelectionPanelPresenter::SavedEntryIndex() const {
  const auto& saved = const_cast<CardSelectionPanelPresenter*>(this)->_selectedCardsData->Data();
  const auto& components = View->CardPackComponents();
  for (std::size_t index = 0; index < components.size(); ++index) {
    const auto& entry = components[index]->Data();
    if (entry && entry->CardPackData.Id == saved.SelectedPackId && entry->CardAmount == saved.AmountOfCards) {
      return static_cast<int>(index);
    }
  }
  return DefaultPackIndex;
}

// Waits only for what is left of the delay. If the player opened the mode panel after 2 seconds,
// _swipeTipWaited holds 2 s and the tip comes 4 s after the restart. A drag meanwhile ends the
// wait without setting HasShownSwipeTip, so a later presenter may still show the tip.
void CardSelectionPanelPresenter::StartSwipeTipTimer() {
  _isSwipeTipPending = true;
  _waitForSwipeTween = After(SwipeTipDelay - _swipeTipWaited,
                             {this,
                              [this] {
                                _dragSubscription.Renew();
                                _isSwipeTipPending = false;
                                HasShownSwipeTip = true;
                                if (View) View->ShowSwipeTip();
                              }},
                             TimeKind::Unscaled);
  View->DragStarted.Subscribe(_dragSubscription, [this] { EndSwipeTip(); });
}

// Clearing _isSwipeTipPending also keeps CloseGameModeSelectionPanel from starting the timer
// again. SetCardTypes calls this whether or not a tip is pending.
void CardSelectionPanelPresenter::EndSwipeTip() {
  _dragSubscription.Renew();
  _waitForSwipeTween.Cancel();
  _isSwipeTipPending = false;
}

void CardSelectionPanelPresenter::OnCardPackSelected(const CardPackEntityPtr& entry) {
  // The end of an automatic scroll can report the entry that is already selected; returning here
  // avoids a second signal and new subscriptions. A null entry, from a component without a pack,
  // is let through and clears the prize.
  if (entry == *Model->CurrentCardPack) return;
  Model->CurrentCardPack = entry;
  View->SetPrize(entry ? _lobbyService->GetPrizeData(entry->CardPackData.Id) : nullptr);
  // The former entry's subscriptions must go first, or its price changes would keep writing the
  // affordability of an entry that is no longer selected.
  _cardPackSubscriptions.Renew();
  if (entry) {
    entry->ReactiveCostQueue->CanAffordAny().Subscribe(_cardPackSubscriptions, [this](bool canAfford) {
      // Forced, because moving from one affordable pack to another leaves the value true, yet the
      // view must redo its buttons: the new pack may be locked.
      Model->CanAffordCurrentCardPack.SetAndForceNotify(canAfford);
      CheckNoCurrencyTip(canAfford);
    });
    entry->ReactiveCostQueue->UsedCost().Subscribe(_cardPackSubscriptions,
                                                   [this](const CostPtr& cost) { CheckAlternateCurrencyTip(cost); });
  }
  _signalSender->SendEmpty<Signals::CardPackSelected>();
}

void CardSelectionPanelPresenter::OnBuyClicked() {
  View->HideSpeechBubble();
  // A copy of the pointer, so the dialog's callback buys the entry that was clicked even if the
  // selection has changed by the time it answers.
  const CardPackEntityPtr entry = *Model->CurrentCardPack;
  if (!entry || **Model->HasBoughtCards || !*Model->CanAffordCurrentCardPack || *Model->IsGameSelectionPanelOpen)
    return;
  const auto& queue = *entry->ReactiveCostQueue;
  // Asks once before spending a currency other than the preferred first one. The flag is set
  // before the answer is known, so after a cancel the next click on the button buys without
  // asking.
  if (!queue.Costs.empty() && *queue.UsedCost() != queue.Costs.front() && !HasShownAlternateCurrencyDialog) {
    HasShownAlternateCurrencyDialog = true;
    _windowManager
        ->Open<DialogController>(std::make_shared<DialogParameters>(DialogParameters()
                                                                        .WithTitleKey("shop_spendcoins_title")
                                                                        .WithMessageKey("shop_spendcoins_desc")
                                                                        .WithLocalizedButton("btn_ok")
                                                                        .WithLocalizedButton("btn_cancel")))
        ->WithResultCallback({this, [this, entry](DialogButton button) {
                                if (button == DialogButton::First) Buy(entry);
                              }});
    return;
  }
  Buy(entry);
}

// The button is disabled so that a second click cannot raise CardsBought again while the purchase
// is under way. IsGameLobbyOpen makes OnChangeGameModeClicked return early, which keeps the mode
// from changing under it.
void CardSelectionPanelPresenter::Buy(const CardPackEntityPtr& entry) {
  View->CardPackBuyButton().SetInteractable(false);
  Model->IsGameLobbyOpen = true;
  CardsBought.Raise(entry);
}

void CardSelectionPanelPresenter::OnShopClicked() {
  View->HideSpeechBubble();
  _shopWindowOpener->OpenShop();
}

void CardSelectionPanelPresenter::OnChangeGameModeClicked() {
  if (*Model->IsGameLobbyOpen) return;
  View->HideSpeechBubble();
  Model->IsGameSelectionPanelOpen = true;
  // The time already waited is added up before the timer is cancelled. _isSwipeTipPending stays
  // true, which is how CloseGameModeSelectionPanel knows to resume the wait.
  if (_isSwipeTipPending) {
    _swipeTipWaited += _waitForSwipeTween.Elapsed();
    _waitForSwipeTween.Cancel();
  }
  _signalSender->SendEmpty<Generic::Signals::Audio::PopUpOpened>();
}

void CardSelectionPanelPresenter::OnGameModeSelected(const GameModePtr& gameMode) {
  if (!gameMode) return;
  // Must precede ChangeGameMode, after which the chosen mode could already be the current one and
  // the comparison would see no change.
  if (gameMode != *_lobbyService->CurrentGameMode()) _signalSender->SendEmpty<Signals::GameModeChanged>();
  Model->IsGameSelectionPanelOpen = false;
  _lobbyService->ChangeGameMode(gameMode);
}

void CardSelectionPanelPresenter::CloseGameModeSelectionPanel() {
  Model->IsGameSelectionPanelOpen = false;
  Model->IsGameLobbyOpen = false;
  if (_isSwipeTipPending && !_waitForSwipeTween.IsRunning()) StartSwipeTipTimer();
}

// Order matters: the view creates cards for the selected entry when CardTypes changes, so
// CurrentCardPack is set before it, and GoToOverview comes last because its skip path waits for
// those cards.
void CardSelectionPanelPresenter::SetCardTypes(std::vector<CardType> cardTypes, bool areNewCards) {
  EndSwipeTip();
  if (!areNewCards) {
    const auto& components = View->CardPackComponents();
    // For cards bought earlier, the entry is picked by their number: three cards give index 2, an
    // empty list gives 0, and an index past the last component leaves the selection alone. The
    // model is written directly, so no CardPackSelected signal goes out.
    const std::size_t index = cardTypes.empty() ? 0 : cardTypes.size() - 1;
    if (index < components.size()) Model->CurrentCardPack = components[index]->Data();
  }
  Model->CardTypes = cardTypes;
  if (const auto& mode = *_lobbyService->CurrentGameMode()) View->GoToOverview(!areNewCards, *mode);
  if (areNewCards && _topBarComponentPresenter) _topBarComponentPresenter->OverrideSetTopBarVisible(false);
}

void CardSelectionPanelPresenter::SetPrizeItem(std::shared_ptr<PrizeData> prizeData) { View->SetPrize(prizeData); }

void CardSelectionPanelPresenter::CancelCardBought() { View->CardPackBuyButton().SetInteractable(true); }

// The index comes from an animation event, so it is checked against the list. The signal goes out
// for Gold and for types whose enumerators are higher, which ties it to the order of CardType.
void CardSelectionPanelPresenter::OnRevealedCard(int index) {
  const auto& types = *Model->CardTypes;
  if (!types || index < 0 || index >= std::ssize(*types)) return;
  if ((*types)[index] >= CardType::Gold) {
    _signalSender->Send(Signals::CardRevealing::BestCardRevealed{.BestCardType = (*types)[index]});
  }
}

void CardSelectionPanelPresenter::OnCardClicked(Ref<CardComponent> card, int index) {
  const auto& types = *Model->CardTypes;
  const auto& entry = *Model->CurrentCardPack;
  // Taps count only once the overview is ready, so a card touched during the reveal shows no
  // tooltip.
  if (!View->IsOverviewReady() || !types || !entry || !card || index < 0 || index >= std::ssize(*types)) return;
  const CardType type = (*types)[index];
  const auto& configs = entry->CardPackData.CardConfigs;
  const int multiplier = configs.contains(type) ? configs.at(type).MultiplierCoins : 0;
  ShowCardTooltip(card, type, multiplier);
}

// Parameters are taken by value because the caller does not wait: its locals are gone by the time
// the tooltip has been created. The text key comes from the enumerator's name, so Gold gives
// lbl_cardtype_gold, and renaming one changes the key.
Task<> CardSelectionPanelPresenter::ShowCardTooltip(Ref<CardComponent> card, CardType type, int multiplier) {
  const Ref<TextTooltipView> tooltip =
      co_await _genericUiFactory->CreateTextTooltip(&card->GetNode(), TextTooltipOriginDirection::Left);
  if (!tooltip) co_return;
  const std::string key = "lbl_cardtype_" + ToLower(EnumName(type));
  tooltip->ApplyModel(
      TextTooltipData{.LocalizationKeyBundle = {key, {{"cardMultiplier", multiplier}}}, .AnchoredPosition = {40, 40}});
}

// MayShowTip refuses while the carousel scrolls by itself, so checks made during that scroll
// showed nothing. They are repeated here, once it has ended.
void CardSelectionPanelPresenter::OnFinishedAutoScrolling() {
  CheckNoCurrencyTip(*Model->CanAffordCurrentCardPack);
  if (const auto& entry = *Model->CurrentCardPack) CheckAlternateCurrencyTip(*entry->ReactiveCostQueue->UsedCost());
}

void CardSelectionPanelPresenter::OnPrizesChanged() {
  // Once cards are bought, the prize on show stays, even if the lobby's prizes change.
  if (**Model->HasBoughtCards) return;
  const auto& entry = *Model->CurrentCardPack;
  View->SetPrize(entry ? _lobbyService->GetPrizeData(entry->CardPackData.Id) : nullptr);
}

bool CardSelectionPanelPresenter::MayShowTip() const {
  const auto& entry = *Model->CurrentCardPack;
  return !**Model->HasBoughtCards && entry && *entry->IsUnlocked() && !View->IsAutoScrolling();
}

void CardSelectionPanelPresenter::CheckNoCurrencyTip(bool canAfford) {
  if (!MayShowTip() || HasShownNoCurrencyTip || canAfford) return;
  View->ShowNoCurrencyTip();
  HasShownNoCurrencyTip = true;
}

void CardSelectionPanelPresenter::CheckAlternateCurrencyTip(const CostPtr& cost) {
  if (!MayShowTip() || HasShownAlternateCurrencyTip || !cost) return;
  const auto& costs = (*Model->CurrentCardPack)->ReactiveCostQueue->Costs;
  // The tip is for a price other than the first. An entry with a single price never gets here, as
  // its used cost is that first price.
  if (costs.empty() || cost->Equals(*costs.front())) return;
  View->ShowAlternateCurrencyTip();
  HasShownAlternateCurrencyTip = true;
}

void CardSelectionPanelPresenter::OnDispose() {
  if (_gameModePreview) _gameModePreview->Dispose();
  _viewSubscriptions.End();
  _serviceSubscriptions.End();
  _dragSubscription.End();
  _cardPackSubscriptions.End();
  // The pending tip belongs to none of the four scopes, so it is cancelled separately.
  _waitForSwipeTween.Cancel();
}

}  // namespace Plumtide::Scenes::Lobby
