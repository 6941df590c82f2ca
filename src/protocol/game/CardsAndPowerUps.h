#pragma once

// Card types and power-ups travel as numbers: a card type is 1 basic, 2 silver, 3 gold, 4 diamond; a power-up is 1
// single, 2 double and 3 triple daub, 4 instant bingo, 5 double rewards, 6 free coins, 7 free energy, 8 free
// collectibles. A frame that names another fails to decode, as one that names a card, cell or ball out of range does,
// so the game never holds a card type or power-up that it has no look or rule for.

#include "net/codec/Archive.h"

namespace Nio {

inline constexpr int LastCardType = 4;
inline constexpr int LastPowerUp = 8;

inline Field CardTypeId(Field field) { return InRange<1, LastCardType>(field); }
inline Field PowerUpId(Field field) { return InRange<1, LastPowerUp>(field); }
/// A power-up, or 0 where there is none, as in the answer that refuses one.
inline Field PowerUpIdOrNone(Field field) { return InRange<0, LastPowerUp>(field); }

}  // namespace Nio
