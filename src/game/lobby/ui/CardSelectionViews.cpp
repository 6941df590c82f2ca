/*
 * Draws the lobby's card choice and the reveal of bought cards: the carousel of packs, the cards
 * themselves, the prize with its countdown and the speech bubble with tips. The panel view
 * observes its model and the scroller, and passes input on as events. When cards arrive, the
 * change of CardTypes creates them, GoToOverview sets the bundle's animator going, and events from
 * that animator step through the reveal until FinishedRevealAnimation brings up the overview.
 * Cards are created asynchronously, so their slots can be empty for a while.
 */
#include "game/lobby/ui/CardSelectionViews.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DynamicInjection.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/LobbyAudioSignals.h"
#include "game/lobby/ui/GameModePreview.h"
#include "game/lobby/ui/ILobbyUIFactory.h"
#include "platform/animation/Tweens.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Dates.h"

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using Plumtide::PlatformClient::Extensions::FindIndexOf;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;

namespace Plumtide::Scenes::Lobby {

using namespace Services::Lobby;

void CardPackComponent::OnModelApplied(const CardPackEntityPtr& model) {
  _packNameText->SetText(model->CardPackData.Name);
  _cardAmountText->SetText(std::to_string(model->CardAmount));
  model->IsUnlocked().Subscribe(ModelSubscriptions, [this](bool unlocked) { OnUnlockedChanged(unlocked); });
  model->ReactiveCostQueue->CanAffordAny().Subscribe(ModelSubscriptions, [this](bool) { UpdateAvailability(); });
  model->ReactiveCostQueue->UsedCost().Subscribe(ModelSubscriptions, [this](const CostPtr& cost) {
    // An entry without prices has a null cost, and the price display is then left as it was.
    if (cost) _costComponent->ApplyModel(CurrencyData{cost->CurrencyType, static_cast<int>(cost->Cost)});
  });
}

// BuildEntries keeps no list of the entries it makes, so the component that shows one also
// disposes of it, here and in OnDestroyEvent.
void CardPackComponent::OnModelUnset() {
  ComponentView::OnModelUnset();
  if (Model) Model->Dispose();
}

void CardPackComponent::OnDestroyEvent() {
  ComponentView::OnDestroyEvent();
  if (Model) Model->Dispose();
}

void CardPackComponent::OnUnlockedChanged(bool unlocked) {
  _unlockLevelText->SetText(std::to_string(Model->CardPackData.UnlockLevel));
  _packAnimator->SetBool("locked", !unlocked);
  UpdateAvailability();
}

bool CardPackComponent::IsAvailable() const {
  return Model && *Model->ReactiveCostQueue->CanAffordAny() && *Model->IsUnlocked();
}

// Runs on a change of either money or lock state, since a pack needs both to be available. A pack
// in the middle of the carousel that cannot be bought does not get the "active" look.
void CardPackComponent::UpdateAvailability() {
  const bool available = IsAvailable();
  _packButton->SetInteractable(available);
  _packAnimator->SetBool("unavailable", !available);
  _packAnimator->SetBool("active", _isActive && available);
}

void CardPackComponent::SetActive(bool isActive) {
  _isActive = isActive;
  // Turning the carousel does not affect whether the pack can be bought, so the button and the
  // "unavailable" flag are left alone.
  _packAnimator->SetBool("active", _isActive && IsAvailable());
}

void CardComponent::Awake() {
  _cardButton->Clicked.Subscribe(this, [this] { CardClicked.Raise(this); });
}

void CardComponent::OnModelApplied(const std::optional<CardComponentData>& model) {
  const int multiplier = _lobbyService->GetGeneralMultiplierForCardType(model->CardType);
  std::string text = *_multiplierTemplate;
  // Replaces the first "{0}", which is 3 characters long: a template "x{0}" with multiplier 5
  // becomes "x5". A template without it is shown unchanged.
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(multiplier));
  _multiplierText->SetText(text);
  // The animator counts from one lower than the enum, so a type of value 1 is passed as 0. A card
  // is upgraded when its type ranks above its pack's default; an equal type is not.
  _animator->SetInteger("baseCardType", static_cast<int>(model->BaseCardType) - 1);
  _animator->SetBool("upgraded", model->BaseCardType < model->CardType);
}

// The result tells the bundle whether to pause its own animation for this card.
bool CardComponent::PlayRevealedAnimation() {
  _animator->SetTrigger("reveal");
  return IsUpgraded();
}

void CardComponent::SkipAnimation() {
  _animator->SetTrigger("skip");
  StartRewardCycle();
}

// NOLINTNEXTLINE(cppcoreguidelines-interfaces-global-init): the map's default size is a constant
const OrderedMap<int, CardType> CardBundleComponent::PackIdToDefaultCardTypeMap{
    {1, CardType::Basic}, {2, CardType::Silver}, {3, CardType::Gold}};

// A pack id that is not in the map counts as Basic, so cards of an unlisted pack show as upgraded
// for every type above that.
CardType CardBundleComponent::DefaultCardTypeOfPack(int packId) {
  return PackIdToDefaultCardTypeMap.contains(packId) ? PackIdToDefaultCardTypeMap.at(packId) : CardType::Basic;
}

// Events are matched by name, so these strings must equal those set in the animation. Only the
// upgrade event uses its number, as the index of the card.
void CardBundleComponent::Awake() {
  _bundleAnimator->OnEvent(
      "SendFirstCardOut",
      {this, [this](int) { _signalSender->SendEmpty<Signals::CardRevealing::CardPackMovedOutFirstCard>(); }});
  _bundleAnimator->OnEvent(
      "TearedOpenCardPack",
      {this, [this](int) { _signalSender->SendEmpty<Signals::CardRevealing::CardPackTearedOpen>(); }});
  _bundleAnimator->OnEvent("PlayCardUpgradedAnimations",
                           {this, [this](int index) { PlayCardUpgradedAnimations(index); }});
  _bundleAnimator->OnEvent("FinishedPlayingCardRevealAnimation",
                           {this, [this](int) { FinishedPlayingCardRevealAnimation(); }});
}

void CardBundleComponent::SetNewCardTypes(const std::vector<CardType>& cardTypes, const CardPackData& cardPackData) {
  const CardType baseCardType = DefaultCardTypeOfPack(cardPackData.Id);
  // Drops the click handlers of the former cards before their nodes are destroyed.
  _cardSubscriptions.Renew();
  for (const auto& card : _currentCards) {
    if (card) card->GetNode().Destroy();
  }
  // One empty slot for each card. CreateCard fills them later and checks its index against this
  // size, so the list must be resized before the loop below starts.
  _currentCards.assign(cardTypes.size(), nullptr);
  // Only the slots that get a card take room.
  for (std::size_t index = 0; index < _cardContainers->size(); ++index) {
    (*_cardContainers)[index]->SetActive(index < cardTypes.size());
  }
  for (std::size_t index = 0; index < cardTypes.size() && index < _cardContainers->size(); ++index) {
    CreateCard(static_cast<int>(index), cardTypes[index], baseCardType);
  }
}

Task<> CardBundleComponent::CreateCard(int index, CardType cardType, CardType baseCardType) {
  const auto factory = Engine::Core::DynamicInjection::TryResolve<ILobbyUIFactory>();
  if (!factory) co_return;
  const Ref<CardComponent> card = co_await factory->CreateCard(cardType, (*_cardContainers)[index]);
  // While the factory was at work this component may have gone, or a shorter set of cards may have
  // replaced the list. In either case the slot must not be written.
  if (!card || !IsAlive() || index >= std::ssize(_currentCards)) co_return;
  card->ApplyModel(CardComponentData{cardType, baseCardType});
  card->CardClicked.Subscribe(_cardSubscriptions, [this](Ref<CardComponent> clicked) {
    // The position is looked up at the time of the click, and a card that is no longer in the list
    // raises nothing.
    const int at = FindIndexOf(_currentCards, [&clicked](const Ref<CardComponent>& card) { return card == clicked; });
    if (at >= 0) CardClicked.Raise(clicked, at);
  });
  // Filled last, because SkipWhenDealt takes a filled slot to mean that the card is ready, with
  // its model applied.
  _currentCards[index] = card;
}

void CardBundleComponent::SetParameters(int cardPackType, int cardAmount) {
  _cardAmountText->SetText(std::to_string(cardAmount));
  _bundleAnimator->SetInteger("cardAmount", cardAmount);
  _bundleAnimator->SetInteger("packType", cardPackType);
  _bundleAnimator->SetBool("selected", true);
}

// Setting the parameters is all it takes to start the reveal; the animator's events drive the
// rest.
void CardBundleComponent::PlayRevealAnimation(int cardPackType, int cardAmount) {
  SetParameters(cardPackType, cardAmount);
}

void CardBundleComponent::SkipAnimation(int cardPackType, int cardAmount) {
  SetParameters(cardPackType, cardAmount);
  _bundleAnimator->SetTrigger("skip");
  SkipWhenDealt();
}

// Cards may still be in creation when the skip is asked for, so this waits until no slot is empty,
// which is why the loop needs no null check. With no cards it finishes at once. It raises the same
// event as a played reveal, so the overview opens either way.
Task<> CardBundleComponent::SkipWhenDealt() {
  co_await WaitWhile([this] { return std::ranges::any_of(_currentCards, [](const auto& card) { return !card; }); });
  for (const auto& card : _currentCards) card->SkipAnimation();
  FinishedRevealAnimation.Raise();
}

void CardBundleComponent::PlayCardUpgradedAnimations(int cardIndex) {
  if (cardIndex >= 0 && cardIndex < std::ssize(_currentCards) && _currentCards[cardIndex]) {
    if (_currentCards[cardIndex]->PlayRevealedAnimation()) {
      // An upgraded card stops the bundle for one second while its own animation plays. Cancelling
      // the earlier call first keeps an old resume from cutting the new pause short, and unscaled
      // time lets the bundle resume even when game time stands still.
      _bundleAnimator->SetSpeed(0);
      _pauseAnimatorTween.Cancel();
      _pauseAnimatorTween = After(1s, {this, [this] { _bundleAnimator->SetSpeed(1); }}, TimeKind::Unscaled);
    }
  }
  // Raised even when the slot is empty or the index is out of range, so listeners must check the
  // index themselves, as OnRevealedCard does.
  RevealedCard.Raise(cardIndex);
}

void CardBundleComponent::FinishedPlayingCardRevealAnimation() {
  FinishedRevealAnimation.Raise();
  for (const auto& card : _currentCards) {
    // A slow factory may not have delivered every card by the time the animation ends, hence the
    // check.
    if (card) card->StartRewardCycle();
  }
}

void CardSelectionPrizeComponent::Awake() {
  _animator->OnEvent("OnSwapTriggered", {this, [this](int) { OnSwapTriggered(); }});
}

void CardSelectionPrizeComponent::Show(const PrizePtr& model) {
  // The flag is needed because the first prize may be null, which would equal an unset
  // _previousModel, and the default picture must still be drawn. Later prizes only trigger the
  // change animation, whose OnSwapTriggered event comes when the picture is to be swapped.
  if (_isInitialized && model == _previousModel) return;
  _previousModel = model;
  if (!_isInitialized) {
    _isInitialized = true;
    SetVisuals(model);
  } else {
    _animator->SetTrigger("change");
  }
}

void CardSelectionPrizeComponent::SetVisuals(const PrizePtr& prize) {
  // Must come first: it ends the former prize's sprite subscription, which could otherwise put the
  // old picture over the new one, and returns its timer to the pool.
  StopCountdown();
  _timerContainer->SetActive(prize != nullptr);
  if (!prize) {
    _clubItemImage->SetSprite(*_defaultPrizeSprite);
    return;
  }
  prize->Sprite.Subscribe(_prizeSubscriptions, [this](const Sprite& sprite) {
    // The sprite can still be empty, and the present picture then stays until one arrives.
    if (sprite) _clubItemImage->SetSprite(sprite);
  });
  _timer = _timerPool->Get();
  _timer->TimeLeftUpdatedEvent.Subscribe(_prizeSubscriptions, [this](std::int64_t left) { ShowTimeLeft(left); });
  _timer->StartTimer(prize->ChangeTimestamp, {_prizeSubscriptions, [this] { StopCountdown(); }});
  // Shows the time at once and does not wait for the timer's first update.
  ShowTimeLeft(prize->ChangeTimestamp - CV::Framework::Core::Timers::Epoch::Current());
}

void CardSelectionPrizeComponent::ShowTimeLeft(std::int64_t secondsLeft) {
  // With 7,500 seconds left this reads 0d 2h 5m. A moment already past counts as zero, so no
  // negative time appears.
  _countdownText->SetText(FormatSpan(Seconds(std::max<std::int64_t>(secondsLeft, 0)), R"(d\d h\h m\m)"));
}

// Called before a new prize, at the end of the countdown and on destruction. The subscriptions go
// before the timer returns to the pool, where someone else may take it. The exchange clears _timer
// first, so a repeated call cannot put the same timer back twice.
void CardSelectionPrizeComponent::StopCountdown() {
  _prizeSubscriptions.Renew();
  if (const auto timer = std::exchange(_timer, nullptr)) _timerPool->Put(timer);
}

void CardSelectionPrizeComponent::OnDestroyEvent() {
  ComponentView::OnDestroyEvent();
  StopCountdown();
}

void LobbyPrizeComponent::OnModelApplied(const PrizePtr& model) {
  model->Sprite.Subscribe(ModelSubscriptions, [this](const Sprite& sprite) {
    if (sprite) _clubItemImage->SetSprite(sprite);
  });
}

void CardRangView::OnModelApplied(const CardType& model) {
  const std::string name = EnumName(model);
  _title->SetText(name);
  // A type of value 0 shows neither cost nor type letter. For the others the letter is the first
  // of the name, so Gold shows G.
  _costObject->SetActive(static_cast<int>(model) > 0);
  _cardTypeObject->SetActive(static_cast<int>(model) > 0);
  _cost->SetText("50");
  _cardType->SetText(name.substr(0, 1));
}

void CardSelectionPanelView::Awake() {
  _overviewAnimator->OnEvent("OverviewDone", {this, &CardSelectionPanelView::OnOverviewAnimationDone});
  _cardBundleComponent->CardClicked.Subscribe(
      this, [this](Ref<CardComponent> card, int index) { CardClicked.Raise(card, index); });
  _cardBundleComponent->FinishedRevealAnimation.Subscribe(this, [this] {
    _overviewObject->SetActive(true);
    _overviewAnimator->SetTrigger("show");
    FinishedRevealAnimation.Raise();
  });
  _cardBundleComponent->RevealedCard.Subscribe(this, [this](int index) { RevealedCard.Raise(index); });
  for (int index = 0; index < std::ssize(*_cardPackComponents); ++index) {
    (*_cardPackComponents)[index]->PackClicked().Subscribe(this, [this, index] { OnPackClicked(index); });
  }
}

void CardSelectionPanelView::OnModelApplied(const std::shared_ptr<CardSelectionPanelModel>& model) {
  model->CardTypes.Subscribe(_modelSubscriptions, [this](const auto& types) {
    // Without a selected entry no cards are created, so whoever sets CardTypes must have set
    // CurrentCardPack before.
    if (types && SelectedEntry()) _cardBundleComponent->SetNewCardTypes(*types, SelectedEntry()->CardPackData);
  });
  model->CanAffordCurrentCardPack.Subscribe(_modelSubscriptions, [this](bool) { UpdateButtons(); });
  model->IsGameSelectionPanelOpen.Subscribe(_modelSubscriptions,
                                            [this](bool open) { _cardPacksAnimator->SetBool("gamemode", open); });
  _horizontalScroll->PageChanged.Subscribe(_modelSubscriptions, [this](int page) { OnPageChanged(page); });
  _horizontalScroll->DragStarted.Subscribe(_modelSubscriptions, [this] {
    OnChangeStart();
    DragStarted.Raise();
  });
  _horizontalScroll->Settled.Subscribe(_modelSubscriptions, [this] {
    // An automatic scroll stops the spinning itself when it completes, so settling in the middle
    // of one is ignored.
    if (!_isAutoScrolling) _packCardSelectionPrizeComponent->SetSpinning(false);
  });
  _horizontalScroll->Scrolled.Subscribe(_modelSubscriptions, [this] { OnScrolled(); });
}

void CardSelectionPanelView::OnScrolled() {
  _packCardSelectionPrizeComponent->SetAnimationProgress(_horizontalScroll->Position());
}

// Ignored once cards are bought, which keeps _previousSelectedCardPackIndex on the bought pack for
// GoToOverview to animate. The raised entry is null when the component has no pack.
void CardSelectionPanelView::OnPageChanged(int index) {
  if (**Model->HasBoughtCards) return;
  const auto& components = *_cardPackComponents;
  if (index < 0 || index >= std::ssize(components)) return;
  if (_previousSelectedCardPackIndex >= 0 && _previousSelectedCardPackIndex < std::ssize(components)) {
    components[_previousSelectedCardPackIndex]->SetActive(false);
  }
  _previousSelectedCardPackIndex = index;
  components[index]->SetActive(true);
  CardPackSelected.Raise(components[index]->Data());
}

// A tap on a pack beside the middle one turns the carousel to it, as a swipe would. A pack that cannot be bought takes
// no tap, and the carousel's template turns to it.
void CardSelectionPanelView::OnPackClicked(int index) {
  if (!Model || **Model->HasBoughtCards || _isAutoScrolling || !_horizontalScroll->IsInteractible()) return;
  if (index == _horizontalScroll->CurrentPage()) return;
  OnChangeStart();
  // Makes a tap count as a swipe, so it also ends the wait for the swipe tip.
  DragStarted.Raise();
  _horizontalScroll->GoToPage(index);
}

void CardSelectionPanelView::OnChangeStart() {
  if (**Model->HasBoughtCards) return;
  HideSpeechBubble();
  _packCardSelectionPrizeComponent->SetSpinning(true);
}

// A missing or locked entry shows a disabled buy button and no shop. An open pack the player
// cannot pay for adds the shop button, if payments are enabled. An affordable one enables buying
// until cards have been bought.
void CardSelectionPanelView::UpdateButtons() {
  const auto& entry = SelectedEntry();
  if (!entry || !*entry->IsUnlocked()) {
    _shopButton->GetNode().SetActive(false);
    _cardPackBuyButton->GetNode().SetActive(true);
    _cardPackBuyButton->SetInteractable(false);
    return;
  }
  const bool canAfford = *Model->CanAffordCurrentCardPack;
  _shopButton->GetNode().SetActive(!canAfford && FeaturesConfig::PaymentsEnabled());
  _cardPackBuyButton->GetNode().SetActive(true);
  _cardPackBuyButton->SetInteractable(canAfford && !**Model->HasBoughtCards);
}

void CardSelectionPanelView::InitToPageIndex(int index) {
  if (**Model->HasBoughtCards) return;
  const int last = std::max(static_cast<int>(_cardPackComponents->size()) - 1, 0);
  // Starts some pages further on and scrolls back to the wanted one. With six components, index 4
  // and an offset of 3, page 7 is cut to 5, and the scroll runs from 5 to 4.
  _horizontalScroll->JumpToPage(std::min(index + *_startScrollPackOffset, last));
  ScrollToPackIndex(index, *_startScrollTime);
}

// Locks the carousel against the player's input and moves it by tween. An earlier scroll is killed
// first, so that two tweens never set the position at once.
void CardSelectionPanelView::ScrollToPackIndex(int index, Seconds time) {
  if (**Model->HasBoughtCards) return;
  _scrollTween.Kill();
  _isAutoScrolling = true;
  _horizontalScroll->SetManualScrolling(true);
  _horizontalScroll->SetInteractible(false);
  OnChangeStart();
  const Ref<Pager> pager = &*_horizontalScroll;
  _scrollTween = Tween::To<float>({this, [pager] { return pager->Position(); }},
                                  {this, [pager](const float& position) { pager->SetPosition(position); }},
                                  static_cast<float>(index), time)
                     .SetEase(Ease::OutCubic)
                     .OnComplete({this, [this, index] {
                                    // Cleared before the events below, since the presenter shows
                                    // no tip while it is set. OnPageChanged then selects the
                                    // entry, and FinishedAutoScrolling comes last because its
                                    // listener checks tips for that selection.
                                    _isAutoScrolling = false;
                                    _horizontalScroll->JumpToPage(index);
                                    _horizontalScroll->SetManualScrolling(false);
                                    _horizontalScroll->SetInteractible(true);
                                    _packCardSelectionPrizeComponent->SetSpinning(false);
                                    OnPageChanged(index);
                                    FinishedAutoScrolling.Raise();
                                  }});
}

// Needs the cards' model set beforehand. Without a selected entry it falls back to one card of
// pack 1. Skipping hides the carousel at once and goes straight to the dealt cards; otherwise the
// carousel animates out while the chosen pack plays its buy animation.
void CardSelectionPanelView::GoToOverview(bool shouldSkip,
                                          const Services::GameModes::Domain::GameModeEntity& gameMode) {
  _overviewGameModeText->UpdateValue(gameMode.Data->NameLocalizationId);
  _contentCardsContainer->SetActive(true);
  const auto& entry = SelectedEntry();
  const int packId = entry ? entry->CardPackData.Id : 1;
  const int amount = entry ? entry->CardAmount : 1;
  if (shouldSkip) {
    _cardPacksAnimator->GetNode().SetActive(false);
    _cardBundleComponent->SkipAnimation(packId, amount);
    return;
  }
  _cardPacksAnimator->SetBool("visible", false);
  _cardBundleComponent->PlayRevealAnimation(packId, amount);
  if (_previousSelectedCardPackIndex >= 0 && _previousSelectedCardPackIndex < std::ssize(*_cardPackComponents)) {
    (*_cardPackComponents)[_previousSelectedCardPackIndex]->PlayBuyAnimation();
  }
}

void CardSelectionPanelView::SetPrize(const PrizePtr& prizeData) {
  _packCardSelectionPrizeComponent->ApplyModel(prizeData);
  _overviewCardSelectionPrizeComponent->ApplyModel(prizeData);
}

void CardSelectionPanelView::ShowTip(Node& content) {
  // A bubble that is still shrinking would switch itself off at the end and take the new tip with
  // it. The scale is reset because that shrinking may have left it small.
  _speechBubbleHideTween.Kill();
  _speechBubbleContainer->SetActive(true);
  _speechBubbleContainer->SetScale({1, 1});
  for (Node* tip : {&*_speechSwipeTipObject, &*_speechNoCurrencyInfoObject, &*_speechAlternateCurrencyInfoObject}) {
    tip->SetActive(tip == &content);
  }
  HideSpeechBubbleAfterSeconds(*_speechBubbleShowTime);
}

void CardSelectionPanelView::HideSpeechBubbleAfterSeconds(Seconds seconds) {
  // Drops the wait of an earlier tip, so the new one gets its full time. A time of zero or less
  // hides the bubble straight away.
  _speechBubbleShowWaitTween.Cancel();
  if (seconds <= Seconds{}) {
    HideSpeechBubble();
    return;
  }
  _speechBubbleShowWaitTween = After(seconds, {this, [this] { HideSpeechBubble(); }}, TimeKind::Unscaled);
}

void CardSelectionPanelView::HideSpeechBubble() {
  if (!_speechBubbleContainer->IsActiveSelf()) return;
  _speechBubbleHideTween.Kill();
  // The container stays active until the 400 ms are over, so a call during that time starts the
  // shrinking again from its present size.
  _speechBubbleHideTween = Tweens::Scale(*_speechBubbleContainer, {0, 0}, 400ms)
                               .SetEase(Ease::InBack)
                               .OnComplete({this, [this] { _speechBubbleContainer->SetActive(false); }});
}

// Stops the tweens and the wait as well as the subscriptions, since each of them would otherwise
// still act on the panel's nodes later.
void CardSelectionPanelView::OnDispose() {
  _scrollTween.Kill();
  _speechBubbleHideTween.Kill();
  _speechBubbleShowWaitTween.Cancel();
  _modelSubscriptions.Renew();
}

}  // namespace Plumtide::Scenes::Lobby
