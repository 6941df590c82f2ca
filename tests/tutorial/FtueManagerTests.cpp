/*
 * Takes the tutorial's manager through its cycle: start at the saved stage, load a scene, play a
 * script, claim the stage and go on when the server answers. A short greeting stands in for the
 * real scripts, and the fixture plays both the scene loader and the server. A test stores a stage,
 * starts the manager, runs the bindings carried by the recorded load signal, reports the stage and
 * then answers the claim. Signals and claims are recorded throughout, so that a missing or doubled
 * one shows in their number.
 */
#include "engine/scenes/IPTDSceneLoader.h"
#include "engine/scenes/SceneNameConfig.h"
#include "framework/config/user/PropertyUserConfig.h"
#include "platform/scene/ViewTypes.h"
#include "profile/player/PTDProfileModel.h"
#include "protocol/client/IPlumtideNetClient.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/PlayerRecords.h"
#include "support/scene/SceneTest.h"
#include "tutorial/FtueSceneSignals.h"
#include "tutorial/FtueService.h"
#include "tutorial/GreetingScript.h"
#include "tutorial/stage/FtueManager.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowView;
using CV::Framework::UserConfig::PropertyBased::Installers::UserConfigInstaller;
using Plumtide::PlatformClient::Messages::Notify::Ftue::FtueClaimRewardNotify;
using Plumtide::PlatformClient::Messages::Sync::Ftue::FtueRewardClaimSync;
using Plumtide::PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus;
using Plumtide::Scenes::FTUE::Components::HandPointerComponent;
using Plumtide::Scenes::FTUE::Components::HighlightGlowComponent;
using Plumtide::Services::FTUE::Domain::FtueSaveData;

namespace Testing {
namespace {

using namespace Plumtide::Services::FTUE;
using Plumtide::Engine::ContainerMode;
using Plumtide::Engine::IPTDSceneLoader;
using Plumtide::Engine::PTDScene;
using Plumtide::PlatformClient::StopFastReconnectSignal;
using testing::ElementsAre;
using testing::IsEmpty;

/// Makes the greeting's view for any stage.
class GreetingFactory final : public Object, public IFtueFactory {
 public:
  DESCRIBE_BASES(GreetingFactory, IFtueFactory)

  explicit GreetingFactory(std::function<Ref<Node>()> show) : _show(std::move(show)) {}

  // These three extras give empty tasks, as the greeting needs neither glow, hand nor letter.
  Task<Ref<HighlightGlowComponent>> CreateOutlineGlowObject(Ref<Node>) override { return {}; }
  Task<Ref<HandPointerComponent>> CreateHandPointer(Ref<Node>) override { return {}; }
  Task<Ref<IWindowView>> CreateNameSelectionLetter(Ref<Node>) override { return {}; }

 private:
  // The type asked for is ignored: whatever the stage, the view is a new greeting.
  Task<Ref<Object>> InstantiateStageView(TypeId, Picker pick) override { return Make(pick); }
  Task<Ref<Object>> InstantiateResultScreenView(Picker pick) override { return Make(pick); }
  Task<Ref<Object>> Make(Picker pick) {
    // Finishes a frame after the request, as a real load would not be immediate either. A test
    // must therefore step frames before it looks for the view or its story.
    co_await NextFrame();
    // `pick` takes from the new node the view that the caller wants.
    co_return pick(*_show());
  }

  std::function<Ref<Node>()> _show;
};

/// Says which scene is the active one.
class NamedScenes final : public Object, public IPTDSceneLoader {
 public:
  DESCRIBE_BASES(NamedScenes, IPTDSceneLoader)

  bool SceneLoading() const override { return false; }
  bool LoadInProgress() const override { return false; }
  std::string CurrentSceneName() const override { return Current; }
  Task<std::shared_ptr<PTDScene>> GetScene(std::string, CancellationToken, bool, Installer, ContainerMode,
                                           Installer) override {
    // Scenes are asked for by signal in these tests, so a direct load is a mistake and fails
    // loudly.
    throw std::logic_error("Not in these tests");
  }
  Task<> FinishLoad(std::shared_ptr<PTDScene>, bool, Callback<bool()>, CancellationToken) override { return {}; }
  Task<> CancelLoad(std::shared_ptr<PTDScene>) override { return {}; }

  // Empty until a test sets it. It decides how the missions begin: with "Clubhouse" they play
  // where the player is, with another name the clubhouse is loaded first.
  std::string Current;
};

/// What a scripted round leaves for its results.
class RoundScore final : public Object {
 public:
  int Coins = 0;
};

/// The game's table, with the greeting as the script of the establishing scene and of the missions.
class GreetingManager final : public FtueManager {
 public:
  DESCRIBE_BASES(GreetingManager, FtueManager)

 private:
  // The base fills the table first and the entries below replace some of its own, so the order
  // matters. Stages that aren't named here keep what the base gave them.
  void FillStageTable() override {
    FtueManager::FillStageTable();
    // The film's scene is not loaded here: its stage stands for one without a script.
    _stageToActionMap[FtueStage::IntroScene] = ClaimWithoutScript();
    _stageToActionMap[FtueStage::EstablishingScene] = InClubhouse(StageScript<GreetingPresenter>());
    _stageToActionMap[FtueStage::Catalog] = InClubhouse(StageScript<GreetingPresenter>(), true);
    // Unlike the catalog, the missions use a clubhouse that is already the active scene, and ask
    // for a load only when it isn't.
    _stageToActionMap[FtueStage::Missions] = InActiveClubhouse(StageScript<GreetingPresenter>(), true);
    // Names the service that goes from the round's container into the container of its results.
    _roundToResultsMap[FtueStage::FirstCoreGame] = CarriedServices<RoundScore>();
    // The stage is ignored, so the results of any round get the same greeting script.
    _resultScreenScript = {this, [this](FtueStage) { return ResultScreenScript<GreetingPresenter>(); }};
  }
};

class TutorialManager : public SceneTest {
 protected:
  // The manager and the service are resolved last, when what they depend on has been bound. The
  // member initializers below have run before this body, so `scenes` and `stories` exist when they
  // are bound here.
  TutorialManager() {
    ViewTypes::Register<GreetingView>();
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    Services->Bind<CV::Framework::Analytics::AnalyticsManager>();
    UserConfigInstaller::InstallBindings(*Services);
    InstallFtueService(*Services);
    BindPlayerRecords<FtueSaveData>(*Services);
    Services->Bind<Plumtide::Engine::SceneNameConfig>();
    Services->BindInstance(scenes);
    Services->BindInstance(Make<GreetingFactory>([this] { return Show(GreetingQml); }));
    Services->Bind<GreetingManager>();
    // The stories belong to the scene's container and not to the project's, so a script finds them
    // only through the scene it plays in.
    clubhouse = &EnterScene([this](Container& scene) { scene.BindInstance(stories); });
    manager = Services->Resolve<IFtueManager>();
    service = Services->Resolve<IFtueService>();
  }

  // The server's success for the claim that is waiting. The frame lets the manager act on it.
  void Answer() {
    static_cast<IMessageSyncSender&>(*Messages).Send(
        FtueRewardClaimSync{.FtueRewardStatus = FtueRewardStatus::Success});
    StepFrames();
  }

  // Writes straight into the saved data, past the service, so it has to come before the start that
  // reads the stage.
  void Store(FtueStage stage) {
    auto& saved = Services->Resolve<FtueSaveConfig>()->Data();
    saved.FtueStage = stage;
  }

  /// The clubhouse that the manager asked for has loaded, with the tutorial's bindings in its scene.
  void LoadTheClubhouse() {
    // Uses the first load that was recorded, and throws if there was none. Running its bindings is
    // what brings the stage's script into the scene; the two frames give the factory time to make
    // the view and the script time to tell its story.
    clubhouseLoads.at(0).ExtraBindings(*clubhouse);
    StepFrames(2);
  }

  /// A player saved at this stage starts the tutorial, in the clubhouse that it loads.
  void StartInTheClubhouseAt(FtueStage stage) {
    Store(stage);
    manager->StartFtueOnCurrentState();
    LoadTheClubhouse();
  }

  // False both when the input is blocked and when the view is gone. Where the difference matters,
  // the tests also ask `player.Sees("door")`.
  bool CanTapTheDoor() const {
    const auto buttons = player.TappableButtons();
    return std::ranges::any_of(buttons, [](const Ref<Node>& button) { return button->Name() == "door"; });
  }

  // Recording begins before the constructor's body, so nothing sent during the setup is missed.
  const std::vector<FtueClaimRewardNotify>& claims = Record<FtueClaimRewardNotify>();
  const std::vector<LoadFTUEClubhouseSignal>& clubhouseLoads = Record<LoadFTUEClubhouseSignal>();
  std::shared_ptr<NamedScenes> scenes = Make<NamedScenes>();
  std::shared_ptr<FakeStories> stories = std::make_shared<FakeStories>();
  // Not owned: it points at the container that `EnterScene` returns by reference.
  Container* clubhouse = nullptr;
  std::shared_ptr<IFtueManager> manager;
  std::shared_ptr<IFtueService> service;
};

TEST_F(TutorialManager, AStageWithoutItsScriptIsClaimedAndTheNextOneLoaded) {
  // Nothing was stored, so the tutorial begins at the intro. That stage has no script here and is
  // claimed at once, without a load.
  manager->StartFtueOnCurrentState();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].FtueStageName, "IntroScene");
  Answer();

  EXPECT_EQ(service->GetCurrentStage(), FtueStage::EstablishingScene);
  ASSERT_EQ(clubhouseLoads.size(), 1u);
  LoadTheClubhouse();
  EXPECT_THAT(stories->Told, ElementsAre("Greeting_1"));
}

TEST_F(TutorialManager, OneReportOfAStageClaimsItOnceWithTheInputBlocked) {
  StartInTheClubhouseAt(FtueStage::EstablishingScene);
  EXPECT_TRUE(CanTapTheDoor());

  // A double tap reports the stage twice: the second report would claim the next stage, unplayed.
  manager->NotifyCurrentStageCompleted();
  manager->NotifyCurrentStageCompleted();
  StepFrames();
  // The view is still there, but while the claim is unanswered the door can't be tapped.
  EXPECT_FALSE(CanTapTheDoor());
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].FtueStageName, "EstablishingScene");

  Answer();
  EXPECT_EQ(service->GetCurrentStage(), FtueStage::FirstCoreGame);
  // The stand-in of the round claims it in turn, and the report of the finished stage is still dropped.
  manager->NotifyCurrentStageCompleted();
  // One claim for the establishing scene and one that the round made for itself. A third would
  // mean that the late report had claimed a stage.
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[1].FtueStageName, "FirstCoreGame");
  EXPECT_FALSE(player.Sees("door")) << "the finished stage's view goes with its script";
}

TEST_F(TutorialManager, AnUnansweredClaimDropsTheConnectionOnceAndKeepsTheInputBlocked) {
  const auto& drops = Record<StopFastReconnectSignal>();
  StartInTheClubhouseAt(FtueStage::EstablishingScene);

  manager->NotifyCurrentStageCompleted();
  // Brackets the two seconds that a claim may wait: nothing is dropped after 1.9, and one drop has
  // been sent after 2.1.
  StepFor(1.9s);
  EXPECT_THAT(drops, IsEmpty());
  StepFor(0.2s);
  EXPECT_EQ(drops.size(), 1u);
  // At 5.1 seconds there is still one drop, so the wait doesn't start over.
  StepFor(3s);
  EXPECT_EQ(drops.size(), 1u);
  EXPECT_FALSE(CanTapTheDoor());
  // Without an answer the stage doesn't advance, which lets the restart below play the same one.
  EXPECT_EQ(service->GetCurrentStage(), FtueStage::EstablishingScene);

  // After the reconnection the stage is played again, and may be reported again.
  manager->StartFtueOnCurrentState();
  EXPECT_EQ(clubhouseLoads.size(), 2u);
  manager->NotifyCurrentStageCompleted();
  // The restart has lifted the guard against double reports, so the same stage is claimed a second
  // time.
  EXPECT_EQ(claims.size(), 2u);
}

TEST_F(TutorialManager, APlayerWhoLogsOutWhileTheClaimWaitsPlaysNoFurtherStage) {
  const auto& drops = Record<StopFastReconnectSignal>();
  StartInTheClubhouseAt(FtueStage::EstablishingScene);
  manager->NotifyCurrentStageCompleted();
  // Clearing ends the running stage, and its view is gone after a frame, although the claim is
  // still open.
  Services->Resolve<GreetingManager>()->Clear();
  StepFrames();
  EXPECT_FALSE(player.Sees("door"));

  // The answer arrives late, and three seconds pass the two-second limit as well. Neither wakes
  // the cleared manager: no load, no drop and no further claim.
  Answer();
  StepFor(3s);
  EXPECT_EQ(clubhouseLoads.size(), 1u);
  EXPECT_THAT(drops, IsEmpty());
  EXPECT_EQ(claims.size(), 1u);
}

TEST_F(TutorialManager, TheMissionsPlayInTheClubhouseThatIsThereWithTheCatalogsContainer) {
  StartInTheClubhouseAt(FtueStage::Catalog);
  // Set before the catalog is reported, because the manager needs the active scene's name when it
  // moves on to the missions.
  scenes->Current = "Clubhouse";

  manager->NotifyCurrentStageCompleted();
  Answer();
  EXPECT_EQ(service->GetCurrentStage(), FtueStage::Missions);
  EXPECT_EQ(clubhouseLoads.size(), 1u) << "no second load";
  StepFrames(2);
  // Told twice, once by the catalog's script and once by the missions', both in the same
  // container.
  EXPECT_THAT(stories->Told, ElementsAre("Greeting_1", "Greeting_1"));
}

TEST_F(TutorialManager, TheMissionsLoadTheClubhouseAfterARestartElsewhere) {
  Store(FtueStage::Missions);
  scenes->Current = "Preloading";
  manager->StartFtueOnCurrentState();
  ASSERT_EQ(clubhouseLoads.size(), 1u);
  // The load has been asked for but its bindings haven't run, so the script can't have begun.
  EXPECT_THAT(stories->Told, IsEmpty());
  LoadTheClubhouse();
  EXPECT_THAT(stories->Told, ElementsAre("Greeting_1"));
}

TEST_F(TutorialManager, TheResultsOfARoundGetItsOwnServicesAndTheirScriptWhileTheRoundsScriptRuns) {
  const auto& resultLoads = Record<LoadFTUEResultSceneSignal>();
  Store(FtueStage::FirstCoreGame);
  const auto round = Make<RoundScore>();
  round->Coins = 250;
  // The clubhouse's container plays the round's scene here, as the source from which the score is
  // carried.
  clubhouse->BindInstance(round);

  manager->LoadResultScreen(FtueStage::FirstCoreGame);
  ASSERT_EQ(resultLoads.size(), 1u);
  const auto results = Make<Container>(clubhouse);
  // These bindings do two things: they bring in the round's own score, as the same object, and
  // start the results' script, whose story is told two frames later.
  resultLoads[0].ExtraBindings(*results);
  EXPECT_EQ(results->Resolve<RoundScore>(), round);
  EXPECT_EQ(results->Resolve<RoundScore>()->Coins, 250);
  StepFrames(2);
  EXPECT_THAT(stories->Told, ElementsAre("Greeting_1"));
  EXPECT_THAT(claims, IsEmpty()) << "the results report the round's stage";
}

TEST_F(TutorialManager, ACompletedTutorialAsksForTheClubhouseOfNormalPlay) {
  const auto& finishes = Record<FinishFtueSignal>();
  // No stage is running yet, and the manager still starts after being cleared.
  Services->Resolve<GreetingManager>()->Clear();
  Store(FtueStage::Completed);
  manager->StartFtueOnCurrentState();
  EXPECT_EQ(finishes.size(), 1u);
  EXPECT_THAT(claims, IsEmpty());
}

}  // namespace
}  // namespace Testing
