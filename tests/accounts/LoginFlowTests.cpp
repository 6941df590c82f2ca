/*
 * Tests the present login flow end to end against the local server: guest, account, Facebook and
 * Apple sign-ins, stored credentials, and lost connections. A test gives the manager a command,
 * waits for a state with Reach, and then checks the user id, the stored records and what
 * DeviceTest recorded. Two kinds of record matter throughout: the sign-in data, which signing out
 * deletes, and the guest credentials, which survive it. Faults are made by dropping a chosen
 * protocol message or cutting the sockets. The version comparison at the end needs no client.
 */
#include "accounts/Device.h"
#include "accounts/login/RequiredUpdate.h"
#include "accounts/providers/StoredCredentials.h"
#include "accounts/users/SsoInfoService.h"
#include "accounts/users/UsersSignals.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "net/codec/Protocol.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "server/core/Sockets.h"
#include "support/LogWatch.h"

using CV::Framework::Core::PersistenceData::IPersistenceDataService;

namespace Testing {
namespace {

using namespace CV;
using namespace CV::Framework;
using namespace Nio::Protocol;
using enum LoginState;
using Plumtide::Server::Sockets;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct LoginFlow : DeviceTest {
  // Expects a signed-in client. Waiting until the idle state is left matters, because a following
  // Reach for that same state would otherwise be met by the old connection.
  void CutSocket() {
    server->Get<Sockets>().CutAll();
    ASSERT_TRUE(StepUntil([&] { return State() != SignedInGameServerIdle; }));
  }

  Users::SsoConnectionInfo Links() {
    // The lookup completes only as frames are stepped, so it cannot simply be waited on.
    const auto lookUp = Get<Users::ISsoInfoService>().GetSsoConnectionInfo();
    EXPECT_TRUE(StepUntil([&] { return lookUp.IsCompleted(); }));
    return lookUp.Result().value();
  }
};

TEST_F(LoginFlow, AFirstRunMakesAGuestAndASecondSignsInAgain) {
  SignInAsGuest();
  const int guest = UserId();
  EXPECT_EQ(*Manager().IsGuest(), true);

  Launch();
  EXPECT_TRUE(Manager().IsCached());
  Manager().Connect();
  Reach(LoginWeb);
  // Connecting again during a running attempt must not restart it: the list below shows each state
  // once. It has no WaitForSignInWeb because the stored sign-in was found.
  Manager().Connect();
  Reach(SignedInGameServerIdle);
  EXPECT_EQ(UserId(), guest);
  EXPECT_THAT(visited, ElementsAre(Initialize, FetchRemoteConfig, WebLogin, CheckForStoredLoginCredentials, LoginWeb,
                                   GetRoomData, QueryPlatformConfig, QuerySuggestedRoom, ConnectToGameServer,
                                   QueryParams, SignInGameServer, SignedInGameServerIdle));

  SignOut();
  EXPECT_FALSE(Get<ISignInDataProvider>().TryLoad());
  // The sign-in data is gone, but the guest credentials remain, so this returns to the same user
  // and makes no new one.
  Manager().CreateGuestUser("");
  Reach(SignedInGameServerIdle);
  EXPECT_EQ(UserId(), guest);
}

TEST_F(LoginFlow, AnAccountIsCreatedLeftAndSignedInToWithNoSecretInTheClear) {
  SignInAsGuest();
  // Taken before signing out and registering, so that the guest's password and token can be
  // searched for at the end.
  const WebInfo guest = GuestCredentials::Load().value();
  SignOut();
  Manager().RegisterCorvaneUser("Marina", "marina@sea.org", "seashell-9", true);
  Reach(SignedInGameServerIdle);
  const WebInfo account = Get<ISignInDataProvider>().TryLoad().value();
  EXPECT_EQ(*Manager().IsGuest(), false);
  SignOut();

  AllowError("3103");
  Manager().LoginCvUser("Marina", "mistyped-9");
  // Waits for the error and not for a state, since the flow already stood in WaitForSignInWeb
  // before the attempt and Reach could return too early.
  ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
  EXPECT_THAT(errors[0], testing::StartsWith("3103: "));
  Manager().LoginCvUser("marina@sea.org", "seashell-9");
  Reach(SignedInGameServerIdle);
  EXPECT_EQ(UserId(), account.UserId);

  // Looks for the exact text of each secret, the mistyped password included, in the log and in
  // every regular file below the data folder. The account is signed in at this point, so its
  // record is on disk during the search.
  for (const std::string& secret : {std::string("seashell-9"), std::string("mistyped-9"), account.Password,
                                    account.AccessToken, guest.Password, guest.AccessToken}) {
    EXPECT_FALSE(WasLogged(secret)) << secret;
    for (const auto& file : std::filesystem::recursive_directory_iterator(data / ""))
      if (file.is_regular_file()) EXPECT_THAT(Files::Read(file), Not(HasSubstr(secret))) << file;
  }
}

TEST_F(LoginFlow, ARegisteredGuestKeepsTheAccountAndLosesTheGuestRecord) {
  SignInAsGuest();
  const int guest = UserId();
  Manager().RegisterGuest("guest@sea.org", "seashell-9", true);
  // The user is signed in before and after the registration, so the guest flag, not the state,
  // tells when it is done.
  ASSERT_TRUE(StepUntil([&] { return *Manager().IsGuest() == false; }));
  EXPECT_FALSE(GuestCredentials::Exist());

  Launch();
  Manager().Connect();
  Reach(SignedInGameServerIdle);
  EXPECT_EQ(UserId(), guest);
}

TEST_F(LoginFlow, ARejectedRecordIsDeletedAndAPlainGuestRecordIsStillRead) {
  SignInAsGuest();
  WebInfo record = GuestCredentials::Load().value();
  // Order matters: the guest record is written as plain JSON while the password is still right,
  // and only then is the sign-in record saved with a stale one. On the next launch Connect is
  // refused with the stale record and falls back to WaitForSignInWeb, after which the guest record
  // signs in the same user.
  Preferences::SetString("GuestAccountCredentials", ToJson(record).Dump());
  record.Password = "stale";
  Get<IPersistenceDataService>().Save(record);

  ExpectError("Incorrect login information. Signing out...");
  AllowError("3103");
  Launch();
  SignInAsGuest();
  EXPECT_EQ(UserId(), record.UserId);
}

TEST_F(LoginFlow, AnUnreadableGuestRecordFailsTheAttemptAndStays) {
  Preferences::SetString("GuestAccountCredentials", "{broken");
  ExpectError("not JSON");
  Manager().Connect();
  Reach(WaitForSignInWeb);
  Manager().CreateGuestUser("");
  // The failure comes within the call, with no frame stepped. The broken record is kept and not
  // replaced by a new guest.
  EXPECT_THAT(errors, ElementsAre(HasSubstr("not JSON")));
  EXPECT_TRUE(GuestCredentials::Exist());
}

TEST_F(LoginFlow, OnlyTheLatestAttemptReports) {
  Manager().Connect();
  Reach(WaitForSignInWeb);
  AllowError("3103");
  // No frame passes between the two commands, so the second overtakes the first. The refusal of
  // the first may still be logged, but must not reach errors.
  Manager().LoginCvUser("Nobody", "nothing");
  Manager().CreateGuestUser("");
  Reach(SignedInGameServerIdle);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LoginFlow, ADroppedSocketReconnectsFastAndUnderTheNewName) {
  SignInAsGuest();
  Get<ISignalSender>().Send(Users::Rest::Requests::UserRenameRequestSignal{.Username = "Pearl"});
  ASSERT_TRUE(StepUntil([&] { return Manager().Username() == "Pearl"; }));
  // The new name must also be written to the guest credentials, not just shown by the manager.
  EXPECT_EQ(GuestCredentials::Load().value().Username, "Pearl");

  // Leaves only the reconnect in the list. Compared with a full sign-in, it skips the web login,
  // the room queries and QueryParams, and goes straight to the game server.
  visited.clear();
  CutSocket();
  Reach(SignedInGameServerIdle);
  EXPECT_THAT(visited, ElementsAre(Disconnected, StartFastReconnect, FastReconnect, ConnectToGameServer,
                                   SignInGameServer, SignedInGameServerIdle));
}

TEST_F(LoginFlow, ADropBeforeTheServersFirstWordFailsTheAttempt) {
  SignInAsGuest();
  // Set before the cut, so that the reconnect opens a socket and then waits in ConnectToGameServer
  // for a message that does not come.
  server.Faults().Drop(S_QUERY_LOGIN);
  CutSocket();
  StepFor(1s);
  ASSERT_EQ(State(), ConnectToGameServer);

  // CutSocket would not help here: its wait is already met when the state is not idle. Of the two
  // cuts, only one is reported as a loss, as the first leads to a reconnect attempt.
  server->Get<Sockets>().CutAll();
  Reach(ConnectToGameServerFailed);
  EXPECT_EQ(losses.size(), 1);
  Manager().Connect();
  Reach(SignedInGameServerIdle);
}

TEST_F(LoginFlow, SigningOutEndsAlsoIfTheSocketDrops) {
  SignInAsGuest();
  // Without this message the sign-out hangs in SignOutGameServer. Cutting the socket then has to
  // complete it, not start a reconnect, and the stored sign-in must be gone.
  server.Faults().Drop(C_LOGOUT);
  Manager().SignOut();
  StepFor(1s);
  ASSERT_EQ(State(), SignOutGameServer);

  server->Get<Sockets>().CutAll();
  Reach(WaitForSignInWeb);
  EXPECT_FALSE(Get<ISignInDataProvider>().TryLoad());
}

TEST_F(LoginFlow, WithoutAServerItFailsAndRecoversOnceThatIsUp) {
  SignInAsGuest();
  Launch();
  server.Stop();
  Manager().Connect();
  Reach(ConnectToGameServerFailed);
  EXPECT_EQ(losses.at(0).LoginFailedReason.value().Code, 1011);

  // The addresses were read once, in the DeviceTest constructor, so the restarted server has to
  // answer at the same ones. The client recovers with a new Connect and no relaunch.
  server.Start();
  Manager().Connect();
  Reach(SignedInGameServerIdle);
}

TEST_F(LoginFlow, FacebookIsLinkedToTheAccountAndSignsInToIt) {
  SignInAsGuest();
  const int guest = UserId();
  EXPECT_FALSE(Links().AnySsoConnected);

  // For a signed-in user this links Facebook to the account. It ends in FacebookConnectedIdle,
  // from which Connect is needed to return to the game server. After a sign-out the same call
  // signs in instead, to the same user id.
  Manager().FbLogin();
  player.WaitFor("consent");
  player.Screenshot("login-consent");
  player.Tap("consent/allow");
  Reach(FacebookConnectedIdle);
  EXPECT_FALSE(GuestCredentials::Exist());
  Manager().Connect();
  Reach(SignedInGameServerIdle);
  EXPECT_TRUE(Links().FacebookConnected);

  SignOut();
  Manager().FbLogin();
  player.Tap("consent/allow");
  Reach(SignedInGameServerIdle);
  EXPECT_EQ(UserId(), guest);
}

TEST_F(LoginFlow, ACancelledLinkIsSilentAndLeavesNothingBehind) {
  SignInAsGuest();
  Manager().FbLogin();
  player.Tap("consent/cancel");
  // Gives a late error a few frames to appear before the list is checked. The sign-out afterwards
  // throws if the cancelled link has left the flow stuck.
  StepFrames(5);
  EXPECT_THAT(errors, IsEmpty());
  SignOut();
}

TEST_F(LoginFlow, AppleAsksOnceAndThenSignsInSilently) {
  Manager().Connect();
  Reach(WaitForSignInWeb);
  // Cancelling is written to the log as an error but is not reported to the user through errors.
  ExpectError("Apple Sign In failed");
  Manager().AppleLogin();
  player.Tap("consent/cancel");
  StepFrames(5);
  EXPECT_THAT(errors, IsEmpty());

  Manager().AppleLogin();
  player.Tap("consent/allow");
  Reach(SignedInGameServerIdle);
  const int user = UserId();
  SignOut();
  // Nobody taps the consent this time, so Reach would throw if the dialog were shown again.
  Manager().AppleLogin();
  Reach(SignedInGameServerIdle);
  EXPECT_EQ(UserId(), user);
  EXPECT_TRUE(Links().AppleConnected);
}

// Fields compare as numbers: 1.9.5 is below 1.10 because 9 < 10, although as text it would sort
// after. An absent field ranks below 0, so 1.2 does not meet 1.2.0, while 1.2.0 meets 1.2. A
// minimum that cannot be parsed, such as 7, logs an error and lets the client pass.
TEST(MinClientVersion, ComparesFieldByField) {
  EXPECT_FALSE(MeetsRequiredMinClientVersion("1.9.5", "1.10"));
  EXPECT_FALSE(MeetsRequiredMinClientVersion("1.2", "1.2.0"));
  EXPECT_TRUE(MeetsRequiredMinClientVersion("1.2.0", "1.2"));
  EXPECT_TRUE(MeetsRequiredMinClientVersion("1.2.0", ""));
  ExpectError("Can't parse versions: version: '1.2.0' minVersion: '7'");
  EXPECT_TRUE(MeetsRequiredMinClientVersion("1.2.0", "7"));
}

}  // namespace
}  // namespace Testing
