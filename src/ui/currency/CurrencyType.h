#pragma once

#include <string>
#include <string_view>

#include "platform/reflection/Describe.h"

namespace Plumtide::Services::Clubhouse::Catalog::Domain {

/// The building materials and the consumables under their numbers: the members that the top bar's currencies
/// repeat as they stand, after their own first few.
// clang-format off
#define PLUMTIDE_CURRENCY_GOODS \
  /* Building materials */      \
  TimberPlanks = 104,           \
  WoodenLog,                    \
  GraniteSlab,                  \
  BottleOfGlue,                 \
  SpoolOfWire,                  \
  ShardOfGlass,                 \
  MetalBar,                     \
  JugOfWater,                   \
  DyeVials,                     \
  BagOfSeeds,                   \
  BoltOfCloth,                  \
  /* Consumables */             \
  Present = 200,                \
  FoodBag,                      \
  Dice,                         \
  Cocktail,                     \
  Wine,                         \
  Toolbox,                      \
  MusicNotes,                   \
  Balloons,                     \
  Fireworks,                    \
  Carps,                        \
  Supplies
// clang-format on

enum class CurrencyType {
  None = 0,
  Coins = 2,
  Energy = 5,
  Diamonds = 6,
  PLUMTIDE_CURRENCY_GOODS,
};
DESCRIBE_ENUM(CurrencyType, None, Coins, Energy, Diamonds, TimberPlanks, WoodenLog, GraniteSlab, BottleOfGlue,
              SpoolOfWire, ShardOfGlass, MetalBar, JugOfWater, DyeVials, BagOfSeeds, BoltOfCloth, Present, FoodBag,
              Dice, Cocktail, Wine, Toolbox, MusicNotes, Balloons, Fireworks, Carps, Supplies)

/// What the server's collectable components call the currency: "currency_coins".
std::string AssetNameOf(CurrencyType currency);
/// None for a name that no currency has.
CurrencyType CurrencyOfAssetName(std::string_view assetName);

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain
