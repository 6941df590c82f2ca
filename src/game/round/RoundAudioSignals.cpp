/*
 * Picks the voice-over asset for a bingo announcement or a ball from the fields of the signal.
 */
#include "game/round/RoundAudioSignals.h"

namespace Plumtide::Scenes::Game::Signals::VoiceOvers {

std::string BingosMade::SettingName() const {
  constexpr int BingosOfAFullCard = 13;
  // First place outranks the count: with two bingos it still plays the first-place line, not the
  // double one.
  if (IsFirstPlace) return "Game/VoiceOvers/Bingo/sfx_voiceover_firstplace.asset";
  switch (BingoCount) {
    case 1:
      return "Game/VoiceOvers/Bingo/sfx_voiceover_bingo.asset";
    case 2:
      return "Game/VoiceOvers/Bingo/sfx_voiceover_doublebingo.asset";
    case BingosOfAFullCard:
      return "Game/VoiceOvers/Bingo/sfx_voiceover_coverallbingo.asset";
    // Takes 3 to 12, and also 0 or anything above 13.
    default:
      return "Game/VoiceOvers/Bingo/sfx_voiceover_multibingo.asset";
  }
}

std::string NewBallInPlaceVoiceOver::SettingName() const {
  // Pads to two digits: ball 7 gives "ball07" and ball 42 "ball42".
  return fmt::format("Game/VoiceOvers/Balls/sfx_voiceover_ball{:02}.asset", BallNumber);
}

}  // namespace Plumtide::Scenes::Game::Signals::VoiceOvers
