/*
 * Supplies the table of power-ups that a PowerUpConfig takes as the default of its
 * AvailablePowerUps.
 */
#include "game/modes/domain/GameModeRules.h"

namespace Plumtide::Services::Game::Domain::Config {

std::vector<Lobby::Domain::PowerUps::PowerUpData> AllPowerUps() {
  using enum Lobby::Domain::PowerUps::PowerUpType;
  using enum Lobby::Domain::PowerUps::PowerUpRarity;
  // Each call builds a new vector, so a caller may change its own list freely. The text keys do
  // not follow the enum names (InstantBingo uses instantdaub, FreeCoins softcurrency,
  // FreeCollectibles freerewards), so they cannot be derived from the type.
  return {
      {SingleDaub, "powerup_name_singledaub", Rare, "powerup_single_daub", "powerup_desc_singledaub"},
      {DoubleDaub, "powerup_name_doubledaub", Epic, "powerup_double_daub", "powerup_desc_doubledaub"},
      {TripleDaub, "powerup_name_tripledaub", Legendary, "powerup_triple_daub", "powerup_desc_tripledaub"},
      {InstantBingo, "powerup_name_instantdaub", Legendary, "powerup_instant_bingo", "powerup_desc_instantdaub"},
      {DoubleRewards, "powerup_name_doublerewards", Rare, "powerup_award_2x", "powerup_desc_doublerewards"},
      {FreeCoins, "powerup_name_softcurrency", Common, "powerup_free_coins", "powerup_desc_softcurrency"},
      {FreeEnergy, "powerup_name_freeenergy", Epic, "powerup_free_energy", "powerup_desc_freeenergy"},
      {FreeCollectibles, "powerup_name_freerewards", Common, "powerup_free_gift", "powerup_desc_freerewards"},
  };
}

}  // namespace Plumtide::Services::Game::Domain::Config
