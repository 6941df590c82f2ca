/*
 * Drives the game from launch to the clubhouse or the login against a test server, and through the
 * ways a start can fail. Where a start is meant to fail, the server or the content is prepared
 * first and the expected errors are named before the step that raises them. `Arrive` followed by
 * `Quit` leaves an account behind, so a later launch is that of a returning player. The failure
 * tests then answer the dialog by its first button and check which state the game reaches.
 */
#include "accounts/login/WebInfo.h"
#include "engine/connection/ProjectSignals.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/application/AppUpdateUrlResolver.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "platform/assets/AssetSystem.h"
#include "platform/device/Browser.h"
#include "platform/host/Application.h"
#include "protocol/game/PlumtideProtocol.h"
#include "server/core/Account.h"
#include "server/core/Settings.h"
#include "support/journey/Journey.h"

using CV::Framework::Core::PersistenceData::IPersistenceDataService;

namespace Testing {
namespace {

using testing::HasSubstr;

struct StartUp : Journey {
  // Both errors are registered before the server stops, so that none is logged unannounced. The
  // task with index 1 is also the one that fails for an outdated game and for a stalled login;
  // index 0 is the download.
  void StopServer() {
    AllowError("Connection refused");
    ExpectError("Failed to complete loading task with index 1");
    server.Stop();
  }
};

/// Content of which a megabyte and a half is missing.
struct MissingContent final : BundledAssets {
  DESCRIBE_BASES(MissingContent, BundledAssets)

  Task<std::int64_t> GetDownloadSize(std::vector<std::string>) override { return FromResult<std::int64_t>(1'572'864); }
  // A retry is handed the same object as the first attempt, so its status has to be changed before
  // the game asks again.
  std::shared_ptr<const AssetDownload> DownloadDependencies(std::vector<std::string>) override { return Download; }

  // Shared with the test, which steers the download by writing `Status`; the game gets it as
  // const.
  std::shared_ptr<AssetDownload> Download = std::make_shared<AssetDownload>();
};

TEST_F(StartUp, TheFirstRunMakesAGuestAndTheSecondSignsThatGuestInAgain) {
  server.Faults().Delay(Nio::Protocol::C_LOADED, 1s);
  Launch();
  player.WaitFor("splash");
  EXPECT_EQ(player.TextOf("version"), "Version: " + Application::Version());
  // The splash has to outlast its first 400ms, or the state checked next would already be a later
  // one.
  StepFor(400ms);
  EXPECT_EQ(State(), AppState::Splash);
  player.Screenshot("splash");

  player.WaitFor("preloading");
  ASSERT_TRUE(StepUntil([&] { return player.TextOf("preloading/message") == "Opening the doors …"; }));
  player.Screenshot("preloading");
  WaitForState(AppState::Clubhouse);
  EXPECT_TRUE(WasLogged("OnTransitioned: Entry -> Splash via Initialized()"));
  const int guest = UserId();

  Quit();
  Arrive();
  // An equal id shows that the second run used the stored account; a newly made guest would have
  // another.
  EXPECT_EQ(UserId(), guest);
}

TEST_F(StartUp, WithoutAServerANewPlayerIsToldSoAndCanTryAgain) {
  StopServer();
  Launch();
  player.WaitFor("dialog", 60s);
  StepFor(500ms);
  EXPECT_EQ(player.TextOf("dialog/message"), Plumtide::Localize("error_connectionfailed_desc"));
  EXPECT_EQ(player.TextOf("dialog/first"), Plumtide::Localize("btn_retry"));
  player.Screenshot("no-server");

  // The server has to be back before the tap, because the tap is what starts the next attempt.
  server.Start();
  player.Tap("dialog/first");
  WaitForState(AppState::Clubhouse);
  EXPECT_GT(UserId(), 0) << "the retry made the guest";
}

TEST_F(StartUp, WithoutAServerAReturningPlayerIsToldSoAndKeepsTheAccount) {
  Arrive();
  const int guest = UserId();
  Quit();

  // Stopped only after `Quit`, so the failure meets the new launch and not the game that was still
  // running.
  StopServer();
  Launch();
  player.WaitFor("dialog", 60s);
  server.Start();
  player.Tap("dialog/first");
  WaitForState(AppState::Clubhouse);
  EXPECT_EQ(UserId(), guest);
}

TEST_F(StartUp, AGameOlderThanTheServerAsksForAnUpdateAndGoesNoFurther) {
  server->Get<Plumtide::Server::Settings>().MinClientVersion = "999.0";
  const Scope listening;
  std::vector<std::string> opened;
  Browser::Intercept({listening, [&](const std::string& url) { opened.push_back(url); }});
  ExpectError("Failed to complete loading task with index 1");
  Launch();
  player.WaitFor("dialog", 60s);
  StepFor(500ms);
  EXPECT_THAT(player.TextOf("dialog"), HasSubstr("UPDATE REQUIRED"));
  EXPECT_EQ(player.TextOf("dialog/message"), "Plumtide needs an update! To use this app, download the latest version.");
  EXPECT_EQ(player.TextOf("dialog/first"), "UPDATE");
  player.Screenshot("update-required");

  player.TapAt({20, 20});
  StepFor(500ms);
  EXPECT_TRUE(player.Sees("dialog")) << "a tap outside it does not close it";
  player.Tap("dialog/first");
  // `ElementsAre` with one value demands exactly one opened address: the button's tap gives it,
  // and the tap at 20,20 must have added none.
  EXPECT_THAT(opened,
              testing::ElementsAre(CV::Framework::Core::ApplicationInfo::AppUpdateUrlResolver::Resolve().value()));
  // Following the update button must not dismiss the dialog, since the game is still too old.
  player.WaitFor("dialog/first");

  // The login stays where it is, and nothing else is offered in its place.
  StepFor(2min);
  EXPECT_EQ(State(), AppState::Preloading);
  EXPECT_EQ(player.TextOf("dialog/first"), "UPDATE");
}

// The server cuts a socket on which nobody signs in, so the login stalls after the server has taken the sign-in: only
// the game's own limit ends that wait.
TEST_F(StartUp, ALoginThatNeverComesToRestIsGivenUpAndCanBeTriedAgain) {
  Arrive();
  Quit();
  // The retry at the end needs its own S_LOGIN_OK, and nothing here lifts the fault in between, so
  // the test relies on the drop not swallowing that second reply.
  server.Faults().Drop(Nio::Protocol::S_LOGIN_OK);
  ExpectError("The login did not come to rest within 90s: it stayed in SignInGameServer");
  ExpectError("Failed to complete loading task with index 1");
  Launch();
  WaitForState(AppState::Preloading);
  // Brackets the limit of 90s: no dialog may show after 80s, and one must come within the next
  // 20s, so by about 100s.
  StepFor(80s);
  EXPECT_FALSE(player.Sees("dialog"));
  player.WaitFor("dialog", 20s);
  player.Tap("dialog/first");
  WaitForState(AppState::Clubhouse);
}

// The game starts again by the splash, which has no windows, and signs in meanwhile: the refusal is told on the next
// screens until the player has read it, and its button leaves the player at the login.
TEST_F(StartUp, ASignInThatTheServerRefusesDuringTheSplashIsToldOnTheNextScreen) {
  Arrive();
  // The server no longer knows this device.
  server->Change(UserId(), [](Plumtide::Server::Account& account) { account.Secrets.DeviceKeys.clear(); });
  Send<Plumtide::Scenes::Project::Signals::ReconnectSignal>();
  // No time is stepped after the signal, so the change to the splash has to happen within `Send`
  // itself.
  ASSERT_EQ(State(), AppState::Splash);
  player.WaitFor("dialog", 60s);
  // The game goes on to the login, and the dialog with it.
  WaitForState(AppState::Login, 40s);
  StepFor(1s);
  EXPECT_EQ(player.TextOf("dialog/message"), Plumtide::Localize("error_accessdenied_desc"));
  EXPECT_EQ(player.TextOf("dialog/first"), Plumtide::Localize("btn_login"));
  player.Screenshot("startup-refused");
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");
  player.WaitFor("loginMain");
  // Two more seconds show that the game stays at the login instead of moving on by itself once the
  // dialog has gone.
  StepFor(2s);
  EXPECT_EQ(State(), AppState::Login);
  player.Screenshot("startup-refused-login");
}

TEST_F(StartUp, NoSecretOfTheSignInIsReadableInALogOrOnTheDevice) {
  Arrive();
  // Read while the game still runs, as the service comes from it; the copy outlives `Quit` and
  // serves the search at the end.
  const auto record = Get<IPersistenceDataService>().TryLoad<CV::Framework::Login::Domain::WebInfo>().value();
  Quit();
  // The second run signs in with the stored account, so the search covers the use of the secrets
  // as well as their first saving.
  Arrive();
  Quit();

  for (const std::string& secret : {record.Password, record.AccessToken}) ExpectUnreadable(secret);
}

TEST_F(StartUp, ARestartGoesThroughTheSplashWhichNowKnowsTheServersVersion) {
  Arrive();
  Send<Plumtide::Scenes::Project::Signals::ReconnectSignal>();
  EXPECT_EQ(State(), AppState::Splash);
  player.WaitFor("splash");
  // The first launch showed the game's version alone, by an exact match; the server's part can
  // appear only after a connection has told it.
  EXPECT_THAT(player.TextOf("version"), HasSubstr(" Server: "));

  WaitForState(AppState::Clubhouse);
  WaitUntilOnline();
}

TEST_F(StartUp, ADownloadIsAskedForAndAFailedOneCanBeTriedAgain) {
  const auto content = Make<MissingContent>();
  Launch([&](Container& project) { project.BindInstance(content); });
  player.WaitFor("dialog");
  // The size is 1.5 × 1,048,576 bytes, and the text must say 1 MB: the fraction is dropped, not
  // rounded up to 2.
  EXPECT_THAT(player.TextOf("dialog/message"), HasSubstr("download 1 MB"));
  StepFor(500ms);
  player.Screenshot("download-consent");
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");

  ExpectError("Asset downloading didn't succeed with no exception and status Failed");
  ExpectError("Failed to complete loading task with index 0: DownloadFile: { _id: default, _loadToMemory: True }");
  content->Download->Status = OperationStatus::Failed;
  player.Tap("dialog/first");
  WaitForState(AppState::Splash);

  // Set while the splash is up, before the game asks for the download again; otherwise the retry
  // would find the same object still marked as failed.
  content->Download->Status = OperationStatus::Succeeded;
  WaitForState(AppState::Preloading);
  // Consent is asked for a second time, because `GetDownloadSize` still reports the same missing
  // bytes.
  player.Tap("dialog/first");
  WaitForState(AppState::Clubhouse);
}

}  // namespace
}  // namespace Testing
