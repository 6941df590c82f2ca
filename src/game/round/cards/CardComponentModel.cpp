/*
 * Mirrors a domain card for the screen, with one cell model for each cell in the card's own order,
 * so that an index means the same cell in both.
 */
#include "game/round/cards/CardComponentModel.h"

using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;

namespace Plumtide::Scenes::Game::UI::Card {

CardComponentModel::CardComponentModel(std::shared_ptr<Domain::Card> card, const ReactiveCollection<int>& drawnBalls)
    : DrawnBalls(drawnBalls), _card(std::move(card)), _isCardLocked(_card->IsLocked()) {
  for (int i = 0; i < CellsPerCard; ++i) _cardCells.push_back(Make<CardCellModel>(_card->Cells.at(i)));
  // A card that comes through a reconnect has won these already.
  for (const GamePattern& pattern : _card->CalledBingos) OccuredPatterns.insert(pattern.PatternMask);
}

void CardComponentModel::AddBingoCalled(const GamePattern& pattern) {
  // Kept on the card too, since a new model takes its masks from there.
  _card->CalledBingos.push_back(pattern);
  OccuredPatterns.insert(pattern.PatternMask);
}

}  // namespace Plumtide::Scenes::Game::UI::Card
