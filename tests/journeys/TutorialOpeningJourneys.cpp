// The tutorial's opening by taps in the real game against the local server: the film, the dark clubhouse that lights
// up, the bingo hall that the first round pays for. Each starts at its own stage.

#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "platform/widgets/Image.h"
#include "server/core/Settings.h"
#include "support/journey/Journey.h"
#include "support/journey/TutorialTaps.h"
#include "tutorial/rounds/FtueGameConfig.h"
#include "tutorial/rounds/FtueResultService.h"
#include "tutorial/stage/IFtueFactory.h"
#include "tutorial/stages/ResultScreenFtue.h"
#include "tutorial/stages/StageScriptFakes.h"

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

  SkipTheFilm(player, [&] { return Claimed("IntroScene"); });
  ASSERT_TRUE(StepUntil([&] { return Claimed("IntroScene"); }, 5s));
  // The film goes on to its end behind the blocker; its end must not claim the stage that follows.
  StepFor(15s);
  EXPECT_FALSE(Claimed("EstablishingScene"));
  ReadStory(player, "tutorial-establishing-after-intro");
}

/// The tint of the first picture of each section's dusty room, with whether the section is inside the clubhouse.
std::vector<std::pair<bool, Color>> DustTints() {
  std::vector<std::pair<bool, Color>> tints;
  for (const auto& section : InGame::Get<Scenes::Clubhouse::IWorldMapPresenter>().AllSectionViews()) {
    const Ref<Node> dust = section ? section->LockedBackground() : Ref<Node>();
    const auto pictures = dust ? dust->GetComponentsInChildren<Image>() : std::vector<Ref<Image>>();
    if (!pictures.empty() && pictures.front()->IsActiveAndEnabled()) {
      tints.emplace_back(section->IsSectionInside(), pictures.front()->GetColor());
    }
  }
  return tints;
}

TEST_F(TutorialOpening, TheDarkClubhouseLightsUpWhileDevadeTellsOfIt) {
  StartAt("EstablishingScene");
  player.WaitFor("story", 30s);
  const Color white;
  int insideRooms = 0;
  for (const auto& [inside, tint] : DustTints()) {
    EXPECT_EQ(tint == white, !inside) << "only the rooms inside the clubhouse are dark";
    insideRooms += inside ? 1 : 0;
  }
  EXPECT_GT(insideRooms, 0);
  ReadStory(player, "tutorial-establishing-dark");
  EXPECT_FALSE(player.Sees("clubhouseHud/play")) << "the HUD keeps to the top bar";
  ReadStory(player, "tutorial-establishing-panned");
  for (const auto& [inside, tint] : DustTints()) EXPECT_EQ(tint, white) << "lit again, inside: " << inside;
  ReadStory(player, "tutorial-establishing-lit");
  ASSERT_TRUE(StepUntil([&] { return Claimed("EstablishingScene"); }, 10s));
}

TEST_F(TutorialOpening, TheFirstRoundsCoinsFixUpTheBingoHallAndPlayLeadsOn) {
  StartAt("SectionUnlocking");
  ReadStory(player, "tutorial-unlock-story");
  player.WaitFor("handPointer", 10s);
  StepFor(1s);
  player.Screenshot("tutorial-unlock-hand");
  // Play leads nowhere yet: the HUD's own way to the lobby is gone, and the stage's comes at its end.
  player.Tap("clubhouseHud/play");
  StepFor(2s);
  EXPECT_EQ(State(), AppState::FTUE);
  EXPECT_FALSE(Claimed("SectionUnlocking"));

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
    ReadStory(player, "tutorial-unlock-built-" + std::to_string(story));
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
  ReadStory(player);
  player.Tap("lock_BingoHall");
  player.Tap("sectionUnlockDialog/build");
  ASSERT_TRUE(StepUntil(
      [&] {
        return Account().UserConfigs.contains("FtueSaveData") &&
               Account().UserConfigs.at("FtueSaveData").find("03_tapButton") != std::string::npos;
      },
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

/// A scripted round, as far as its results read it.
struct ScriptedRound final : Object, Services::FTUE::IFtueGameConfig {
  DESCRIBE_BASES(ScriptedRound, IFtueGameConfig)
  explicit ScriptedRound(Services::FTUE::FtueStage stage) : stage(stage) {}

  std::shared_ptr<Services::GameModes::Domain::GameModeEntity> GameMode() const override { return nullptr; }
  const std::vector<Services::FTUE::FtueCardData>& Cards() const override { return cards; }
  const std::vector<int>& BallNumbers() const override { return balls; }
  const std::vector<Services::FTUE::FtueBotBingo>& BotBingos() const override { return bingos; }
  const std::vector<Services::FTUE::FtueScriptedPowerUp>& PowerUps() const override { return powerUps; }
  int EnergyOnDaub() const override { return 0; }
  int EnergyOnPattern() const override { return 0; }
  float TimeBetweenBalls() const override { return 0; }
  int PlayerCount() const override { return 0; }
  float BotReactionSpeedMin() const override { return 0; }
  float BotReactionSpeedMax() const override { return 0; }
  Services::FTUE::FtueStage LinkedFtueStage() const override { return stage; }

  Services::FTUE::FtueStage stage;

  std::vector<Services::FTUE::FtueCardData> cards;
  std::vector<int> balls;
  std::vector<Services::FTUE::FtueBotBingo> bingos;
  std::vector<Services::FTUE::FtueScriptedPowerUp> powerUps;
};

/// The results of a round, with the script that the tutorial puts on them after its second round. The round is a real
/// one, which the bots win; the tutorial's own services are recorded.
class TutorialResults : public Journey {
 protected:
  /// As the tutorial's manager does on the results scene, with its services bound beside the scene's.
  void StartTheScript(Services::FTUE::FtueStage stage) {
    tutorial = Make<Container>(Scene::Active()->GetContainer());
    tutorial->BindInstance(manager);
    tutorial->BindInstance(ftue);
    tutorial->BindInstance(Make<Services::FTUE::FtueResultService>());
    tutorial->BindInstance(Make<ScriptedRound>(stage));
    const auto view = Get<Scenes::FTUE::IFtueFactory>()
                          .CreateResultScreenFtueObject<Scenes::FTUE::ResultScreen::UI::ResultScreenFtueView>();
    ASSERT_TRUE(StepUntil([&] { return view.IsCompleted(); }));
    script = tutorial->Create<Scenes::FTUE::ResultScreen::UI::ResultScreenFtuePresenter>(
        view.Result(), std::make_shared<Scenes::FTUE::ResultScreen::UI::ResultScreenFtueModel>(stage));
    script->StartSequence();
  }

  std::shared_ptr<CountingFtueManager> manager = std::make_shared<CountingFtueManager>();
  std::shared_ptr<StepRecordingFtue> ftue = std::make_shared<StepRecordingFtue>();
  std::shared_ptr<Container> tutorial;
  std::shared_ptr<Scenes::FTUE::ResultScreen::UI::ResultScreenFtuePresenter> script;
};

TEST_F(TutorialResults, AfterTheSecondRoundDevadeCommentsAndContinueIsTheOneWayOn) {
  Arrive();
  PlayARoundToItsResults();
  StartTheScript(Services::FTUE::FtueStage::SecondGame);
  player.WaitFor("resultsScreen/playAgain", 60s);
  EXPECT_EQ(player.TextOf("resultsScreen/playAgain"), "Continue");
  EXPECT_FALSE(player.Sees("resultsScreen/exit"));

  // Without the round's prize, Devade has advice.
  player.WaitFor("story", 10s);
  StepFor(1s);
  player.Screenshot("tutorial-results-advice");
  for (int tap = 0; tap < 12 && player.Sees("story"); ++tap) {
    player.Tap("story/background");
    StepFor(500ms);
  }
  player.WaitUntilGone("story");
  StepFor(2.5s);
  player.Screenshot("tutorial-results-hand");
  EXPECT_TRUE(player.Sees("handPointer"));
  EXPECT_EQ(manager->Completions, 0);

  player.Tap("resultsScreen/playAgain");
  EXPECT_EQ(manager->Completions, 1);
  EXPECT_THAT(ftue->Steps, testing::Contains("009_secondgame_03_resultScreenExit"));
  EXPECT_THAT(ftue->Signals.back(), testing::HasSubstr(R"("HasSkipped":false)"));
  EXPECT_EQ(State(), AppState::ResultScreen) << "the results' own play-again is not run";
}

TEST_F(TutorialResults, AfterTheFirstRoundASkipIsToldWithTheExitAndNoStoryComes) {
  Arrive();
  PlayARoundToItsResults();
  StartTheScript(Services::FTUE::FtueStage::FirstCoreGame);
  EXPECT_THAT(ftue->Steps, testing::ElementsAre("006_coregameplay_10_resultOverview"));
  player.Tap("skip", 20s);
  player.WaitFor("resultsScreen/playAgain", 60s);
  StepFor(2.5s);
  EXPECT_FALSE(player.Sees("story"));
  EXPECT_TRUE(player.Sees("handPointer"));
  player.Tap("resultsScreen/playAgain");
  EXPECT_EQ(manager->Completions, 1);
  EXPECT_EQ(ftue->Steps.back(), "006_coregameplay_11_resultScreenExit");
  EXPECT_THAT(ftue->Signals.back(), testing::HasSubstr(R"("HasSkipped":true)"));
}

}  // namespace
}  // namespace Testing
