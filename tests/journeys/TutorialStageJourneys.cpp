// The tutorial's later stages, each by taps in the real game against the local server, from an account that the
// server has placed at that stage: the card selection, the catalog and its delivery, the missions, and the name
// selection with the welcome letter.

#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/widgets/InputField.h"
#include "server/core/Settings.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "tutorial/IFtueService.h"

namespace Testing {
namespace {

using namespace Plumtide;

class TutorialStage : public Journey {
 protected:
  /// Starts a new player's game at the stage, with what the stages before it paid and built.
  void StartAt(const std::string& stage) {
    server->Get<Server::Settings>().SkipTutorial = false;
    server->Get<Server::Settings>().TutorialStage = stage;
    Launch();
  }

  /// Taps through Devade's story until it has closed.
  void ListenToTheStory(const std::string& screenshot = "") {
    // Only this story's window: the next stage's story may follow at once.
    player.WaitFor("story", 40s);
    const Ref<CV::Framework::Core::IWindowController> story =
        Get<CV::Framework::Core::IWindowManager>().GetActiveWindow();
    const auto isOpen = [&] { return story && story->State() != CV::Framework::Core::WindowState::Close; };
    StepFor(600ms);
    if (!screenshot.empty()) player.Screenshot(screenshot);
    for (int tap = 0; tap < 20 && isOpen(); ++tap) {
      player.Tap("story/continue");
      StepFor(700ms);
    }
    EXPECT_FALSE(isOpen());
  }

  void ExpectClaimed(const std::string& stage) {
    EXPECT_TRUE(StepUntil([&] { return Account().ClaimedTutorialSteps.contains(stage); }, 20s)) << stage;
  }

  const Server::Account& Account() const { return server.AccountOf(UserId()); }
  std::int64_t Held(const std::string& currency) const { return Server::Wallet::Balance(Account(), currency); }
  static Services::Ftue::FtueStage Stage() { return Get<Services::Ftue::IFtueService>().GetCurrentStage(); }
};

TEST_F(TutorialStage, TheNameSelectionSignsTheWelcomeLetterWithTheChosenName) {
  StartAt("NameSelection");
  ListenToTheStory("tutorial-name-story");
  player.WaitFor("welcomeLetter");
  // The sign button comes a moment after the letter.
  EXPECT_FALSE(player.Sees("welcomeLetter/sign"));
  StepFor(2500ms);
  player.Screenshot("tutorial-name-letter");
  player.Tap("welcomeLetter/sign");
  player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText("");
  player.Type("nameDialog/name", "Coral");
  StepFor(300ms);
  player.Screenshot("tutorial-name-dialog");
  player.Tap("nameDialog/accept");
  player.Tap("dialog/first");
  ASSERT_TRUE(StepUntil([&] { return Account().Name == "Coral"; }, 10s));
  ASSERT_TRUE(StepUntil([&] { return player.TextOf("welcomeLetter/signature") == "~Coral &"; }, 10s));
  StepFor(500ms);
  player.Screenshot("tutorial-name-signed");

  player.WaitUntilGone("welcomeLetter", 10s);
  ExpectClaimed("NameSelection");
  // The last stage done, the game leaves the tutorial for the hub.
  WaitForState(AppState::Clubhouse, 40s);
  player.WaitFor("clubhouseHud/play", 40s);
  EXPECT_FALSE(Get<Services::Ftue::IFtueService>().HasUnfinishedFtue());
}

TEST_F(TutorialStage, TheMissionsStageHasTheTableSetsMissionCollected) {
  StartAt("Missions");
  ListenToTheStory("tutorial-missions-story");
  const std::int64_t coins = Held("Coins");
  // The missions button fades in, alone on the bottom bar.
  player.Tap("clubhouseHud/missions", 10s);
  EXPECT_FALSE(player.Sees("clubhouseHud/catalog"));
  player.WaitFor("missionsPopUp");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("missionsPopUp/close"));
  // After a moment the hand shows the collect button of the finished mission.
  StepFor(2500ms);
  player.Screenshot("tutorial-missions-collect");
  // The table set's mission comes first on the day's list.
  player.Tap(fmt::format("missionsPopUp/mission_{}/collect", Account().Missions.Active.at(0).LogId));
  ListenToTheStory("tutorial-missions-done");
  player.WaitUntilGone("missionsPopUp", 10s);
  ExpectClaimed("Missions");
  EXPECT_TRUE(StepUntil([&] { return Held("Coins") == coins + 250; }, 10s));
  // The name selection follows in the same clubhouse.
  player.WaitFor("story", 20s);
  EXPECT_EQ(Stage(), Services::Ftue::FtueStage::NameSelection);
}

}  // namespace
}  // namespace Testing
