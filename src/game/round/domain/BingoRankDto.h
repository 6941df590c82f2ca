#pragma once

#include <string>

#include "platform/reflection/Describe.h"

namespace Plumtide::Services::Game::Domain {

/// A bingo rank that has been won, as the server names it.
struct BingoRankDto {
  DESCRIBE(BingoRankDto, (), (PlayerName, BingoRank, IsNpc))

  std::string PlayerName;
  int BingoRank = 0;
  bool IsNpc = false;
};

}  // namespace Plumtide::Services::Game::Domain
