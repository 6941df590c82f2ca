/*
 * Shows a running round and carries the player's input back to it. The view turns the count of
 * bingos left into an alert, while the presenter links the round service's events to the cards,
 * the power-ups, the overlays and the sounds. Cards load asynchronously, so the handlers for
 * daubs, power-ups, combos and bingo answers first wait until each card has its presenter. A round
 * that ends blocks input, shows the end overlay and moves on to the results, while an aborted one
 * goes to the lobby or the clubhouse.
 */
#include "game/round/screen/GameScreen.h"

#include <cmath>

#include "clubhouse/ClubhouseSignals.h"
#include "engine/audiosignals/AudioSignals.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "engine/audiosignals/IMusicManager.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "game/modes/GameModeClientConfig.h"
#include "game/round/IGameUIFactory.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/RoundSignals.h"
#include "game/round/cards/CardComponentPresenter.h"
#include "game/round/cards/MovingDauberComponent.h"
#include "game/round/dispenser/BallDispenser.h"
#include "game/round/highscores/HighScoreComponentPresenter.h"
#include "game/round/patternvisualizer/PatternVisualizerComponentPresenter.h"
#include "game/round/powerups/MovingPowerUpComponent.h"
#include "game/round/powerups/PowerUpComponentPresenter.h"
#include "game/round/powerups/PowerUpEffectComponent.h"
#include "game/round/screen/GameOverlayComponent.h"
#include "game/round/screen/GameScreenInputHandler.h"
#include "game/round/screen/RollingCounterComponent.h"
#include "game/settingsmenu/GameSettingsMenu.h"
#include "platform/container/Container.h"
#include "platform/core/Random.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/Canvas.h"
#include "profile/player/IPTDProfileModel.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/IFtueService.h"
#include "tutorial/rounds/IFtueGameService.h"
#include "ui/dialogs/DialogController.h"
#include "ui/factories/IGenericUiFactory.h"

using CV::Framework::Core::WindowSystem::Windows::WindowController;
using CV::Framework::Core::WindowSystem::Windows::WindowModel;
using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::Scenes::Game::Signals::EnterToClubhouseSignal;
using Plumtide::Scenes::Game::Signals::RoundEndAnimationEnded;
using Plumtide::Scenes::Game::UI::BallDispenser::BallDispenserComponentModel;
using Plumtide::Scenes::Game::UI::BallDispenser::BallDispenserComponentPresenter;
using Plumtide::Scenes::Game::UI::Card::CardComponentModel;
using Plumtide::Scenes::Game::UI::Card::CardComponentPresenter;
using Plumtide::Scenes::Game::UI::PatternVisualizer::PatternVisualizerComponentModel;
using Plumtide::Scenes::Game::UI::PatternVisualizer::PatternVisualizerComponentPresenter;

namespace Plumtide::Scenes::Game {
namespace {

using namespace Services::Game;
using Services::FTUE::FtueStage;

// Includes the overlay's closing clip, which plays in the last part of this time.
constexpr Seconds EndOverlayShowTime = 4s;
constexpr int AlertStep = 5;

}  // namespace

void GameScreenModel::SetParameters(const WindowParameters& parameters) {
  WindowModel::SetParameters(parameters);
  // Parameters of another type leave the pointer as it is. While it is null, the view works
  // without the alert.
  if (const auto* own = dynamic_cast<const Parameters*>(parameters.get())) BingosLeftCount = own->BingosLeftCount;
}

void GameScreenView::OnApplyModel(GameScreenModel& model) {
  model.IsInteractionAllowed.Subscribe(_modelSubscriptions,
                                       [this](bool allowed) { _interactionBlocker->SetActive(!allowed); });
  const auto mode = _gameServiceModel->GameMode();
  if (mode && mode->Data->ClientConfig && !mode->Data->ClientConfig->BackgroundSpritePath.empty()) {
    LoadBackground(mode->Data->ClientConfig->BackgroundSpritePath);
  }
  // The next multiple of five above the share of the round's bingos.
  const int maxBingos = mode ? mode->Data->MaxBingos : 0;
  // With the default factor of 0.15 and 40 bingos, the share is 6 and the threshold 10. A share
  // that is itself a multiple moves up as well, so 100 bingos give 20. Without a mode the
  // threshold is 5.
  _alertThreshold =
      AlertStep * (static_cast<int>(std::floor(*_alertTriggerFactor * static_cast<float>(maxBingos) / AlertStep)) + 1);
  if (model.BingosLeftCount == nullptr) return;
  // Read before subscribing, because the first change is compared with it.
  _previousBingoCount = **model.BingosLeftCount;
  model.BingosLeftCount->Subscribe(_modelSubscriptions, [this](int count) { OnBingosLeftChanged(count); });
}

Task<> GameScreenView::LoadBackground(std::string name) {
  // Without a sprite the view keeps the background it has.
  if (const Sprite background = co_await _gameUIFactory->LoadBackgroundSprite(std::move(name))) {
    _backgroundImage->SetSprite(background);
  }
}

// Alerts only on the step that reaches or crosses the threshold. With a threshold of 10, going
// from 11 to 9 alerts and going on from 9 to 8 does not. A screen that opens at 10 or below stays
// silent unless the count first rises again.
void GameScreenView::OnBingosLeftChanged(int count) {
  // A negative count is dropped here, so it does not become the previous count either.
  if (count < 0) return;
  if (_alertThreshold >= count && _alertThreshold < _previousBingoCount) {
    _alertAnimator->SetTrigger(AnimAlert);
    BingoCounterAlert.Raise();
  }
  _previousBingoCount = count;
}

void GameScreenPresenter::OnInjected() {
  WindowController::OnInjected();
  // The flag is set before Initialize runs, so a repeated injection cannot subscribe to the round
  // a second time.
  if (!std::exchange(_initialized, true)) Initialize();
}

// These subscriptions last until OnDispose and not just as long as the view. The handlers can
// therefore run before the cards exist or after the view has gone, and have to check for both.
void GameScreenPresenter::Initialize() {
  IGameService& game = *_gameService;
  game.BingoCalled.Subscribe(_serviceSubscriptions, [this](const BingoAnswer& answer) { OnBingoCalled(answer); });
  game.ComboMade.Subscribe(_serviceSubscriptions, [this](const Combo& combo) { OnComboMade(combo); });
  game.GameEnded.Subscribe(_serviceSubscriptions, [this](FinishReason reason) { OnGameEnded(reason); });
  game.PowerUpPlaced.Subscribe(_serviceSubscriptions, [this](const PlacedPowerUp& placed) { OnPowerUpPlaced(placed); });
  game.PowerUpTriggered.Subscribe(_serviceSubscriptions,
                                  [this](const TriggeredPowerUp& triggered) { OnPowerUpTriggered(triggered); });
  game.GameAborted.Subscribe(_serviceSubscriptions, [this] { OnGameAborted(); });
  ReplayDaubs();
}

Task<> GameScreenPresenter::ReplayDaubs() {
  // What a reconnect restored comes first, one after another; what comes meanwhile waits for the cards too.
  const std::vector<DaubedCellInfo> restored(GameServiceModel().DaubedCells.begin(),
                                             GameServiceModel().DaubedCells.end());
  // Subscribed before the first await, so that no daub is missed during the replay. The loop below
  // walks the copy, as the collection may grow in the meantime and its new entries would otherwise
  // be shown twice.
  GameServiceModel().DaubedCells.Added.Subscribe(
      _serviceSubscriptions,
      [this](const ReactiveCollection<DaubedCellInfo>::Change& added) { ShowDaubResult(added.Value); });
  // ShowDaubResult catches its own exceptions, so one bad entry stops neither the rest nor the
  // music. For a power-up's daub the await ends when the dauber sets off, not when it lands.
  for (const DaubedCellInfo& info : restored) co_await ShowDaubResult(info);
  _musicManager->PlayMusic<Engine::Audio::Signals::EnterCoreGame>(true);
}

void GameScreenPresenter::OnApplyView(GameScreenView& view) {
  view.BackButtonClicked().Subscribe(_viewSubscriptions, [this] { OpenSettingsMenu(); });
  view.BingoCounterAlert.Subscribe(_viewSubscriptions,
                                   [this] { _signalSender->SendEmpty<Signals::BingoCounterAlert>(); });
  // Runs on by itself after this method returns, as it may have to wait for the round.
  BuildScreen();
}

// Builds the parts in an order that matters. The input handler and the pattern visualizer have to
// exist before SetCards, because each card's presenter takes the visualizer and the last card to
// load starts the input handler.
Task<> GameScreenPresenter::BuildScreen() {
  co_await WaitUntil([this] { return _gameService->IsInitialized(); });
  // The view may have closed during the wait, and without a mode there are no rules to build from.
  if (!View || !GameServiceModel().GameMode()) co_return;
  GameScreenView& view = *View;
  IGameServiceModel& model = GameServiceModel();
  const auto& rules = *model.GameMode()->Data;

  _inputHandler = Make<GameScreenInputHandler>();
  _diContainer->InjectInto(*_inputHandler);
  // Kept in the scope that lasts until disposal, like the input handler itself.
  _inputHandler->CellDaubed.Subscribe(_presenters, [this](int card, int cell) { OnPlayerDaub(card, cell); });

  _dispenserPresenter = Make<BallDispenserComponentPresenter>(
      view.Dispenser(), std::make_shared<BallDispenserComponentModel>(model.DrawnBalls(), rules.BallDispenseConfig),
      model.DrawnBalls(), *_signalSender);

  _powerUpComponentPresenter = Make<PowerUpComponentPresenter>(
      view.PowerUpView(), std::make_shared<PowerUpComponentModel>(model.PowerUpEnergy(), rules.PowerUpConfig));
  _diContainer->InjectInto(*_powerUpComponentPresenter);

  _highScoreComponentPresenter =
      Make<HighScoreComponentPresenter>(view.HighScoreView(), Model->HighScoreComponentModel);
  _diContainer->InjectInto(*_highScoreComponentPresenter);

  _diContainer->InjectInto(*view.PatternVisualizerView());
  // Without a main canvas the visualizer gets the screen's own node instead.
  const Ref<Canvas> canvas = _windowManagerFactory->GetMainCanvas();
  _patternVisualizerComponentPresenter = Make<PatternVisualizerComponentPresenter>(
      view.PatternVisualizerView(), std::make_shared<PatternVisualizerComponentModel>(),
      canvas ? Ref<Node>(&canvas->GetNode()) : Ref<Node>(&view.GetNode()));
  _diContainer->InjectInto(*_patternVisualizerComponentPresenter);
  // The same object, seen through the interface that the cards and the power-up effects take.
  _patternVisualizer = _patternVisualizerComponentPresenter.get();
  // Bound to the view, unlike the events in Initialize, as its handler needs the power-up
  // presenter made above.
  _gameService->PowerUpEnergyChanged.Subscribe(
      _viewSubscriptions, [this](const NewPowerUpEnergy& energy) { OnPowerUpEnergyChanged(energy); });

  SetCards(view);
  view.BingoAmountCounter()->ApplyModel(&model.CountBingosLeft);
  model.CountBingosLeft.Subscribe(_viewSubscriptions, [this](int count) { OnBingosLeft(count); });
  // The count left once one bingo is gone: with 20 at most, that is 19.
  const int firstBingo = model.MaxBingoCount() - 1;
  model.CountBingosLeft.Subscribe(_viewSubscriptions, [this, firstBingo](int count) {
    // The flag is tested last, so a count that is negative or still full does not use it up. Any
    // lower count will do, so a jump from 20 to 17 also triggers it, and later counts do nothing.
    if (count < 0 || count > firstBingo || std::exchange(_sawFirstBingo, true)) return;
    OnFirstBingo();
  });
  model.CountPlayers.Subscribe(_viewSubscriptions,
                               [this](int players) { View->PlayerAmountText()->SetText(std::to_string(players)); });
  // The reward bags may be absent. If they are there, they start with what the round has already
  // collected.
  if (const Ref<RewardBagManager> bags = view.RewardBags()) {
    _diContainer->InjectInto(*bags);
    for (const auto& [id, amount] : model.AlreadyCollectedCollectibles()) {
      bags->AddReward(id, static_cast<float>(amount));
    }
  }
  // Once a ball has been drawn the round is under way, so a player who comes back to it sees no
  // start banner.
  if (model.DrawnBalls().Count() < 1) CreateStartOverlay();
}

// With 4 containers and 2 cards, the first two containers get a card and the others are hidden.
// The round must not have more cards than the view has containers, because a slot that is never
// filled keeps WaitForCards waiting.
void GameScreenPresenter::SetCards(GameScreenView& view) {
  const int count = GameServiceModel().CountCards();
  // Both lists get their full size before any card loads. An empty slot then means a card on its
  // way, and cards can finish in any order without shifting the others.
  _cardPresenters.assign(count, nullptr);
  view.CardViews.assign(count, nullptr);
  const auto& containers = view.CardViewContainers();
  for (int i = 0; i < std::ssize(containers); ++i) {
    if (i < count) {
      CreateCard(i, containers[i]);
    } else {
      containers[i]->SetActive(false);
    }
  }
}

Task<> GameScreenPresenter::CreateCard(int index, Ref<Node> container) {
  const CardPtr card = GameServiceModel().GetCard(index);
  const Ref<CardComponentView> cardView = co_await _gameUiFactory->CreateCardView(card->CardType, container);
  // The view may have closed while the card was loading.
  if (!cardView || !View) co_return;
  View->CardViews[index] = cardView;
  auto presenter = Make<CardComponentPresenter>(
      cardView, std::make_shared<CardComponentModel>(card, GameServiceModel().DrawnBalls()), _patternVisualizer,
      *_gameService, *_gameUiFactory, *_signalSender, *_genericUiFactory);
  _diContainer->InjectInto(*presenter);
  presenter->CallBingo.Subscribe(_bingoCalledCallbacks, [this, index] { _gameService->CallBingo(index); });
  _cardPresenters[index] = std::move(presenter);
  // Only the card that fills the last slot gets past this test, whichever it is, so the input
  // handler receives the complete list of card views.
  if (AreCardsInitialized()) _inputHandler->Initialize(View->CardViews, View->DaubAssistRangeInch());
}

bool GameScreenPresenter::AreCardsInitialized() const {
  // An empty list has to count as not ready: none_of alone would be true before SetCards has run.
  return !_cardPresenters.empty() && std::ranges::none_of(_cardPresenters, [](const auto& card) { return !card; });
}

Task<> GameScreenPresenter::WaitForCards() {
  // Once they are there, verdicts are shown at once and in their order.
  if (AreCardsInitialized()) co_return;
  co_await WaitUntil([this] { return AreCardsInitialized(); });
}

// The player's own daub goes straight onto the card. A power-up's daub first sends a dauber flying
// from the power-up to the cell and is applied when it lands. Exceptions, such as those of at()
// for an unknown index, are logged here so that they do not reach the replay.
Task<> GameScreenPresenter::ShowDaubResult(DaubedCellInfo info) {
  try {
    co_await WaitForCards();
    if (!info.IsFromPowerUp) {
      ApplyDaubResult(info);
      if (info.Status == DaubedStatus::Success && Random::Value() < VoiceLineChance) {
        _signalSender->SendEmpty<Signals::VoiceOvers::GoodJob>();
      }
      co_return;
    }
    if (!View) co_return;
    const Ref<MovingDauberComponent> dauber =
        co_await _gameUiFactory->CreateMovingDauberComponent(View->AnimationContainer());
    // The view is checked again after each await, since it may close during any of them.
    if (!dauber || !View) co_return;
    dauber->GetNode().SetPosition(View->PowerUpView()->GetNode().Position());
    const Vector2 target = View->CardViews.at(info.CardId)->Cells().at(info.CellIndex)->GetPosition();
    // The landing happens after this coroutine has finished, so the outer catch no longer covers
    // it and the callback needs its own.
    dauber->MoveToTarget(target, {this, [this, info] {
                                    try {
                                      ApplyDaubResult(info);
                                    } catch (const std::exception& exception) {
                                      CVLog::LogException(exception);
                                    }
                                  }});
  } catch (const std::exception& exception) {
    CVLog::LogException(exception);
  }
}

// The card changes before the event is raised, so listeners find the new state. An unknown card
// index throws, and then no event is raised.
void GameScreenPresenter::ApplyDaubResult(const DaubedCellInfo& info) {
  _cardPresenters.at(info.CardId)->DaubCell(info.CellIndex, info.Status);
  ClientCellDaubed.Raise(info);
}

void GameScreenPresenter::OnPlayerDaub(int cardIndex, int cellIndex) {
  // The round is told about each tap, whatever is shown on the card below.
  _gameService->CellDaub(cardIndex, cellIndex);
  const CardPtr card = GameServiceModel().GetCard(cardIndex);
  const auto cell = card ? card->GetCell(cellIndex) : nullptr;
  if (!cell || !View) return;
  const auto& daubs = GameServiceModel().GameMode()->Data->DaubConfig;
  // With both flags off, a daub is shown ahead of the verdict only if the client itself finds it
  // correct. A wrong one shows nothing here.
  const bool showAtOnce =
      daubs.FalseDaubing || daubs.DaubCorrection || GameServiceModel().IsDaubCorrectOnClient(*cell->Number);
  // A cell with a power-up shows nothing yet and waits for ApplyDaubResult.
  if (!showAtOnce || cell->PowerUpData->has_value()) return;
  View->CardViews.at(cardIndex)->ShowCellDaubed(cellIndex, cell->CollectibleId.has_value());
}

Task<> GameScreenPresenter::CreateStartOverlay() {
  const Ref<GameOverlayComponent> overlay = co_await _gameUiFactory->CreateGameOverlay(&View->GetNode());
  if (!overlay) co_return;
  // Has to come before SetGameModeData, which shows the win condition only if the banner is
  // already marked as a start.
  overlay->SetIsRoundStart(true);
  overlay->SetGameModeData(*GameServiceModel().GameMode()->Data);
  _startOverlay = overlay;
  // The banner fills what is left until the start: if the round begins in 6 s, it is shown for 6
  // s, however long it took to load.
  overlay->SetShowTime(GameServiceModel().StartGameTime() - Time::UtcNow());
  overlay->AnimationEnded.Subscribe(this, [this] { OnStartOverlayEnded(); });
  _signalSender->SendEmpty<Signals::RoundStartOverlayAppeared>();
}

void GameScreenPresenter::OnStartOverlayEnded() {
  _startOverlay = nullptr;
  // The first round of the tutorial has its own coach, who speaks instead.
  const auto* tutorialRound = dynamic_cast<const Services::FTUE::IFtueGameService*>(&*_gameService);
  // An ordinary round service does not have the tutorial's interface, so the cast gives null and
  // the voice line is sent.
  if (tutorialRound != nullptr && tutorialRound->IsFirstGame()) return;
  _signalSender->SendEmpty<Signals::VoiceOvers::GameStarting>();
}

// Also gives none if the view has closed or the card is not loaded yet. Callers test the result
// and so need no bounds checks of their own.
Ref<CardCellView> GameScreenPresenter::CellView(int cardIndex, int cellIndex) const {
  if (!View || cardIndex < 0 || cardIndex >= std::ssize(View->CardViews) || !View->CardViews[cardIndex]) return {};
  const auto& cells = View->CardViews[cardIndex]->Cells();
  if (cellIndex < 0 || cellIndex >= std::ssize(cells)) return {};
  return cells[cellIndex];
}

Task<> GameScreenPresenter::OnPowerUpPlaced(PlacedPowerUp placed) {
  // It may come before the cards.
  co_await WaitForCards();
  const int cardIndex = placed.CardIndex;
  const int cellIndex = placed.CellIndex;
  const Ref<CardCellView> cell = CellView(cardIndex, cellIndex);
  if (!cell) {
    CVLog::LogError(PTDLogType::Game, "A power-up was placed on card {0}, cell {1}, which the round does not have",
                    cardIndex, cellIndex);
    co_return;
  }
  const Sprite picture = co_await _gameUiFactory->LoadPowerUpSprite(placed.PowerUp);
  if (!View) co_return;
  const Ref<MovingPowerUpComponent> flying =
      co_await _gameUiFactory->CreateMovingPowerUpView(placed.PowerUp.Rarity, View->AnimationContainer());
  // Loading the picture and the flying view took two awaits, during which both the screen and the
  // target cell may have gone.
  if (!flying || !View || !cell) co_return;
  flying->ApplyModel(picture);
  flying->GetNode().SetPosition(View->PowerUpView()->GetNode().Position());
  // The power-up appears on the card only when the flight ends. CellView has already checked the
  // index that at() uses here.
  flying->MoveToTarget(cell->GetPosition(), {this, [this, cardIndex, cellIndex] {
                                               _cardPresenters.at(cardIndex)->MakePowerUpVisible(cellIndex);
                                             }});
}

Task<> GameScreenPresenter::OnPowerUpTriggered(TriggeredPowerUp triggered) {
  co_await WaitForCards();
  const Ref<CardCellView> cell = CellView(triggered.CardId, triggered.CellId);
  // Without its cell the effect has nowhere to go and is left out.
  if (!cell) co_return;
  const Ref<PowerUpEffectComponent> effect =
      co_await _gameUiFactory->CreatePowerUpEffect(triggered.PowerUp.Id, cell->EffectsContainer());
  if (effect) effect->SetData(_patternVisualizer, triggered.RewardId, triggered.RewardAmount);
}

Task<> GameScreenPresenter::OnPowerUpEnergyChanged(NewPowerUpEnergy energy) {
  co_await WaitForCards();
  if (!_powerUpComponentPresenter || !View) co_return;
  // Both indexes are needed to find the cell. If one is missing or the cell is not there, the
  // energy is still updated, only without a place for it to come from.
  const Ref<CardCellView> cell =
      energy.CardIndex && energy.CellIndex ? CellView(*energy.CardIndex, *energy.CellIndex) : Ref<CardCellView>();
  if (cell) {
    _powerUpComponentPresenter->PowerUpEnergyChange(energy.Energy, cell->GetPosition(), View->RewardContainer());
  } else {
    _powerUpComponentPresenter->PowerUpEnergyChange(energy.Energy);
  }
}

Task<> GameScreenPresenter::OnBingoCalled(BingoAnswer answer) {
  co_await WaitForCards();
  // The index comes with the answer, so it is checked before it is used on the list.
  if (answer.CardIndex < 0 || answer.CardIndex >= std::ssize(_cardPresenters)) co_return;
  _cardPresenters[answer.CardIndex]->BingoCalled(answer.Status, answer.Patterns, answer.BingoRank);
  const GamePatterns& patterns = answer.Patterns;

  // The timer of an earlier answer has to stop first. Otherwise it would report the screen as
  // ready while this newer answer is still being shown.
  _setReadyRoutine.Cancel();
  // Each pattern adds one line time to the base. With 1.5 s per line, two patterns take 2 * 1.5 +
  // 3 = 6 s, while an answer without patterns takes 1 s.
  const Seconds showTime =
      patterns.empty() ? BingoShowAnimationIncorrectTime
                       : _patternVisualizerComponentPresenter->LineShowTime() * static_cast<double>(patterns.size()) +
                             BingoShowAnimationBaseTime;
  // OnGameEnded waits for this flag before it covers the cards with the end overlay.
  Model->IsReadyForResultScreen = false;
  _setReadyRoutine = After(showTime, {View.Get(), [this] { Model->IsReadyForResultScreen = true; }});

  // An unsuccessful answer has been shown and timed like the others, but gets no voice line or
  // stinger.
  if (answer.Status != BingoStatus::Success) co_return;
  _signalSender->Send(Signals::VoiceOvers::BingosMade{.BingoCount = static_cast<int>(patterns.size()),
                                                      .IsFirstPlace = answer.BingoRank == 1});
  if (answer.BingoRank == 1) _signalSender->SendEmpty<Generic::Signals::Audio::Stingers::FirstOwnPlayerBingoClaimed>();
}

Task<> GameScreenPresenter::OnComboMade(Combo combo) {
  co_await WaitForCards();
  if (combo.CardIndex < 0 || combo.CardIndex >= std::ssize(_cardPresenters)) co_return;
  _cardPresenters[combo.CardIndex]->ShowCombo(combo.Patterns);
}

void GameScreenPresenter::OnBingosLeft(int count) {
  // A count of 0 with no bingo on record is passed over.
  if (count != 0 || GameServiceModel().Bingos().Count() == 0) return;
  const auto last = GameServiceModel().Bingos().Find(GameServiceModel().MaxBingoCount());
  // Looks at the bingo with the highest number, for instance number 20 of 20. The voice line is
  // for players who see someone else take it, so the one who took it does not hear it.
  if (last && last->UserName != *_profileModel->UserName()) {
    _signalSender->SendEmpty<Signals::VoiceOvers::GameOver>();
  }
}

void GameScreenPresenter::OnFirstBingo() {
  _musicManager->PlayMusic<Engine::Audio::Signals::GameAlmostOver>(false);
  _signalSender->SendEmpty<Generic::Signals::Audio::Stingers::GameMusicChanged>();
}

Task<> GameScreenPresenter::OnGameEnded(FinishReason reason) {
  Model->IsInteractionAllowed = false;
  if (reason == FinishReason::AllCardsLocked) {
    // The player's last bingo is shown in full first.
    const std::vector<CardPtr> cards = GameServiceModel().GetAllCards();
    // Both have to be true: the timer of the last bingo answer has run out and each card is
    // locked. Other finish reasons skip this wait and go straight to the overlay.
    co_await WaitUntil([this, cards] {
      return Model->IsReadyForResultScreen &&
             std::ranges::all_of(cards, [](const CardPtr& card) { return card->IsLocked(); });
    });
    if (!View) co_return;
  }
  co_await CreateEndOverlay(reason);
}

Task<> GameScreenPresenter::CreateEndOverlay(FinishReason reason) {
  // The music changes even if the view has gone, as only the overlay needs it.
  _musicManager->PlayMusic<Engine::Audio::Signals::EnterLobby>(true);
  if (!View) co_return;
  const Ref<GameOverlayComponent> overlay = co_await _gameUiFactory->CreateGameOverlay(&View->GetNode());
  if (!overlay) co_return;
  // Marked as an end first, so that SetGameModeData leaves the subtitle alone and SetFinishReason
  // can fill it.
  overlay->SetIsRoundStart(false);
  overlay->SetGameModeData(*GameServiceModel().GameMode()->Data);
  overlay->SetFinishReason(reason);
  overlay->SetShowTime(EndOverlayShowTime);
  overlay->AnimationEnded.Subscribe(this, [this] { OnEndOverlayEnded(); });
  _endOverlay = overlay;
  _signalSender->SendEmpty<Signals::RoundEndOverlayAppeared>();
}

// Two stages of the tutorial load their results through its manager and return, so that the
// ordinary signal is not sent as well. If there is no manager, these stages take the ordinary way
// too.
void GameScreenPresenter::OnEndOverlayEnded() {
  _endOverlay = nullptr;
  const FtueStage stage = _ftueService->GetCurrentStage();
  if ((stage == FtueStage::FirstCoreGame || stage == FtueStage::SecondGame) && _ftueManager) {
    return _ftueManager->LoadResultScreen(stage);
  }
  _signalSender->SendEmpty<RoundEndAnimationEnded>();
}

void GameScreenPresenter::OpenSettingsMenu() {
  // Closes the menu opened before, so that its handle is not lost when the new one replaces it.
  if (_settingsMenuPresenter) _settingsMenuPresenter->Close();
  _settingsMenuPresenter = WindowManager->Open<GameSettingsMenuPresenter>(nullptr, true);
  _settingsMenuPresenter->GoToLobbyClicked.Subscribe(this, [this] {
    // Only notes where to go. OnGameAborted reads it once the round has really been left.
    _shouldLoadLobbyAfterLeave = true;
    ConfirmLeave();
  });
  _settingsMenuPresenter->GoToClubhouseClicked.Subscribe(this, [this] {
    _shouldLoadLobbyAfterLeave = false;
    ConfirmLeave();
  });
}

void GameScreenPresenter::ConfirmLeave() {
  const auto onAnswer = [this](DialogButton answer) {
    // The buttons are numbered in the order they are added below, so the second is the one that
    // discards the round. Any other answer keeps the player in it.
    if (answer != DialogButton::Second) return;
    _gameService->LeaveGame();
    if (_settingsMenuPresenter) _settingsMenuPresenter->Close();
  };
  WindowManager
      ->Open<DialogController>(DialogParameters()
                                   .WithTitleKey("cardselection_leavelobby_header")
                                   .WithMessageKey("cardselection_leavelobby_desc")
                                   .WithCloseButtonActive(true)
                                   .WithLocalizedButton("btn_stay")
                                   .WithLocalizedButton("btn_discard"))
      ->WithResultCallback({this, onAnswer});
}

void GameScreenPresenter::OnGameAborted() {
  // The flag starts as false, so an abort that the player did not ask for leads to the clubhouse.
  if (_shouldLoadLobbyAfterLeave) {
    _signalSender->Send(
        Clubhouse::Signals::EnterToLobbySignal{.SelectedGameModeId = GameServiceModel().GameMode()->Data->Id});
  } else {
    _signalSender->SendEmpty<EnterToClubhouseSignal>();
  }
}

// The subscriptions to the round service stay, as they belong to the presenter and end in
// OnDispose.
void GameScreenPresenter::OnCloseView(GameScreenView&) {
  _viewSubscriptions.Renew();
  _bingoCalledCallbacks.Renew();
}

void GameScreenPresenter::OnDispose() {
  // The round is cut off first, so that none of its events reaches a presenter that is already
  // disposed.
  _serviceSubscriptions.Renew();
  for (const auto& card : _cardPresenters) {
    // A slot is still null if its card had not finished loading.
    if (card) card->Dispose();
  }
  if (_dispenserPresenter) _dispenserPresenter->Dispose();
  if (_powerUpComponentPresenter) _powerUpComponentPresenter->Dispose();
  if (_highScoreComponentPresenter) _highScoreComponentPresenter->Dispose();
  if (_patternVisualizerComponentPresenter) _patternVisualizerComponentPresenter->Dispose();
  _presenters.Renew();
  _viewSubscriptions.Renew();
  if (_inputHandler) _inputHandler->Dispose();
}

}  // namespace Plumtide::Scenes::Game
