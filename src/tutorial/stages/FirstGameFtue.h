#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/round/domain/RoundRecords.h"
#include "tutorial/controller/FtueControllerPresenter.h"

namespace Plumtide::Scenes::Game::UI::Card::CardCell {
class CardCellView;
}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell
namespace Plumtide::Scenes::Game {
class GameScreenPresenter;
class IGameUIMapper;
class IGameUIFactory;
}  // namespace Plumtide::Scenes::Game
namespace Plumtide::Services::FTUE {
class FtueGameService;
class IFtueGameConfig;
}  // namespace Plumtide::Services::FTUE

namespace Plumtide::Scenes::FTUE::CoreGameFirst::UI {

class CoreGameFirstFtueModel final : public FtueControllerModel {
 public:
  /// For each of the first five balls, by its place: how long the player may wait before a hand shows the cell.
  std::map<int, Seconds> WaitTimeForBallsMap{{0, 4s}, {1, 10s}, {2, 12s}, {3, 12s}, {4, 12s}};
  /// Without the free centre.
  int AmountOfCorrectDaubs = 0;
  /// The balls that had a hint waiting for them.
  int AmountOfRolledBalls = 0;
  /// The power-up meter is full.
  bool CanTriggerPowerUp = false;
};

class CoreGameFirstFtueView final : public FtueControllerView<CoreGameFirstFtueModel> {};

/// Coaches the first round: Devade tells the goal, every ball waits for the player's daub, a hand shows the cell when
/// the player hesitates, the meter's filling stops the balls, and a hand points at the bingo button at the end.
class CoreGameFirstFtuePresenter final : public FtueControllerPresenter<CoreGameFirstFtueView, CoreGameFirstFtueModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  void StartSequence() override;

 private:
  void OnDispose() override;
  Ref<Node> HandParent() const override;
  Routine PlaySequence() override;
  std::string AnalyticsCategory() const override;
  Routine HideUnUsedUi() override;

  void OnNewBallRolled(int ball);
  void OnCellDaubed(const Services::Game::Domain::DaubedCellInfo& info);
  void OnPowerUpEnergyChanged(int currentAmount);
  void OnPowerUpUsed();
  std::optional<int> GetCellIndexOfNumber(int cardIndex, int number) const;
  Routine HighlightCellAfterTimeNotDaubed(int cellIndex, Seconds time);
  void HighlightCell(int cardIndex, int cellIndex);
  void HighlightBall(Ref<Node> target);
  Task<> AddRectOutline(Ref<Node> target);
  Task<> AddCircleOutline(Ref<Node> target);
  void DeleteOutlines();
  bool HasDaubedEveryRolledBall() const { return !Model || Model->AmountOfCorrectDaubs >= Model->AmountOfRolledBalls; }
  /// None for what the screen does not show.
  Ref<Game::UI::Card::CardCell::CardCellView> CellView(int cardIndex, int cellIndex) const;

  Inject<Services::FTUE::FtueGameService> _ftueGameService;
  Inject<Services::FTUE::IFtueGameConfig> _gameConfig;
  Inject<Game::GameScreenPresenter> _gameScreenPresenter;
  Inject<Game::IGameUIFactory> _gameUIFactory;
  Inject<Game::IGameUIMapper> _gameUiMapper;
  Inject<ISignalSender> _signalSender;

  std::vector<Ref<Components::HighlightGlowComponent>> _outlineObjects;
  Scope _serviceSubscriptions{this};
};

}  // namespace Plumtide::Scenes::FTUE::CoreGameFirst::UI
