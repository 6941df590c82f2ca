/*
 * Binds wired scene objects to lobby models for buying card packs: the carousel pages, the prize
 * views, the card bundle and the panel that holds them. Pages, cards and prizes each take a model
 * of their own, while the panel hands its parts out by reference and offers events for selection,
 * dragging and the reveal. Animation is steered through named parameters and triggers, and some
 * clips answer with cues that call back into the views. Subscriptions, tweens and delayed calls
 * sit in members, so that they can be ended when a model, a card set or the view goes away.
 */
#pragma once

// The carousel of card packs, the prize that the selected pack plays for, and the bundle that tears open to show the
// bought cards.

#include <memory>
#include <optional>
#include <vector>

#include "engine/views/ComponentView.h"
#include "engine/views/PanelPresenter.h"
#include "framework/config/localization/LocalizedText.h"
#include "game/lobby/domain/PrizeData.h"
#include "game/lobby/ui/CardSelection.h"
#include "game/lobby/ui/GameModePreview.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/core/ScheduledCall.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Pager.h"
#include "ui/currency/CurrencyComponentView.h"

namespace CV::Framework::Core::Timers {
// ITimer is used below only inside a shared_ptr, which accepts an incomplete type, so a forward
// declaration keeps the timer headers out of this one.
class ITimer;
class TimerPool;
}  // namespace CV::Framework::Core::Timers

namespace Plumtide::Scenes::Lobby {

/// One page of the carousel.
class CardPackComponent final : public Engine::Components::UI::ComponentView<CardPackEntityPtr> {
 public:
  // Refers to the view's own Model, so what it shows changes when another pack is applied. Copy
  // the pointer to hold on to one entity.
  const CardPackEntityPtr& Data() const { return Model; }
  void SetActive(bool isActive);
  // The trigger name has to match the one listed for _packAnimator below.
  void PlayBuyAnimation() { _packAnimator->SetTrigger("buy"); }
  const Event<>& PackClicked() const { return _packButton->Clicked; }

 private:
  void OnModelApplied(const CardPackEntityPtr& model) override;
  void OnModelUnset() override;
  // A null entity hides the whole page, so the texts of an earlier pack don't stay on screen.
  void OnNullModel() override { GetNode().SetActive(false); }
  void OnDestroyEvent() override;
  void OnUnlockedChanged(bool unlocked);
  void UpdateAvailability();
  bool IsAvailable() const;

  Wired<Label> _packNameText{this, "packNameText"};
  Wired<Label> _cardAmountText{this, "cardAmountText"};
  Wired<Label> _unlockLevelText{this, "unlockLevelText"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _costComponent{this, "costComponent"};
  Wired<Button> _packButton{this, "packButton"};
  WiredAnimator _packAnimator{
      this, "packAnimator", {.Parameters = {"locked", "unavailable", "active"}, .Triggers = {"buy"}}};
  // False until SetActive says otherwise, so a fresh page does not count as the selected one.
  bool _isActive = false;
};

/// A bought card, which turns over to show its type.
class CardComponent final : public Engine::Components::UI::ComponentView<std::optional<CardComponentData>> {
 public:
  /// Whether the card turned out better than its pack promised.
  bool PlayRevealedAnimation();
  void SkipAnimation();
  void StartRewardCycle() { _animator->SetBool("rewardCycle", true); }
  // The comparison is strict and follows the numeric order of CardType, so that order has to rise
  // with rank. A card whose type equals its base type is not upgraded, and neither is a view
  // without a model, because the empty optional is tested first.
  bool IsUpgraded() const { return Model && Model->BaseCardType < Model->CardType; }
  const Sprite& ToolTipBackground() const { return *_toolTipBackground; }

  // Passes the card itself, so one handler can serve several cards and still tell which was
  // clicked.
  Event<Ref<CardComponent>> CardClicked;

 private:
  void Awake() override;
  void OnModelApplied(const std::optional<CardComponentData>& model) override;

  WiredAnimator _animator{
      this, "animator", {.Parameters = {"rewardCycle", "baseCardType", "upgraded"}, .Triggers = {"reveal", "skip"}}};
  Wired<Button> _cardButton{this, "cardButton"};
  Wired<Sprite> _toolTipBackground{this, "toolTipBackground", Sprite()};
  Wired<Label> _multiplierText{this, "multiplierText"};
  // {0} is the slot for the number, so a multiplier of 2 reads as "2X".
  Wired<std::string> _multiplierTemplate{this, "multiplierTemplate", "{0}X"};
  Inject<Services::Lobby::ILobbyService> _lobbyService;
};

/// The pack that tears open after a purchase and deals the cards one by one.
class CardBundleComponent final : public Component {
 public:
  void SetNewCardTypes(const std::vector<Services::Lobby::Domain::CardType>& cardTypes,
                       const Services::Lobby::Domain::CardPackData& cardPackData);
  void PlayRevealAnimation(int cardPackType, int cardAmount);
  void SkipAnimation(int cardPackType, int cardAmount);
  // This is the live vector, not a copy. Don't keep iterators or element references from it while
  // cards are being added or replaced.
  const std::vector<Ref<CardComponent>>& Cards() const { return _currentCards; }

  Event<Ref<CardComponent>, int> CardClicked;
  Event<> FinishedRevealAnimation;
  Event<int> RevealedCard;

  /// The type that each pack promises; other packs promise Basic.
  static const OrderedMap<int, Services::Lobby::Domain::CardType> PackIdToDefaultCardTypeMap;
  static Services::Lobby::Domain::CardType DefaultCardTypeOfPack(int packId);

 private:
  void Awake() override;
  // The scheduled call could otherwise still run after the component and its animator are gone.
  void OnDestroy() override { _pauseAnimatorTween.Cancel(); }
  // Takes both types because CardComponent::IsUpgraded compares them: the promised type alone
  // could not tell an upgraded card from an ordinary one. Being a Task, it may finish after the
  // caller has moved on.
  Task<> CreateCard(int index, Services::Lobby::Domain::CardType cardType,
                    Services::Lobby::Domain::CardType baseCardType);
  Task<> SkipWhenDealt();
  void SetParameters(int cardPackType, int cardAmount);
  void PlayCardUpgradedAnimations(int cardIndex);
  void FinishedPlayingCardRevealAnimation();

  WiredList<Node> _cardContainers{this, "cardContainers"};
  // Both cues share their names with methods above, and the first of those takes a card index.
  // Rename a cue here and in the animation clip together, or the reveal loses its callback.
  WiredAnimator _bundleAnimator{this,
                                "bundleAnimator",
                                {.Parameters = {"cardAmount", "packType", "selected"},
                                 .Triggers = {"skip"},
                                 .Cues = {"PlayCardUpgradedAnimations", "FinishedPlayingCardRevealAnimation"}}};
  Wired<Label> _cardAmountText{this, "cardAmountText"};
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  std::vector<Ref<CardComponent>> _currentCards;
  // Separate from the component's own lifetime, so the click handlers of one set of cards can be
  // dropped while the bundle lives on.
  Scope _cardSubscriptions{this};
  // Holds a delayed call rather than a tween, in spite of its name; OnDestroy cancels it.
  ScheduledCall _pauseAnimatorTween;
};

/// What first place wins with the selected pack, and when that changes.
class CardSelectionPrizeComponent final : public Engine::Components::UI::ComponentView<Services::Lobby::PrizePtr> {
 public:
  // A bool parameter, unlike a trigger, keeps its value, so the spin has to be switched off with a
  // second call.
  void SetSpinning(bool isSpinning) { _animator->SetBool("spinning", isSpinning); }
  void SetAnimationProgress(float progress) { _animator->SetFloat("spinProgress", progress); }

 private:
  void Awake() override;
  // A prize and a missing prize both go through Show, so null is a state to display here and not a
  // reason to hide the view.
  void OnModelApplied(const Services::Lobby::PrizePtr& model) override { Show(model); }
  void OnNullModel() override { Show(nullptr); }
  void OnDestroyEvent() override;
  void Show(const Services::Lobby::PrizePtr& model);
  // Runs on the animator's cue, so the picture can change in the middle of the "change" clip. It
  // reads Model at that moment: if prize B replaces prize A before the cue fires, B is what
  // appears.
  void OnSwapTriggered() { SetVisuals(Model); }
  void SetVisuals(const Services::Lobby::PrizePtr& prize);
  void StopCountdown();
  void ShowTimeLeft(std::int64_t secondsLeft);

  WiredAnimator _animator{
      this,
      "animator",
      {.Parameters = {"spinning", "spinProgress"}, .Triggers = {"change"}, .Cues = {"OnSwapTriggered"}}};
  Wired<Label> _countdownText{this, "countdownText"};
  Wired<Node> _timerContainer{this, "timerContainer"};
  Wired<Image> _clubItemImage{this, "clubItemImage"};
  Wired<Sprite> _defaultPrizeSprite{this, "defaultPrizeSprite"};
  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  std::shared_ptr<CV::Framework::Core::Timers::ITimer> _timer;
  // Holds what belongs to the shown prize, so it can be ended when the next prize arrives without
  // touching the view's other subscriptions.
  Scope _prizeSubscriptions{this};
  Services::Lobby::PrizePtr _previousModel;
  bool _isInitialized = false;
};

/// The prize beside the bought cards.
class LobbyPrizeComponent final : public Engine::Components::UI::ComponentView<Services::Lobby::PrizePtr> {
 private:
  void OnModelApplied(const Services::Lobby::PrizePtr& model) override;
  // Puts the default picture back, since the image would otherwise keep the sprite of the previous
  // prize.
  void OnNullModel() override { _clubItemImage->SetSprite(*_defaultPrizeSprite); }

  Wired<Image> _clubItemImage{this, "clubItemImage"};
  Wired<Sprite> _defaultPrizeSprite{this, "defaultPrizeSprite"};
};

/// A card type with its letter and a fixed cost; nothing in the lobby shows it yet.
class CardRangView final : public Engine::Components::UI::ComponentView<Services::Lobby::Domain::CardType> {
 private:
  void OnModelApplied(const Services::Lobby::Domain::CardType& model) override;

  Wired<Label> _title{this, "title"};
  Wired<Label> _cost{this, "cost"};
  Wired<Label> _cardType{this, "cardType"};
  Wired<Node> _costObject{this, "costObject"};
  Wired<Node> _cardTypeObject{this, "cardTypeObject"};
};

// The panel covers both the choice of a pack and the overview of the bought cards. A presenter
// drives it through the methods and accessors and listens to the events.
class CardSelectionPanelView final : public Engine::Core::PanelView<CardSelectionPanelModel> {
 public:
  // The accessor has the same name as its return type, and inside the class that name means the
  // method. The type therefore needs the Lobby:: prefix, here and in the matching field below.
  Lobby::GameModeSelectionPanel& GameModeSelectionPanel() const { return *_gameModeSelectionPanel; }
  Lobby::GameModePreviewView& GameModePreviewView() const { return *_gameModePreviewView; }
  const std::vector<Ref<CardPackComponent>>& CardPackComponents() const { return *_cardPackComponents; }
  Button& CardPackBuyButton() const { return *_cardPackBuyButton; }
  const Event<>& CardPackBuyClicked() const { return _cardPackBuyButton->Clicked; }
  const Event<>& ShopButtonClicked() const { return _shopButton->Clicked; }
  Button& ShopButton() const { return *_shopButton; }
  Button& ChangeGameModeButton() const { return *_changeGameModeButton; }
  Node& ButtonsContainer() const { return *_buttonsContainer; }
  Animator& CardPackAnimator() const { return *_cardPacksAnimator; }
  Pager& HorizontalScroll() const { return *_horizontalScroll; }
  Lobby::CardBundleComponent& CardBundleComponent() const { return *_cardBundleComponent; }
  bool IsAutoScrolling() const { return _isAutoScrolling; }
  // Turns true through OnOverviewAnimationDone, so input meant for the finished overview can be
  // held back until then.
  bool IsOverviewReady() const { return _isOverviewReady; }

  void InitToPageIndex(int index);
  void ScrollToPackIndex(int index, Seconds time);
  void GoToOverview(bool shouldSkip, const Services::GameModes::Domain::GameModeEntity& gameMode);
  void SetPrize(const Services::Lobby::PrizePtr& prizeData);
  // The three tips differ only in the content node that they give to ShowTip.
  void ShowSwipeTip() { ShowTip(*_speechSwipeTipObject); }
  void ShowNoCurrencyTip() { ShowTip(*_speechNoCurrencyInfoObject); }
  void ShowAlternateCurrencyTip() { ShowTip(*_speechAlternateCurrencyInfoObject); }
  void HideSpeechBubble();
  void HideSpeechBubbleAfterSeconds(Seconds seconds);

  Event<CardPackEntityPtr> CardPackSelected;
  Event<> FinishedAutoScrolling;
  Event<Ref<CardComponent>, int> CardClicked;
  Event<> FinishedRevealAnimation;
  Event<int> RevealedCard;
  Event<> DragStarted;

 private:
  void Awake() override;
  void OnDispose() override;
  void OnModelApplied(const std::shared_ptr<CardSelectionPanelModel>& model) override;
  // The number that comes with the cue carries nothing needed here; the parameter is there only to
  // fit the callback.
  void OnOverviewAnimationDone(int) { _isOverviewReady = true; }
  void OnPageChanged(int index);
  void OnPackClicked(int index);
  void OnScrolled();
  void OnChangeStart();
  void UpdateButtons();
  void ShowTip(Node& content);
  // Dereferences Model without a check, so call it only once a model is applied. The reference
  // points into the model and follows CurrentCardPack; copy the pointer to keep one pack across a
  // change of selection.
  const CardPackEntityPtr& SelectedEntry() const { return *Model->CurrentCardPack; }

  Wired<Node> _buttonsContainer{this, "buttonsContainer"};
  Wired<Button> _cardPackBuyButton{this, "cardPackBuyButton"};
  Wired<Button> _shopButton{this, "shopButton"};
  Wired<Button> _changeGameModeButton{this, "changeGameModeButton"};
  Wired<CardSelectionPrizeComponent> _packCardSelectionPrizeComponent{this, "packCardSelectionPrizeComponent"};
  Wired<LobbyPrizeComponent> _overviewCardSelectionPrizeComponent{this, "overviewCardSelectionPrizeComponent"};
  WiredAnimator _cardPacksAnimator{this, "cardPacksAnimator", {.Parameters = {"gamemode", "visible"}}};
  Wired<Node> _contentCardsContainer{this, "contentCardsContainer"};
  Wired<Node> _overviewObject{this, "overviewObject"};
  Wired<Pager> _horizontalScroll{this, "horizontalScroll"};
  Wired<Lobby::GameModeSelectionPanel> _gameModeSelectionPanel{this, "gameModeSelectionPanel"};
  Wired<Lobby::GameModePreviewView> _gameModePreviewView{this, "gameModePreviewView"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _overviewGameModeText{this, "overviewGameModeText"};
  Wired<Node> _speechBubbleContainer{this, "speechBubbleContainer"};
  Wired<Node> _speechSwipeTipObject{this, "speechSwipeTipObject"};
  Wired<Node> _speechNoCurrencyInfoObject{this, "speechNoCurrencyInfoObject"};
  Wired<Node> _speechAlternateCurrencyInfoObject{this, "speechAlternateCurrencyInfoObject"};
  WiredAnimator _overviewAnimator{this, "overviewAnimator", {.Triggers = {"show"}, .Cues = {"OverviewDone"}}};
  WiredList<CardPackComponent> _cardPackComponents{this, "cardPackComponents"};
  Wired<Lobby::CardBundleComponent> _cardBundleComponent{this, "cardBundleComponent"};
  Wired<int> _startScrollPackOffset{this, "startScrollPackOffset", 9};
  Wired<Seconds> _startScrollTime{this, "startScrollTime", 3s};
  Wired<Seconds> _speechBubbleShowTime{this, "speechBubbleShowTime", 3s};

  // -1 means that no pack has been selected before, as it can't equal a page index, which starts
  // at 0.
  int _previousSelectedCardPackIndex = -1;
  Tween _scrollTween;
  Tween _speechBubbleHideTween;
  // Kept apart from the hide tween, so a bubble waiting to appear and one fading out can be
  // cancelled independently.
  ScheduledCall _speechBubbleShowWaitTween;
  Scope _modelSubscriptions{this};
  bool _isAutoScrolling = false;
  bool _isOverviewReady = false;
};

}  // namespace Plumtide::Scenes::Lobby
