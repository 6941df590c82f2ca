/*
 * Breaks the link between the running game and its server by stopping, moving or cutting it, and
 * checks what the player is told and how the game gets back online. Monitor() gives the client's
 * view of the link and Sockets() the server's, so a recovery can be checked from either end. Each
 * test calls Arrive() itself, which lets the last one register its listener beforehand. Errors
 * that a stopped server brings about are allowed before it is stopped.
 */
#include "app/connection/IConnectionMonitorService.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/application/SessionInfo.h"
#include "net/codec/ValueMsg.h"
#include "net/connection/NioClient.h"
#include "platform/host/Application.h"
#include "protocol/client/IPlumtideNetClient.h"
#include "protocol/game/PlumtideProtocol.h"
#include "server/core/Sockets.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide;
using CV::Framework::Core::ApplicationInfo::ISessionInfo;
using Services::Connection::IConnectionMonitorService;

struct Connection : Journey {
  static const IConnectionMonitorService& Monitor() { return Get<IConnectionMonitorService>(); }
  Server::Sockets& Sockets() { return server->Get<Server::Sockets>(); }
};

TEST_F(Connection, ADropThatLastsShowsTheIndicatorUntilThePlayerIsSignedInAgain) {
  Arrive();
  EXPECT_FALSE(player.Sees("badConnection"));

  AllowError("Socket error");
  server.Stop();
  ASSERT_TRUE(StepUntil([] { return *Monitor().IsLostConnection(); }));
  EXPECT_FALSE(*Monitor().IsConnectedAndLoggedIn());
  player.WaitFor("badConnection");
  // The indicator comes up at 3 seconds without a ping, and its text has changed by 10.
  EXPECT_EQ(*Monitor().SecondsSinceLastPing(), 3);
  EXPECT_EQ(player.TextOf("badConnection"), "Weak connection …");
  player.Screenshot("weak-connection");

  ASSERT_TRUE(StepUntil([] { return *Monitor().SecondsSinceLastPing() == 10; }));
  EXPECT_EQ(player.TextOf("badConnection"), "Reconnecting …");
  player.Screenshot("reconnecting");

  server.Start();
  WaitUntilOnline();
  player.WaitUntilGone("badConnection", 1s);
  // The one splash is that of the launch: the game came back without starting over.
  EXPECT_EQ(CountLogged("-> Splash"), 1);
}

TEST_F(Connection, AServerThatComesBackOnAnotherSocketIsFoundAgainThroughTheWebApi) {
  Arrive();
  // Kept to prove that the server really moved; on the same port the client could simply
  // reconnect.
  const int old = server->SocketPort();
  AllowError("Socket error");
  server.Stop();
  ASSERT_TRUE(StepUntil([] { return *Monitor().IsLostConnection(); }));
  server.StartOnAnotherSocket();
  ASSERT_NE(server->SocketPort(), old);

  // The old socket's tries run out, which the net client logs as its errors; trying again asks the web API where the
  // game server is now.
  ExpectError("Disc");
  ExpectError("_wasConnected");
  player.WaitFor("dialog", 60s);
  EXPECT_EQ(player.TextOf("dialog/message"), Localize("error_connectionfailed_desc"));
  // Unlike after a short outage, the way back leads through the splash.
  player.Tap("dialog/first");
  WaitForState(AppState::Splash);
  WaitForState(AppState::Clubhouse);
  WaitUntilOnline();
  EXPECT_TRUE(Sockets().IsOnline(UserId()));
}

TEST_F(Connection, AShortDropGoesUnnoticed) {
  Arrive();
  Sockets().CutAll();
  // Running out the 5 seconds is the success here: neither the indicator nor a dialog was seen at
  // any step.
  EXPECT_FALSE(StepUntil([&] { return player.Sees("badConnection") || player.Sees("dialog"); }, 5s));
  EXPECT_TRUE(Sockets().IsOnline(UserId()));
}

TEST_F(Connection, AKickAndASignInElsewhereEachSaySoAndLetThePlayerReturn) {
  Arrive();
  // Both cases send the same message, and its flag alone picks the text.
  for (const auto& [isKick, text] :
       {std::pair(true, "error_connectionfailed_desc"), {false, "error_existinglogin_desc"}}) {
    // The session is looked up in each round, since the round before ended the last one.
    Sockets().End(*Sockets().SessionOf(UserId()), Nio::Msg::Bool(Nio::Protocol::S_PLZ_DIE, isKick));
    player.WaitFor("dialog");
    EXPECT_EQ(player.TextOf("dialog/message"), Localize(text));

    player.Tap("dialog/first");
    WaitForState(AppState::Splash);
    WaitForState(AppState::Clubhouse);
    WaitUntilOnline();
  }
}

TEST_F(Connection, ThePingIsTheMeanOfTheLatestFive) {
  Arrive();
  // The real round trips are kept out of it.
  for (int ping = 0; ping < 2; ++ping) server.Faults().Drop(Nio::Protocol::C_PONG);
  auto& connection = Get<PlatformClient::IPlumtideNetClient>().NioClient()->Sender();
  // Empties the queue first, so that an average rests only on the pings given; the frame
  // afterwards lets the monitor take them in.
  const auto averageAfter = [&](std::initializer_list<int> pings) {
    while (connection.LatestPingTimes.TryDequeue()) continue;
    for (const int ping : pings) connection.AddPing(ping);
    StepFrames(1, 500ms);
    return *Monitor().AveragePing();
  };
  // The 10 drops out as the oldest of six: 20 to 60 add up to 200, and a fifth is 40. All six
  // would give 35.
  EXPECT_EQ(averageAfter({10, 20, 30, 40, 50, 60}), 40);
  // 53 / 5 is 10.6, so the mean is rounded and not cut off to 10.
  EXPECT_EQ(averageAfter({10, 10, 10, 10, 13}), 11);
}

TEST_F(Connection, TheServerHearsWhenTheSessionPausesAndGoesOn) {
  struct Listener {
    void Hear(Server::Account&, const Nio::Msg::Str& message) { Heard.emplace_back(message.id, *message.value); }
    std::vector<std::pair<int, std::string>> Heard;
  } listener;
  // Registered before arriving, so the exact list below also shows that arriving sends neither
  // message.
  Sockets().On(Nio::Protocol::C_UPDATE_AWSMA_SESSION, &listener, &Listener::Hear);
  Sockets().On(Nio::Protocol::C_PAUSE_AWSMA_SESSION, &listener, &Listener::Hear);

  Arrive();
  for (const bool paused : {true, false}) {
    Application::PauseChanged().Raise(paused);
    StepFor(100ms);
  }
  const std::string id = Get<ISessionInfo>().SessionId();
  // Pausing comes first and gives 739, going on gives 738, both with the id of the same session.
  EXPECT_THAT(listener.Heard, testing::ElementsAre(std::pair(739, id), std::pair(738, id)));
}

}  // namespace
}  // namespace Testing
