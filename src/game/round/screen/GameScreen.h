/*
 * Splits the screen into a model with its few flags, a view with the wired widgets, and a
 * presenter that runs both. The presenter reads the round through its service and writes the
 * model's flags; the view follows the model and the count of bingos left. Work that loads
 * something runs as coroutines, which can outlast the view. Subscriptions are therefore grouped in
 * scopes by how long they may live, and the code checks the view again after waiting.
 */
#pragma once

// The one screen of a round: the cards, the called balls, the counters and the overlays.

#include <vector>

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "game/round/IGameService.h"
#include "game/round/bags/RewardBagManager.h"
#include "game/round/dispenser/BallDispenser.h"
#include "game/round/highscores/HighScoreComponentView.h"
#include "game/round/patternvisualizer/PatternVisualizerComponentView.h"
#include "game/round/powerups/PowerUpComponentView.h"
#include "game/round/screen/RollingCounterComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/core/ScheduledCall.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Engine::Audio {
class IMusicManager;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}
namespace Plumtide::Services::FTUE {
class IFtueManager;
class IFtueService;
}  // namespace Plumtide::Services::FTUE
namespace Plumtide::Profile {
class IPTDProfileModel;
}

namespace Plumtide::Scenes::Game::UI::Card {
class CardComponentPresenter;
}  // namespace Plumtide::Scenes::Game::UI::Card
namespace Plumtide::Scenes::Game::UI::PatternVisualizer {
class PatternVisualizerComponentPresenter;
}  // namespace Plumtide::Scenes::Game::UI::PatternVisualizer

namespace Plumtide::Scenes::Game {

using PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Services::Game::Domain::DaubedCellInfo;
using UI::BallDispenser::BallDispenserComponentView;
using UI::Card::CardComponentPresenter;
using UI::PatternVisualizer::PatternVisualizerComponentView;

// Declarations are enough here, because the header holds these types only through handles and
// pointers.
class CardComponentView;
class GameOverlayComponent;
class GameScreenInputHandler;
class GameSettingsMenuPresenter;
class IGameUIFactory;
class HighScoreComponentPresenter;
class IPatternVisualizer;
class PowerUpComponentPresenter;

class GameScreenModel final : public WindowSystem::Windows::WindowModel {
 public:
  struct Parameters final : IWindowParameters {
    /// The round model's; it must outlive the screen.
    const ReactiveProperty<int>* BingosLeftCount = nullptr;
  };

  // Has to run before the view applies the model, since the view reads the pointer only then.
  void SetParameters(const WindowParameters& parameters) override;

  // The field has the same name as its type and hides it inside this class, hence the Game:: in
  // the initializer. BuildScreen hands this object to the high score presenter.
  std::shared_ptr<HighScoreComponentModel> HighScoreComponentModel = std::make_shared<Game::HighScoreComponentModel>(3);
  /// False once the round has ended.
  ReactiveProperty<bool> IsInteractionAllowed{true};
  /// False while the answer to a bingo call is still shown.
  bool IsReadyForResultScreen = true;
  // Not owned. Null if the screen was opened without its own parameters, and the view then skips
  // the alert.
  const ReactiveProperty<int>* BingosLeftCount = nullptr;
};

class GameScreenView final : public WindowSystem::Windows::WindowView<GameScreenModel> {
 public:
  /// The count of bingos left has come down to its alert.
  Event<> BingoCounterAlert;

  Ref<BallDispenserComponentView> Dispenser() const { return _dispenser; }
  Ref<PowerUpComponentView> PowerUpView() const { return _powerUpView; }
  Ref<HighScoreComponentView> HighScoreView() const { return _highScoreView; }
  Ref<RewardBagManager> RewardBags() const { return _rewardBagManager; }
  Ref<PatternVisualizerComponentView> PatternVisualizerView() const { return _patternVisualizerView; }
  const std::vector<Ref<Node>>& CardViewContainers() const { return *_cardViewContainers; }
  Ref<RollingCounterComponent> BingoAmountCounter() const { return _bingoAmountCounter; }
  Ref<Label> PlayerAmountText() const { return _playerAmountText; }
  Ref<Node> RewardContainer() const { return _rewardContainer; }
  Ref<Node> AnimationContainer() const { return _animationContainer; }
  float DaubAssistRangeInch() const { return *_daubAssistRangeInch; }
  Event<>& BackButtonClicked() const { return _backButton->Clicked; }

  /// Index = card index; filled by the presenter.
  std::vector<Ref<CardComponentView>> CardViews;

 private:
  void OnApplyModel(GameScreenModel& model) override;
  // The count belongs to the round and can outlive this view, so the subscriptions to it have to
  // end here.
  void OnDestroyEvent() override { _modelSubscriptions.End(); }
  /// The round starts by itself over the lobby, where the player may still be tapping.
  bool HasTapGrace() const override { return true; }

  Task<> LoadBackground(std::string name);
  void OnBingosLeftChanged(int count);

  Wired<Image> _backgroundImage{this, "backgroundImage"};
  Wired<Button> _backButton{this, "backButton"};
  Wired<BallDispenserComponentView> _dispenser{this, "dispenser"};
  Wired<RollingCounterComponent> _bingoAmountCounter{this, "bingoAmountCounter"};
  Wired<PowerUpComponentView> _powerUpView{this, "powerUpView"};
  Wired<HighScoreComponentView> _highScoreView{this, "highScoreView"};
  Wired<RewardBagManager> _rewardBagManager{this, "rewardBagManager"};
  Wired<PatternVisualizerComponentView> _patternVisualizerView{this, "patternVisualizerView"};
  Wired<Label> _playerAmountText{this, "playerAmountText"};
  WiredList<Node> _cardViewContainers{this, "cardViewContainers"};
  Wired<Node> _rewardContainer{this, "rewardContainer"};
  Wired<Node> _animationContainer{this, "animationContainer"};
  Wired<Node> _interactionBlocker{this, "interactionBlocker"};
  static constexpr std::string_view AnimAlert = "alert";
  WiredAnimator _alertAnimator{this, "alertAnimator", {.Triggers = {AnimAlert}}};
  // The share of the mode's MaxBingos from which the alert's threshold is worked out. A higher
  // factor makes the alert come earlier in the round.
  Wired<float> _alertTriggerFactor{this, "alertTriggerFactor", 0.15f};
  // Passed to the input handler once the cards are complete.
  Wired<float> _daubAssistRangeInch{this, "daubAssistRangeInch", 0.35f};
  Inject<Services::Game::IGameServiceModel> _gameServiceModel;
  Inject<IGameUIFactory> _gameUIFactory;

  Scope _modelSubscriptions{this};
  // Worked out once, when the model is applied, and always a multiple of five.
  int _alertThreshold = 0;
  // The last count that was not negative. The alert needs it to tell a crossing from a count that
  // was already low.
  int _previousBingoCount = 0;
};

/// Runs the round's screen: hands the round's verdicts to the cards and the other parts, and the player's taps to the
/// round. It leaves the round for the results, the lobby or the clubhouse.
class GameScreenPresenter final : public WindowSystem::Windows::WindowController<GameScreenView, GameScreenModel> {
 public:
  // Compared with a random value after each successful daub of the player, so that the praise is
  // not heard every time.
  static constexpr float VoiceLineChance = 0.1f;
  // Added once per answer, on top of the line time of each pattern.
  static constexpr Seconds BingoShowAnimationBaseTime = 3s;
  // The whole time for an answer without patterns; the base time is not added to it.
  static constexpr Seconds BingoShowAnimationIncorrectTime = 1s;

  WindowLayer Layer() const override { return WindowLayer::Screen; }

  Services::Game::IGameServiceModel& GameServiceModel() const { return _gameService->Model(); }
  /// None once it has gone.
  Ref<GameOverlayComponent> StartOverlayComponent() const { return _startOverlay; }
  // Index = card index. The list is empty until the screen is built, and an entry is null while
  // its card is loading, so callers have to check.
  const std::vector<std::shared_ptr<CardComponentPresenter>>& CardPresenters() const { return _cardPresenters; }

  /// A verdict of the server has been shown on its card.
  Event<DaubedCellInfo> ClientCellDaubed;

 private:
  void OnInjected() override;
  // Runs once, from the first injection.
  void Initialize();
  void OnApplyView(GameScreenView& view) override;
  void OnCloseView(GameScreenView& view) override;
  void OnDispose() override;

  Task<> BuildScreen();
  void SetCards(GameScreenView& view);
  Task<> CreateCard(int index, Ref<Node> container);
  bool AreCardsInitialized() const;
  // Returns without suspending once the cards are complete, which keeps verdicts in the order they
  // arrive.
  Task<> WaitForCards();

  Task<> ReplayDaubs();
  // Takes a copy, as do the other coroutines that handle events: the event's reference may be gone
  // when they resume.
  Task<> ShowDaubResult(DaubedCellInfo info);
  void ApplyDaubResult(const DaubedCellInfo& info);
  void OnPlayerDaub(int cardIndex, int cellIndex);

  Task<> CreateStartOverlay();
  void OnStartOverlayEnded();

  /// None, for indexes that the round does not have.
  Ref<UI::Card::CardCell::CardCellView> CellView(int cardIndex, int cellIndex) const;
  Task<> OnPowerUpPlaced(Services::Game::PlacedPowerUp placed);
  Task<> OnPowerUpTriggered(Services::Game::TriggeredPowerUp triggered);
  Task<> OnPowerUpEnergyChanged(Services::Game::NewPowerUpEnergy energy);
  Task<> OnBingoCalled(Services::Game::BingoAnswer answer);
  Task<> OnComboMade(Services::Game::Combo combo);
  void OnBingosLeft(int count);
  void OnFirstBingo();

  Task<> OnGameEnded(FinishReason reason);
  Task<> CreateEndOverlay(FinishReason reason);
  void OnEndOverlayEnded();

  void OpenSettingsMenu();
  void ConfirmLeave();
  void OnGameAborted();

  Inject<Services::FTUE::IFtueService> _ftueService;
  Inject<Services::Game::IGameService> _gameService;
  Inject<IGameUIFactory> _gameUiFactory;
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<Engine::Audio::IMusicManager> _musicManager;
  Inject<Plumtide::Profile::IPTDProfileModel> _profileModel;
  Inject<ISignalSender> _signalSender;
  // May be missing. OnEndOverlayEnded then sends the ordinary signal even in a tutorial stage.
  InjectOptional<Services::FTUE::IFtueManager> _ftueManager;
  Inject<Container> _diContainer;
  Inject<CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;

  // Holds the input handler's daubs until disposal.
  Scope _presenters{this};
  // Begins with the injection and ends in OnDispose, independent of the view.
  Scope _serviceSubscriptions{this};
  // Ends when the view closes and once more on disposal, which also covers a view that was never
  // closed.
  Scope _viewSubscriptions{this};
  // The cards' bingo buttons. Apart from the other scopes, but ended together with the view.
  Scope _bingoCalledCallbacks{this};
  // Sized by SetCards and filled by CreateCard in whatever order the cards load. A null entry
  // marks the cards as incomplete and holds back the handlers that wait for them.
  std::vector<std::shared_ptr<CardComponentPresenter>> _cardPresenters;
  std::shared_ptr<UI::BallDispenser::BallDispenserComponentPresenter> _dispenserPresenter;
  std::shared_ptr<GameScreenInputHandler> _inputHandler;
  std::shared_ptr<UI::PatternVisualizer::PatternVisualizerComponentPresenter> _patternVisualizerComponentPresenter;
  std::shared_ptr<PowerUpComponentPresenter> _powerUpComponentPresenter;
  std::shared_ptr<HighScoreComponentPresenter> _highScoreComponentPresenter;
  // Refers to the presenter that _patternVisualizerComponentPresenter keeps alive, so it has to be
  // set before the cards are created.
  Ref<IPatternVisualizer> _patternVisualizer;
  // Set only while the start banner exists; its AnimationEnded clears it.
  Ref<GameOverlayComponent> _startOverlay;
  Ref<GameOverlayComponent> _endOverlay;
  std::shared_ptr<GameSettingsMenuPresenter> _settingsMenuPresenter;
  // The pending call that makes the model ready for the results. Each new bingo answer cancels and
  // replaces it.
  ScheduledCall _setReadyRoutine;
  bool _initialized = false;
  // Stays true after the first bingo, so the music changes only once.
  bool _sawFirstBingo = false;
  // The player's last choice in the settings menu: true for the lobby, false for the clubhouse. It
  // is read when the round is aborted.
  bool _shouldLoadLobbyAfterLeave = false;
};

}  // namespace Plumtide::Scenes::Game
