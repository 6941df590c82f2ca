#include "support/journey/TutorialTaps.h"

#include "support/Frames.h"

namespace Testing {

// The film's scene may go between two taps, so they are given at its place on the screen.
void SkipTheFilm(const Player& player, const std::function<bool()>& skipped) {
  const Vector2 background = player.Reach("introBackground", 40s);
  for (int tap = 0; tap < 3 && !skipped() && player.Sees("introBackground"); ++tap) {
    player.TapAt(background);
    StepFor(150ms);
  }
}

void ReadStory(const Player& player, const std::string& screenshot) {
  player.WaitFor("story", 30s);
  StepFor(800ms);
  if (!screenshot.empty()) player.Screenshot(screenshot);
  for (int tap = 0; tap < 12 && player.Sees("story"); ++tap) {
    player.Tap("story/background");
    StepFor(500ms);
  }
  player.WaitUntilGone("story");
}

void ReadStories(const Player& player, Seconds wait) {
  while (StepUntil([&] { return player.Sees("story"); }, wait)) ReadStory(player);
}

void PassTheOpening(const Player& player) {
  SkipTheFilm(player, [&] { return !player.Sees("introBackground"); });
  for (int story = 0; story < 3; ++story) ReadStory(player);
}

void ContinueFromTheResults(const Player& player) {
  player.WaitFor("resultsScreen/playAgain", 90s);
  ReadStories(player, 4s);
  player.Tap("resultsScreen/playAgain", 10s);
}

void FixUpTheBingoHall(const Player& player) {
  ReadStory(player);
  player.Tap("lock_BingoHall", 10s);
  player.Tap("sectionUnlockDialog/build", 10s);
  ReadStories(player);
  player.WaitFor("handPointer", 10s);
  player.Tap("clubhouseHud/play");
}

}  // namespace Testing
