// The tutorial's opening by taps in the real game against the local server: the film, the dark clubhouse that lights
// up, the bingo hall that the first round pays for. Each starts at its own stage.

#include "server/core/Settings.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide;

class TutorialOpening : public Journey {
 protected:
  TutorialOpening() { server->Get<Server::Settings>().SkipTutorial = false; }

  /// A new player whose tutorial has come as far as the stage.
  void StartAt(const std::string& stage) {
    server->Get<Server::Settings>().TutorialStage = stage;
    Launch();
  }

  const Server::Account& Account() const { return server.AccountOf(UserId()); }
  bool Claimed(const std::string& stage) const {
    return UserId() != 0 && Account().ClaimedTutorialSteps.contains(stage);
  }

  /// Reads Devade's story to its end, with a picture of its first line.
  void ReadStory(const std::string& screenshot) {
    player.WaitFor("story", 30s);
    StepFor(800ms);
    player.Screenshot(screenshot);
    for (int tap = 0; tap < 12 && player.Sees("story"); ++tap) {
      player.Tap("story/background");
      StepFor(500ms);
    }
    player.WaitUntilGone("story");
  }
};

TEST_F(TutorialOpening, TheFilmShowsTheTownAndItsClubhouseAndADoubleTapSkipsItOnce) {
  Launch();
  player.WaitFor("introFilm", 40s);
  player.WaitUntilGone("sceneCover");
  StepFor(3s);
  player.Screenshot("tutorial-intro-title");
  StepFor(7s);
  player.Screenshot("tutorial-intro-clubhouse");
  StepFor(6s);
  player.Screenshot("tutorial-intro-devade");
  EXPECT_FALSE(Claimed("IntroScene"));

  // The taps are counted in windows of half a second that follow one another: of three taps within 0.4 s, two
  // fall into one window.
  for (int tap = 0; tap < 3 && !Claimed("IntroScene"); ++tap) {
    player.Tap("introBackground");
    StepFor(150ms);
  }
  ASSERT_TRUE(StepUntil([&] { return Claimed("IntroScene"); }, 5s));
  // The film goes on to its end behind the blocker; its end must not claim the stage that follows.
  StepFor(15s);
  EXPECT_FALSE(Claimed("EstablishingScene"));
  ReadStory("tutorial-establishing-after-intro");
}

TEST_F(TutorialOpening, TheDarkClubhouseLightsUpWhileDevadeTellsOfIt) {
  StartAt("EstablishingScene");
  ReadStory("tutorial-establishing-dark");
  EXPECT_FALSE(player.Sees("clubhouseHud/play")) << "the HUD keeps to the top bar";
  ReadStory("tutorial-establishing-panned");
  ReadStory("tutorial-establishing-lit");
  ASSERT_TRUE(StepUntil([&] { return Claimed("EstablishingScene"); }, 10s));
}

TEST_F(TutorialOpening, TheFirstRoundsCoinsFixUpTheBingoHallAndPlayLeadsOn) {
  StartAt("SectionUnlocking");
  ReadStory("tutorial-unlock-story");
  player.WaitFor("handPointer", 10s);
  StepFor(1s);
  player.Screenshot("tutorial-unlock-hand");

  player.Tap("lock_BingoHall");
  player.WaitFor("sectionUnlockDialog");
  StepFor(1s);
  player.Screenshot("tutorial-unlock-dialog");
  EXPECT_EQ(player.TextOf("sectionUnlockDialog/build"), "Fix up!");
  EXPECT_FALSE(player.Sees("sectionUnlockDialog/close"));
  player.TapAt({40, 40});
  StepFor(1s);
  EXPECT_TRUE(player.Sees("sectionUnlockDialog")) << "a tap outside does not close it";

  player.Tap("sectionUnlockDialog/build");
  // The hall's own story may come first; Devade's is the last.
  for (int story = 0; story < 3 && StepUntil([&] { return player.Sees("story"); }, 8s); ++story) {
    ReadStory("tutorial-unlock-built-" + std::to_string(story));
  }
  player.WaitFor("handPointer", 10s);
  StepFor(1s);
  player.Screenshot("tutorial-unlock-play");
  EXPECT_FALSE(Claimed("SectionUnlocking"));
  player.Tap("clubhouseHud/play");
  ASSERT_TRUE(StepUntil([&] { return Claimed("SectionUnlocking"); }, 10s));
}

TEST_F(TutorialOpening, APlayerWhoLeftAfterTheBuildComesBackToTheHandOnPlay) {
  StartAt("SectionUnlocking");
  ReadStory("tutorial-unlock-story");
  player.Tap("lock_BingoHall");
  player.Tap("sectionUnlockDialog/build");
  ASSERT_TRUE(StepUntil([&] { return Account().UserConfigs.contains("FtueSaveData") &&
                                     Account().UserConfigs.at("FtueSaveData").find("03_tapButton") !=
                                         std::string::npos; },
                        10s));
  Quit();

  Launch();
  player.WaitFor("clubhouseHud/play", 40s);
  player.WaitUntilGone("sceneCover");
  // No story and no pointer at the lock: after a second the hand shows the way to the next round.
  player.WaitFor("handPointer", 5s);
  EXPECT_FALSE(player.Sees("story"));
  EXPECT_FALSE(player.Sees("lock_BingoHall"));
  player.Tap("clubhouseHud/play");
  ASSERT_TRUE(StepUntil([&] { return Claimed("SectionUnlocking"); }, 10s));
}

}  // namespace
}  // namespace Testing
