/*
 * Chooses the sound of a reveal by the best grade that the signal carries, so an `Epic` among
 * rarer and commoner power-ups sounds only if it is the highest.
 */
#include "game/lobby/LobbyAudioSignals.h"

namespace Plumtide::Scenes::Lobby::Signals {

using Services::Lobby::Domain::CardType;
using Services::Lobby::Domain::PowerUps::PowerUpRarity;

std::string PowerUpsRevealed::SettingName() const {
  switch (HighestRarity) {
    case PowerUpRarity::Rare:
      return "Lobby/PowerUps/sfx_powerup_rarecelebration.asset";
    case PowerUpRarity::Epic:
      return "Lobby/PowerUps/sfx_powerup_epiccelebration.asset";
    case PowerUpRarity::Legendary:
      return "Lobby/PowerUps/sfx_powerup_legendarycelebration.asset";
    // `Common` ends here with an empty name. A rarity added without a case of its own would be
    // silent too, with no error.
    default:
      return {};
  }
}

std::string CardRevealing::BestCardRevealed::SettingName() const {
  switch (BestCardType) {
    case CardType::Silver:
      return "Lobby/CardReveal/sfx_bingo_silver_reveal.asset";
    case CardType::Gold:
      return "Lobby/CardReveal/sfx_bingo_gold_reveal.asset";
    case CardType::Diamond:
      return "Lobby/CardReveal/sfx_bingo_diamond_reveal.asset";
    // Likewise for `Basic` and for any new card type.
    default:
      return {};
  }
}

}  // namespace Plumtide::Scenes::Lobby::Signals
