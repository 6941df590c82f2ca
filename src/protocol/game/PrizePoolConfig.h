#pragma once

#include "net/codec/WireTypes.h"

namespace Nio {

/// The prizes that a game mode draws from.
struct PrizePoolConfig {
  struct Prize {
    std::int64_t gameItem = 0;
    std::int64_t gameShopProductId = 0;
    std::int32_t cardPackLvl = 0;
    std::int32_t playerLvl = 0;
    /// The friend whom the prize is tied to, or 0.
    std::int32_t npc = 0;
    std::int32_t npcLvl = 0;
    std::int32_t weight = 0;

    WIRE_FIELDS(gameItem, gameShopProductId, cardPackLvl, playerLvl, npc, npcLvl, weight)
  };

  std::int64_t id = 0;
  String name;
  List<Prize> defaultPrize;
  std::int32_t resetTime = 0;
  List<Prize> prizes;

  WIRE_FIELDS(id, name, defaultPrize, resetTime, prizes)
};

}  // namespace Nio
