/*
 * Gives each lobby sound a signal type of its own, so that the code which sends one need not name
 * an asset. Where the sound is fixed, the macro pairs the type with its path. The two reveal
 * signals are written out instead, because their sound depends on a field that `SettingName` reads
 * when it is called.
 */
#pragma once

// The sounds of the lobby: card packs, the party and the countdown.

#include "engine/audiosignals/IAudioSignal.h"
#include "game/lobby/domain/CardType.h"
#include "game/lobby/domain/PowerUpData.h"

namespace Plumtide::Scenes::Lobby::Signals {

AUDIO_SIGNAL(CardPackSelected, "Lobby/sfx_card_selection.asset");
AUDIO_SIGNAL(CardsRevealed, "Lobby/sfx_cards_reveal.asset");
AUDIO_SIGNAL(GameModeChanged, "Lobby/sfx_game_mode_changed.asset");
AUDIO_SIGNAL(MatchmakingCountdownChanged, "Lobby/sfx_match_countdown_tick.asset");
AUDIO_SIGNAL(PowerUpsRolling, "Lobby/PowerUp/sfx_powerups_rolling.asset");

/// Common power-ups have no sound.
struct PowerUpsRevealed : Signal, Engine::Audio::IAudioSignal {
  DESCRIBE(PowerUpsRevealed, (Signal, IAudioSignal), (HighestRarity))
  std::string SettingName() const;
  // Puts the rarity back to `Common`, so that a signal used again does not carry the last reveal's
  // sound.
  void Clear() { *this = {}; }

  // To be set before `SettingName` is asked; left as it is, the signal names no sound.
  Services::Lobby::Domain::PowerUps::PowerUpRarity HighestRarity =
      Services::Lobby::Domain::PowerUps::PowerUpRarity::Common;
};

namespace CardRevealing {

// These two sound the same whatever the pack holds; only the reveal below depends on the cards.
AUDIO_SIGNAL(CardPackMovedOutFirstCard, "Lobby/CardReveal/sfx_cardpack_movingcard.asset");
AUDIO_SIGNAL(CardPackTearedOpen, "Lobby/CardReveal/sfx_cardpack_tearpack.asset");

/// Basic cards have no sound.
struct BestCardRevealed : Signal, Engine::Audio::IAudioSignal {
  DESCRIBE(BestCardRevealed, (Signal, IAudioSignal), (BestCardType))
  std::string SettingName() const;
  void Clear() { *this = {}; }

  // The highest type among the revealed cards, as the sender found it: nothing here compares
  // cards.
  Services::Lobby::Domain::CardType BestCardType = Services::Lobby::Domain::CardType::Basic;
};

}  // namespace CardRevealing

namespace Friends {
AUDIO_SIGNAL(FriendInvited, "Lobby/Friends/sfx_friend_invited.asset");
AUDIO_SIGNAL(FriendJoined, "Lobby/Friends/sfx_friend_join.asset");
AUDIO_SIGNAL(FriendLeft, "Lobby/Friends/sfx_friend_left.asset");
}  // namespace Friends

namespace VoiceOvers {
AUDIO_SIGNAL(MatchAlmostStarting, "Lobby/VoiceOvers/sfx_voiceover_matchload.asset");
}  // namespace VoiceOvers

}  // namespace Plumtide::Scenes::Lobby::Signals
