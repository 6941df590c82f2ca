#include "support/journey/TutorialTaps.h"

#include "support/Frames.h"

namespace Testing {

void SkipTheFilm(const Player& player, const std::function<bool()>& skipped) {
  player.WaitFor("introBackground", 40s);
  for (int tap = 0; tap < 3 && !skipped(); ++tap) {
    player.Tap("introBackground");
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

void FixUpTheBingoHall(const Player& player) {
  ReadStory(player);
  player.Tap("lock_BingoHall", 10s);
  player.Tap("sectionUnlockDialog/build", 10s);
  ReadStories(player);
  player.WaitFor("handPointer", 10s);
  player.Tap("clubhouseHud/play");
}

}  // namespace Testing
