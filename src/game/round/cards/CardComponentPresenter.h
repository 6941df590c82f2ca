#pragma once

#include "game/round/IGameService.h"
#include "game/round/cards/CardCellPresenter.h"
#include "game/round/cards/CardComponentView.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}

namespace Plumtide::Scenes::Game {
class PatternGlows;
}  // namespace Plumtide::Scenes::Game

namespace Plumtide::Scenes::Game::UI::Card {

using PlatformClient::Messages::Sync::Game::Domain::GamePattern;

/// Runs one card: shows the server's verdicts on it, and finds what could be called. Comes from `Make`.
class CardComponentPresenter final : public Engine::Core::PanelPresenter<CardComponentView, CardComponentModel> {
 public:
  CardComponentPresenter(Ref<CardComponentView> view, std::shared_ptr<CardComponentModel> model,
                         Ref<IPatternVisualizer> patternVisualizer, Services::Game::IGameService& gameService,
                         IGameUIFactory& gameUiFactory, ISignalSender& signalSender,
                         Generic::Factories::IGenericUiFactory& genericUiFactory);

  // These throw for a status that they do not know.
  void DaubCell(int index, PlatformClient::Messages::Sync::Game::DaubedStatus status);
  void BingoCalled(PlatformClient::Messages::Sync::Game::BingoStatus status, const std::vector<GamePattern>& patterns,
                   int bestRank);

  /// Patterns that the server has completed without a call.
  void ShowCombo(const std::vector<GamePattern>& patterns);
  /// The flying icon of the power-up on this cell has arrived.
  void MakePowerUpVisible(int cellIndex);

  /// The player wants to call bingo on this card.
  Event<> CallBingo;

 private:
  void OnApplyView(CardComponentView& view) override;
  void OnDispose() override;

  void OnNewBallDispensed(int ball);
  void MarkCell(int index, Domain::DaubState state);
  void RefreshFoundPatterns();
  /// After a moment, unless they have been called meanwhile.
  void HighlightAvailableBingos(const std::vector<PatternMatch>& found);
  void OnBingoCallRequested();
  /// Logs one that is not.
  void FalseBingoCalled();
  void StartCooldown(Seconds cooldown);
  Task<> CorrectBingosCalled(std::vector<GamePattern> patterns, int bestRank);
  void CollectAllItems();
  Task<> ShowPayout(int bestRank, int bingoCount);
  void LockCard();

  Ref<IPatternVisualizer> _patternVisualizer;
  Services::Game::IGameService& _gameService;
  IGameUIFactory& _gameUiFactory;
  ISignalSender& _signalSender;
  Generic::Factories::IGenericUiFactory& _genericUiFactory;
  /// As they were when the round began.
  std::shared_ptr<const PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData> _rules;
  std::vector<std::shared_ptr<CardCell::CardCellPresenter>> _cardCellPresenters;
  std::shared_ptr<PatternGlows> _glows;
  Tween _cardCooldownTween;
};

}  // namespace Plumtide::Scenes::Game::UI::Card
