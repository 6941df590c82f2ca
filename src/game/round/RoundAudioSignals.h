/*
 * Gives each sound of a round its own signal type, so that game code names a type and not an asset
 * path. Most are made by AUDIO_SIGNAL, which ties a type to one fixed path. The two structs at the
 * end instead work out their path from their fields, which must be filled in before SettingName is
 * asked for.
 */
#pragma once

// The sounds of a round: balls, daubs, patterns, power-ups and the caller.

#include "engine/audiosignals/IAudioSignal.h"

namespace Plumtide::Scenes::Game::Signals {

AUDIO_SIGNAL(BallStoppedRolling, "Game/Balls/sfx_ball_rolling_stopped.asset");
AUDIO_SIGNAL(BingoCallBad, "Game/sfx_callbingo_badcall.asset");
AUDIO_SIGNAL(BingoCallCorrect, "Game/sfx_callbingo_win.asset");
AUDIO_SIGNAL(BingoCounterAlert, "Game/sfx_bingo_counter_alert.asset");
AUDIO_SIGNAL(BingoCounterChanged, "Game/sfx_countdown_tick.asset");
AUDIO_SIGNAL(DaubCorrect, "Game/sfx_daub_valid_default.asset");
AUDIO_SIGNAL(DaubIncorrect, "Game/sfx_daub_invalid_default.asset");
AUDIO_SIGNAL(HighScoreAdded, "Game/sfx_highscore_change.asset");
AUDIO_SIGNAL(NewBallRolling, "Game/Balls/sfx_bingoballset_announcement.asset");
AUDIO_SIGNAL(RoundEndOverlayAppeared, "Game/sfx_round_end_overlay.asset");
AUDIO_SIGNAL(RoundStartOverlayAppeared, "Game/sfx_round_start_overlay.asset");

namespace Patterns {
// Signal and file names differ in this group: PatternFourQueens uses the 4corners sound, and
// PatternTreasury the 2by2block one.
AUDIO_SIGNAL(PatternFlowerBlossom, "Game/Patterns/sfx_pattern_flower.asset");
AUDIO_SIGNAL(PatternFourQueens, "Game/Patterns/sfx_pattern_4corners.asset");
AUDIO_SIGNAL(PatternJumpingBingo, "Game/Patterns/sfx_pattern_skiplinebingo.asset");
AUDIO_SIGNAL(PatternLineBingo, "Game/Patterns/sfx_pattern_linebingo.asset");
AUDIO_SIGNAL(PatternTinyBingo, "Game/Patterns/sfx_pattern_3line.asset");
AUDIO_SIGNAL(PatternTreasury, "Game/Patterns/sfx_pattern_2by2block.asset");
}  // namespace Patterns

namespace PowerUps {
// The sound for pressing the button, apart from the sounds of the single power-ups below.
AUDIO_SIGNAL(PowerUpButtonClicked, "Game/PowerUps/sfx_powerup_buttontrigger.asset");
AUDIO_SIGNAL(PowerUpCoinBooster, "Game/PowerUps/sfx_powerup_coinbooster.asset");
AUDIO_SIGNAL(PowerUpDoubleDaub, "Game/PowerUps/sfx_powerup_doubledaub.asset");
AUDIO_SIGNAL(PowerUpDoubleRewards, "Game/PowerUps/sfx_powerup_doublereward.asset");
AUDIO_SIGNAL(PowerUpEnergyGained, "Game/PowerUps/sfx_powerup_energy_gained.asset");
AUDIO_SIGNAL(PowerUpEnergyRefill, "Game/PowerUps/sfx_powerup_energyrefill.asset");
AUDIO_SIGNAL(PowerUpFreeReward, "Game/PowerUps/sfx_powerup_freereward.asset");
AUDIO_SIGNAL(PowerUpInstantBingo, "Game/PowerUps/sfx_powerup_instantbingo.asset");
AUDIO_SIGNAL(PowerUpSingleDaub, "Game/PowerUps/sfx_powerup_singledaub.asset");
AUDIO_SIGNAL(PowerUpTripleDaub, "Game/PowerUps/sfx_powerup_tripledaub.asset");
}  // namespace PowerUps

namespace VoiceOvers {

AUDIO_SIGNAL(GameOver, "Game/VoiceOvers/sfx_voiceover_roundover.asset");
AUDIO_SIGNAL(GameStarting, "Game/VoiceOvers/sfx_voiceover_gamestart.asset");
AUDIO_SIGNAL(GoodJob, "Game/VoiceOvers/GoodJob/sfx_voiceover_goodjob.asset");

// Chooses among several recordings by the count and the rank. Left at its defaults, it would play
// the multi-bingo line.
struct BingosMade : Signal, Engine::Audio::IAudioSignal {
  DESCRIBE(BingosMade, (Signal, IAudioSignal), (BingoCount, IsFirstPlace))
  std::string SettingName() const;
  // Puts both fields back to their defaults, so a reused signal does not carry an earlier first
  // place into the next announcement.
  void Clear() { *this = {}; }

  int BingoCount = 0;
  bool IsFirstPlace = false;
};

// Each ball number has a recording of its own, so the path is formatted from the number and not
// looked up.
struct NewBallInPlaceVoiceOver : Signal, Engine::Audio::IAudioSignal {
  DESCRIBE(NewBallInPlaceVoiceOver, (Signal, IAudioSignal), (BallNumber))
  std::string SettingName() const;
  // Assigning a fresh value also resets fields that are added later, as long as they have default
  // initializers.
  void Clear() { *this = {}; }

  // The default of 0 would give "ball00", so set the number before the signal is used.
  int BallNumber = 0;
};

}  // namespace VoiceOvers

}  // namespace Plumtide::Scenes::Game::Signals
