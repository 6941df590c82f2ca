#pragma once

#include <set>
#include <utility>
#include <vector>

#include "game/lobby/domain/PowerUpData.h"
#include "game/round/domain/RoundRecords.h"
#include "tutorial/controller/FtueControllerPresenter.h"

namespace Plumtide::Scenes::Game {
class IGameUIMapper;
}
namespace Plumtide::Services::FTUE {
class FtueGameService;
}

namespace Plumtide::Scenes::FTUE::CoreGameSecond::UI {

using Components::HighlightGlowComponent;

class CoreGameSecondFtueModel final : public FtueControllerModel {
 public:
  /// The cells that the round's balls let the player daub.
  static constexpr int MAX_CORRECT_DAUB_COUNT = 21;

  int DaubsMissedCount() const { return MAX_CORRECT_DAUB_COUNT - DaubsHitCount; }

  /// The player's own, without those of power-ups.
  int DaubsHitCount = 0;
  int CellsHighlightedCount = 0;
  int PowerUpsUsedCount = 0;
  /// -1 until a bingo has won a rank.
  int PlayerRank = -1;
};

class CoreGameSecondFtueView final : public FtueControllerView<CoreGameSecondFtueModel> {};

/// Coaches the second round lightly, at the round's own pace: a glow on a cell that stays undaubed after its ball, and
/// on a bingo button that is not pressed; the player's play is reported when the round ends.
class CoreGameSecondFtuePresenter final
    : public FtueControllerPresenter<CoreGameSecondFtueView, CoreGameSecondFtueModel> {
 public:
  static constexpr Seconds TimeBeforeHighlight = 10s;

  using FtueControllerPresenter::FtueControllerPresenter;

  void StartSequence() override;

 private:
  using CardCell = std::pair<int, int>;

  void OnDispose() override { _serviceSubscription.End(); }
  Routine PlaySequence() override;
  std::string AnalyticsCategory() const override;
  Routine HideUnUsedUi() override;

  void OnNewBallRolled(int ball);
  void OnCellDaubed(const Services::Game::Domain::DaubedCellInfo& info);
  void FtueGameServiceOnCanMakeBingo(int cardIndex);
  void FtueGameServiceOnBingoCalled(int cardIndex) { _calledCards.insert(cardIndex); }
  void FtueGameServiceOnPlayerMadeBingo(int playerRank);
  void FtueGameServiceOnGameEnded();
  void OnPowerUpTriggered(const Services::Lobby::Domain::PowerUps::PowerUpData& powerUp);

  /// At most one cell for each card.
  std::vector<CardCell> FindCellsForNumber(int number) const;
  Routine HighlightCellAfterTimeNotDaubed(int cardIndex, int cellIndex, Seconds time);
  Routine HighlightBingoAfterTimeNotCalled(int cardIndex, Seconds time);
  Task<Ref<HighlightGlowComponent>> HighlightCell(int cardIndex, int cellIndex);
  Task<Ref<HighlightGlowComponent>> HighlightCallButton(int cardIndex);
  void DestroyGlow(const Task<Ref<HighlightGlowComponent>>& glow);

  Inject<Services::FTUE::FtueGameService> _ftueGameService;
  Inject<Game::IGameUIMapper> _gameUiMapper;

  /// The cards on which a bingo has been called, won or not.
  std::set<int> _calledCards;
  Scope _serviceSubscription{this};
};

}  // namespace Plumtide::Scenes::FTUE::CoreGameSecond::UI
