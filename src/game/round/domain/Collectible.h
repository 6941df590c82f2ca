#pragma once

#include <cstdint>

#include "clubhouse/currency/CurrencyType.h"
#include "platform/assets/Sprite.h"

namespace Plumtide::Scenes::Game {

/// A collectible as a cell shows it.
struct Collectible {
  std::int64_t Id = 0;
  Platform::Sprite Sprite;
  CurrencyType Type = CurrencyType::None;
};

}  // namespace Plumtide::Scenes::Game
