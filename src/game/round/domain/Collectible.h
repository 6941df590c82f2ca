#pragma once

#include <cstdint>

#include "platform/assets/Sprite.h"
#include "ui/currency/CurrencyType.h"

namespace Plumtide::Scenes::Game::Domain {

using Services::Clubhouse::Catalog::Domain::CurrencyType;

/// A collectible as a cell shows it.
struct Collectible {
  std::int64_t Id = 0;
  Platform::Sprite Sprite;
  CurrencyType Type = CurrencyType::None;
};

}  // namespace Plumtide::Scenes::Game::Domain
