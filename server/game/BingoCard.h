#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/round/domain/CardGeometry.h"
#include "platform/core/Time.h"
#include "server/game/Rulebook.h"

namespace Plumtide::Server {

using Scenes::Game::CellsPerCard;
using Scenes::Game::MaskOfCell;

inline constexpr int FreeCell = 12;
inline constexpr int FullCard = (1 << CellsPerCard) - 1;

/// A player's or a bot's card.
struct BingoCard {
  /// With random numbers, sorted within each column, and its free cell daubed.
  static BingoCard Deal();

  bool IsDaubed(int cell) const { return (Daubed & MaskOfCell(cell)) != 0; }
  bool IsFalselyDaubed(int cell) const { return (FalselyDaubed & MaskOfCell(cell)) != 0; }
  std::optional<int> CellOf(int number) const;
  /// In random order.
  std::vector<int> UndaubedCells() const;
  /// The placements that are wholly daubed and have not scored yet. From now on they have.
  std::vector<Placement> Score(const std::vector<Placement>& placements);

  std::array<int, CellsPerCard> Numbers{};
  int Type = 1;
  int Daubed = MaskOfCell(FreeCell);
  int FalselyDaubed = 0;
  std::set<int> ScoredMasks;
  bool IsLocked = false;
  /// Set while a false call holds the card back.
  std::optional<Seconds> CoolsUntil;
  /// The best that it has won, or 0.
  int Rank = 0;
  // By cell.
  std::map<int, const CurrencyInfo*> Collectibles;
  std::map<int, PowerUp> PowerUps;
};

}  // namespace Plumtide::Server
