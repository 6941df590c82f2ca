/*
 * Declares one type for each sound, without fields, so that the type alone tells a sender or the
 * music manager which settings to use. ButtonWithAudio sends the two button signals.
 */
#pragma once

// The sounds of buttons and rewards, and the music tracks. A track is not sent, but given to IMusicManager.

#include "engine/audiosignals/IAudioSignal.h"

namespace Plumtide::Engine::Audio::Signals {

AUDIO_SIGNAL(ButtonTapped, "Generic/sfx_button_tap.asset");
AUDIO_SIGNAL(ButtonReleased, "Generic/sfx_button_release.asset");
// MusicManager tells tracks apart by type and not by settings name, so two types with the same
// asset would count as different tracks.
AUDIO_SIGNAL(GameStarted, "Game/Music/sfx_music_main.asset");
AUDIO_SIGNAL(EnterClubhouse, "Clubhouse/Music/sfx_music_clubhouse.asset");
AUDIO_SIGNAL(EnterLobby, "Lobby/Music/sfx_music_lobby.asset");
AUDIO_SIGNAL(EnterCoreGame, "Game/Music/sfx_music_gameplay1.asset");
// A type apart from EnterCoreGame, so asking for it during that track changes the music instead of
// returning early.
AUDIO_SIGNAL(GameAlmostOver, "Game/Music/sfx_music_gameplay2.asset");

namespace Rewards {
AUDIO_SIGNAL(RewardCoins, "Generic/Reward/sfx_reward_coins.asset");
AUDIO_SIGNAL(RewardCollectibles, "Generic/Reward/sfx_reward_collectibles.asset");
AUDIO_SIGNAL(RewardDiamonds, "Generic/Reward/sfx_reward_diamonds.asset");
AUDIO_SIGNAL(RewardEnergy, "Generic/Reward/sfx_reward_energy.asset");
AUDIO_SIGNAL(RewardExperience, "Generic/Reward/sfx_reward_experiencepoints.asset");
AUDIO_SIGNAL(RewardHearts, "Generic/Reward/sfx_reward_hearts.asset");
AUDIO_SIGNAL(RewardSupplies, "Generic/Reward/sfx_reward_supplies.asset");
AUDIO_SIGNAL(RewardTickets, "Generic/Reward/sfx_reward_tickets.asset");
}  // namespace Rewards

}  // namespace Plumtide::Engine::Audio::Signals
