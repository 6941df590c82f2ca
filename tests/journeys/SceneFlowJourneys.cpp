// The application's states against the real loader and server. The scenes are empty, so the tests send the requests
// that their screens would.

#include "accounts/signals/SignedInSignal.h"
#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "engine/connection/ProjectSignals.h"
#include "framework/core/messages/MessageBus.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/LobbySignals.h"
#include "game/lobby/messages/LobbyNotifies.h"
#include "game/results/ResultsSignals.h"
#include "game/round/RoundSignals.h"
#include "protocol/game/PlumtideProtocol.h"
#include "server/core/Sockets.h"
#include "support/FakeFtue.h"
#include "support/journey/Journey.h"
#include "support/journey/PlayedScenes.h"
#include "tutorial/FtueSceneSignals.h"

using Plumtide::PlatformClient::Messages::Notify::Lobby::CardPackBoughtNotify;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::FTUE;
using namespace Plumtide::Services::Lobby;
using Scenes::Clubhouse::Signals::EnterToLobbySignal;
using Scenes::Game::Signals::EnterToClubhouseSignal;
using Scenes::Project::Signals::ReconnectSignal;
using testing::ElementsAre;

/// The game's loader, with an empty scene for each that comes after the clubhouse.
struct EmptyScenes final : PlayedScenes {
  DESCRIBE_BASES(EmptyScenes, PlayedScenes)
  EmptyScenes() : PlayedScenes({"Splash", "Preloading", "Clubhouse"}) {}
};

// Tests drive the states with signals alone and judge by three things: the state reached, the
// scene the loader shows, and the answers gathered in reports. Those answers build up over the
// whole test, including the ones to requests that the helpers below send.
struct SceneFlow : Journey {
  static void BindStandIns(Container& project) { project.Bind<EmptyScenes>(); }

  static EmptyScenes& Loader() { return Get<EmptyScenes>(); }
  static ILobbyService& Lobby() { return Get<ILobbyService>(); }

  // Hooks an answer callback to the signal before sending it. An answer adds one entry to reports,
  // and a request that is not answered adds none, so the length of reports matters to the tests as
  // much as its values.
  template <class TSignal>
  void Request(TSignal signal = {}) {
    signal.Finished = {&scope, [this](bool succeeded) { reports.push_back(succeeded); }};
    Send(signal);
  }

  // Waits for the state first, because the scene and the loader are only worth checking once it is
  // reached. When the state already holds, this also checks that no load was left running.
  void ExpectArrival(AppState state, std::string_view scene) {
    WaitForState(state, 40s);
    EXPECT_EQ(Loader().Shown, scene);
    EXPECT_FALSE(Loader().LoadInProgress());
  }

  // Sends its request through Request, so a lobby that is entered leaves a true in reports before
  // the test's own requests.
  void GoToLobby() {
    Arrive(BindStandIns);
    Request<EnterToLobbySignal>();
    ExpectArrival(AppState::Lobby, "Lobby");
  }

  void GoToRound() {
    GoToLobby();
    // The lobby is told of a bought pack, one card for mode 1, before matchmaking is entered.
    Get<IMessageNotifySender>().Send(CardPackBoughtNotify{.GameModeId = 1, .CardPackId = 1, .CardAmount = 1});
    Lobby().EnterMatchmaking();
    ExpectArrival(AppState::Game, "Game");
  }

  /// The long frame lets the monitor see the drop before the client has reconnected.
  void DropConnection() {
    server->Get<Server::Sockets>().CutAll();
    StepFrames(1, 500ms);
    // A failed assertion here ends only this helper, and the calling test runs on.
    ASSERT_TRUE(*Get<Services::Connection::IConnectionMonitorService>().IsLostConnection());
  }

  // Request ties its answer callbacks to this object.
  Object scope;
  std::vector<bool> reports;
};

TEST_F(SceneFlow, ARoundLeadsToItsResultsAndFromThereToTheLobbyAndHome) {
  GoToRound();
  // The empty round scene has no end overlay, so the test sends the signal that would follow it.
  Send<Scenes::Game::Signals::RoundEndAnimationEnded>();
  ExpectArrival(AppState::ResultScreen, "Results");
  Request<EnterToLobbySignal>();
  ExpectArrival(AppState::Lobby, "Lobby");
  Request<Scenes::Lobby::Signals::LeaveLobbyClicked>();
  ExpectArrival(AppState::Clubhouse, "Clubhouse");
  // Three requests were sent, counting the one in GoToLobby, but two answers are expected: not
  // every request is answered on success.
  EXPECT_THAT(reports, ElementsAre(true, true));
}

// The player left for home, and the round's end overlay ends while the clubhouse loads: the way home goes on.
TEST_F(SceneFlow, ARoundLeftForHomeShowsNoResultsWhenItsEndComesOnTheWay) {
  GoToRound();
  Request<EnterToClubhouseSignal>();
  // Makes sure that the way home is still loading, or the signal below would not test the overlap.
  ASSERT_TRUE(Loader().LoadInProgress());
  Send<Scenes::Game::Signals::RoundEndAnimationEnded>();
  ExpectArrival(AppState::Clubhouse, "Clubhouse");
  EXPECT_THAT(reports, ElementsAre(true));
}

TEST_F(SceneFlow, ALobbyThatTakesTooLongIsGivenUp) {
  Arrive(BindStandIns);
  ExpectError("was not loaded. Exception: The operation was canceled.");
  ExpectError("The lobby was not entered: the server did not answer");
  server.Faults().Drop(Nio::PlumtideProtocol::C_ENTER_LOBBY);
  Request<EnterToLobbySignal>();
  // Sent while the first request still waits for the server. It gets no answer of its own, so
  // reports ends with a single false.
  Request<EnterToLobbySignal>();
  StepFor(7s);

  EXPECT_THAT(reports, ElementsAre(false));
  ExpectArrival(AppState::Clubhouse, "Clubhouse");
  EXPECT_FALSE(player.Sees("sceneCover"));
}

TEST_F(SceneFlow, ALostConnectionCancelsARequestAndRefusesTheNext) {
  Arrive(BindStandIns);
  ExpectError("was not loaded");
  server.Faults().Drop(Nio::PlumtideProtocol::C_ENTER_LOBBY);
  Request<EnterToLobbySignal>();
  // Gives the request time to be under way, so that the drop cancels a load and not a request that
  // has yet to start.
  StepFor(1s);
  DropConnection();
  StepFrames(10);
  EXPECT_FALSE(Loader().LoadInProgress());
  EXPECT_FALSE(player.Sees("errorToast")) << "the connection's own signs speak";

  // Clears whatever the cancelled request answered, so that the check below sees the next one
  // alone.
  reports.clear();
  Request<EnterToLobbySignal>();
  // No frame is stepped after the request, so the refusal has to come while the signal is being
  // sent.
  EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(SceneFlow, AFriendsServicesLastOnlyForTheVisit) {
  Arrive(BindStandIns);
  Request<Scenes::Clubhouse::Signals::VisitFriendClubhouseSignal>();
  ExpectArrival(AppState::FriendClubhouse, "Clubhouse");
  EXPECT_TRUE(Get<Services::Clubhouse::IClubHouseService>().IsFriendClubhouse());

  Request<EnterToClubhouseSignal>();
  ExpectArrival(AppState::Clubhouse, "Clubhouse");
  EXPECT_FALSE(Get<Services::Clubhouse::IClubHouseService>().IsFriendClubhouse());
  // Neither the visit nor the way home answers through Finished, even though both succeed.
  EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(SceneFlow, TheRoundIsPreparedThreeSecondsAheadUnlessMatchmakingIsLeft) {
  GoToLobby();
  // With 5 seconds to go and 3 kept for loading, the load is due after 2. It must not run at 1.9
  // seconds and must run at 2.1.
  Lobby().GameAboutToStart.Raise(5);
  StepFor(1900ms);
  EXPECT_FALSE(Loader().LoadInProgress());
  StepFor(200ms);
  EXPECT_TRUE(Loader().LoadInProgress());
  Lobby().LeaveMatchmaking();
  StepFor(200ms);
  EXPECT_FALSE(Loader().LoadInProgress());

  Lobby().GameAboutToStart.Raise(5);
  // Matchmaking is left before the load is due. The 3 seconds that follow pass the 2-second mark,
  // so a countdown still alive would have started its load by then.
  Lobby().LeaveMatchmaking();
  StepFor(3s);
  ExpectArrival(AppState::Lobby, "Lobby");
}

TEST_F(SceneFlow, ARestartIsNotHeldUpByAPreparedRound) {
  GoToLobby();
  // With 3 seconds left the preparation is due at once, and the few frames let it begin before the
  // restart.
  Lobby().GameAboutToStart.Raise(3);
  StepFrames(5);
  Send<ReconnectSignal>();
  ExpectArrival(AppState::Clubhouse, "Clubhouse");
}

TEST_F(SceneFlow, ARoundSurvivesADropAndARestartOfTheGame) {
  GoToRound();
  DropConnection();
  WaitUntilOnline();
  StepFor(2s);
  EXPECT_EQ(State(), AppState::Game);

  // Three interruptions are tried on the same round: a dropped connection, a restart within the
  // running game, and a full quit and launch.
  Send<ReconnectSignal>();
  ExpectArrival(AppState::Game, "Game");

  Quit();
  Launch(BindStandIns);
  ExpectArrival(AppState::Game, "Game");
}

TEST_F(SceneFlow, ARoundThatIsNotRestoredIsLeftForTheClubhouse) {
  GoToRound();
  server.Faults().Drop(Nio::PlumtideProtocol::S_UNFINISHED_GAME);
  DropConnection();
  ExpectArrival(AppState::Clubhouse, "Clubhouse");
}

TEST_F(SceneFlow, TheWaitForARestoreEndsWithItsState) {
  GoToRound();
  server.Faults().Drop(Nio::PlumtideProtocol::S_UNFINISHED_GAME);
  DropConnection();
  // Restarts the game while the round still waits to be restored, so that the wait loses its state
  // before it can run out.
  Send<ReconnectSignal>();
  WaitForState(AppState::Clubhouse, 40s);
  const Ref<Scene> clubhouse = Scene::Active();
  StepFor(3s);
  // Compares the scene itself, not its name: a late end of the old wait could load the clubhouse
  // again, which state and name would not reveal.
  EXPECT_EQ(Scene::Active(), clubhouse);
}

TEST_F(SceneFlow, AnUnfinishedRoundThatNeverComesMakesTheGameStartOver) {
  GoToRound();
  Quit();
  ExpectError("has not come");
  server.Faults().Drop(Nio::Protocol::C_JOIN);
  Launch(BindStandIns);
  ExpectArrival(AppState::Game, "Game");
  // The round is reached in the end, so only the log shows that the first attempt was given up.
  EXPECT_TRUE(WasLogged("Preloading -> Reconnect"));
}

TEST_F(SceneFlow, ADropWhileTheHubLoadsAfterPreloadingStartsTheGameOverOnce) {
  for (const char* text : {"Socket error", "Connection refused"}) AllowError(text);
  ExpectError("Scene Clubhouse was not loaded. Exception: The operation was canceled.");
  Launch();
  // The monitor has seen the connection, which goes before the hub can say that it is ready.
  const auto& monitor = Get<Services::Connection::IConnectionMonitorService>();
  // Both conditions are needed: the clubhouse scene has finished loading and the connection has
  // been seen, yet the hub has not reported itself ready.
  ASSERT_TRUE(StepUntil([&] { return *monitor.IsConnectedAndLoggedIn() && WasLogged("Finish load Clubhouse"); }));
  server.Stop();
  ASSERT_TRUE(StepUntil([] { return WasLogged("Reconnect -> Splash"); }));
  // Guards the premise: had the hub become ready before the server stopped, this would be a
  // different case.
  ASSERT_FALSE(WasLogged("ClubhouseLoadedSignal"));
  server.Start();
  WaitForState(AppState::Clubhouse, 40s);
  EXPECT_EQ(CountLogged("Preloading -> Reconnect"), 1);
}

TEST_F(SceneFlow, ALogOutLeadsToTheLoginEvenIfItsSceneFailsOnce) {
  Arrive(BindStandIns);
  ExpectError("Scene unknown was not loaded. Exception: There is no scene Missing");
  Loader().Broken = "Login";
  Send<Scenes::Project::Signals::LogoutSignal>();
  ASSERT_TRUE(StepUntil([] { return WasLogged("Preloading -> Reconnect"); }));
  // Mended only after the first failure has led to a reconnect, so that the next attempt finds the
  // login scene.
  Loader().Broken.clear();
  ExpectArrival(AppState::Login, "Login");

  Send<Scenes::Login::SignedInSignal>();
  ExpectArrival(AppState::Preloading, "Preloading");
}

TEST_F(SceneFlow, TheTutorialGetsItsScenesWithItsOwnBindings) {
  Arrive();
  Quit();
  const auto tutorial = std::make_shared<FakeFtue>();
  tutorial->Stage = FtueStage::IntroScene;
  // The test keeps its own pointer to the tutorial that it binds, and the stage is set before the
  // launch reads it.
  Launch([&](Container& project) {
    BindStandIns(project);
    project.BindInstance(tutorial);
  });
  WaitForState(AppState::FTUE);

  Request<LoadIntroCinematicSignal>();
  StepFor(6s);
  Request<LoadFTUEClubhouseSignal>();
  // The one answer is the refusal of the clubhouse, asked for while the intro is pending. The
  // intro's own request has not been answered yet.
  EXPECT_THAT(reports, ElementsAre(false));
  Send<IntroCinematicLoadedSignal>();
  StepFor(1s);
  ExpectArrival(AppState::FTUE, "IntroCinematic");

  ExpectError("Cant load sceneGame");
  const auto bindScript = [](Container& scene) { scene.BindInstance(std::make_shared<std::string>("script")); };
  Send(LoadFTUEGameSceneSignal{.ExtraBindings = {&scope, bindScript}});
  // Follows the first request with no frame between them, so it finds that load under way and
  // brings the expected error.
  Send<LoadFTUEGameSceneSignal>();
  StepFor(1s);
  // The string can be resolved only if the extra bindings of the first request reached the
  // container.
  EXPECT_EQ(Get<std::string>(), "script");

  Send<FinishFtueSignal>();
  ExpectArrival(AppState::Clubhouse, "Clubhouse");
}

/// A game that is closed while a scene is on its way, with the frames that it had after the request.
struct ClosedMidLoad : Journey, testing::WithParamInterface<int> {};

// An error in the log would fail the test; the next start must find the game as it was.
TEST_P(ClosedMidLoad, EndsTheLoadWithoutAnErrorEitherAtTheStartOrOnTheWayToTheLobby) {
  Launch();
  WaitForState(AppState::Preloading);
  // With 0 the game is closed without another frame after the state is reached; larger counts
  // close it further along. The same count is used again below on the way to the lobby.
  StepFrames(GetParam());
  Quit();

  Arrive();
  const int guest = UserId();
  player.Tap("clubhouseHud/play");
  StepFrames(GetParam());
  Quit();

  Arrive();
  // The same user id shows that closing the game mid-load did not cost the guest their account.
  EXPECT_EQ(UserId(), guest);
  EXPECT_EQ(State(), AppState::Clubhouse);
}

INSTANTIATE_TEST_SUITE_P(Journeys, ClosedMidLoad, testing::Values(0, 1, 3, 8, 20));

}  // namespace
}  // namespace Testing
