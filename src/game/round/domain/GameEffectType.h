#pragma once

#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Game::Domain {

/// The effects that play once on a cell.
enum class GameEffectType { Collectible, Daub, PatternBingo, PatternBingoLine, PatternDefault, DaubGoodJob };
DESCRIBE_ENUM(GameEffectType, Collectible, Daub, PatternBingo, PatternBingoLine, PatternDefault, DaubGoodJob)

}  // namespace Plumtide::Scenes::Game::Domain
