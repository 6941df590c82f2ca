#pragma once

#include "game/round/cards/CardCellModel.h"
#include "game/round/domain/PatternChecker.h"
#include "platform/reactive/ReactiveCollection.h"

namespace Plumtide::Scenes::Game::UI::Card {

using CardCell::CardCellModel;

/// A card on the round's screen, with the state of its bingo calls.
class CardComponentModel final : public Engine::Core::PanelModel {
 public:
  /// The balls must outlive it.
  CardComponentModel(std::shared_ptr<Domain::Card> card, const ReactiveCollection<int>& drawnBalls);

  const std::vector<std::shared_ptr<CardCellModel>>& CardCells() const { return _cardCells; }
  Services::Lobby::Domain::CardType CardType() const { return _card->CardType; }
  /// It takes no more calls in this round.
  const ReactiveProperty<bool>& IsCardLocked() const { return _isCardLocked; }
  void SetLocked() { _isCardLocked = true; }
  void AddBingoCalled(const PlatformClient::Messages::Sync::Game::Domain::GamePattern& pattern);

  const ReactiveCollection<int>& DrawnBalls;
  /// Of the penalty for a false call.
  ReactiveProperty<int> CooldownSecondsLeft;
  ReactiveProperty<bool> IsNewBingoAvailable{true};
  /// The placements that have been confirmed as bingos.
  Utils::PatternChecker::OccurredMasks OccuredPatterns;

 private:
  std::shared_ptr<Domain::Card> _card;
  std::vector<std::shared_ptr<CardCellModel>> _cardCells;
  ReactiveProperty<bool> _isCardLocked;
};

}  // namespace Plumtide::Scenes::Game::UI::Card
