#include "net/codec/Frames.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/common/SessionCommands.h"
#include "support/Frames.h"
#include "support/network/RawConnection.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Nio;

using Sockets = ServerTest;
using UserValues = ServerTest;
using NewAccounts = ServerTest;
using WebConnections = ServerTest;

/// A connection to the game socket on which nobody signs in.
std::shared_ptr<WebSocket> Stranger(TestServer& server) {
  auto socket = Make<WebSocket>();
  socket->Open(fmt::format("wss://127.0.0.1:{}", server->SocketPort()), "binary");
  if (!StepUntil([&] { return socket->State() == WebSocketState::Open; }, 5s))
    throw std::runtime_error("The stranger never got in");
  return socket;
}

/// Whether the server takes a new connection at once: one that speaks plain text where it expects a handshake is let
/// go as soon as the server has taken it.
bool IsTaken(int port) {
  RawConnection probe(port);
  probe.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
  return RawConnection::WaitUntil([&] { return probe.IsClosed(); }, 3s);
}

bool IsCut(WebSocket& socket, Seconds limit) {
  return StepUntil([&] { return socket.State() == WebSocketState::Closed; }, limit, 100ms);
}

TEST_F(Sockets, AConnectionOnWhichNobodySignsInIsCutInTheTimeOfAnIdleWebConnection) {
  const auto stranger = Stranger(server);
  // One who signs in with a password, which is checked on another thread, and sends nothing more.
  WirePlayer quiet(server);
  quiet.Call("POST", "guest/{user}/register", {{"email", "quiet@example.com"}, {"password", "a-password"}});
  quiet.Connect();
  quiet.Ask<SLoginOK>(With<CLogin>([&](CLogin& login) {
    login.user = quiet.Name;
    login.password = "a-password";
  }));

  // One whose sign-in is under way for longer, as a slow check of a password may be.
  WirePlayer slow(server);
  slow.Connect();
  server.Faults().Delay(Protocol::C_LOGIN, 25s);
  slow.Send(With<CLogin>([&](CLogin& login) {
    login.user = slow.Name;
    login.password = slow.Password;
  }));

  EXPECT_FALSE(IsCut(*stranger, 15s));
  EXPECT_TRUE(IsCut(*stranger, 10s));
  EXPECT_NO_THROW(slow.Await<SLoginOK>(10s));
  EXPECT_EQ(slow.Socket->State(), WebSocketState::Open);
  // Those who signed in stay, and are still served.
  EXPECT_EQ(quiet.Socket->State(), WebSocketState::Open);
  EXPECT_EQ(player.Socket->State(), WebSocketState::Open);
  player.Send(Msg::LongM(Protocol::C_PONG, 7));
  EXPECT_EQ(player.Await<Msg::LongM>(Protocol::S_PONG).value, 7);
}

TEST_F(Sockets, OneOfTooManyStrangersIsCut) {
  // As many as may come at the same moment, which they do here.
  std::vector<std::shared_ptr<WebSocket>> strangers(256);
  for (auto& stranger : strangers) {
    stranger = Make<WebSocket>();
    stranger->Open(fmt::format("wss://127.0.0.1:{}", server->SocketPort()), "binary");
  }
  const auto count = [&](WebSocketState state) {
    return std::ranges::count(strangers, state, [](const auto& each) { return each->State(); });
  };
  ASSERT_TRUE(StepUntil([&] { return count(WebSocketState::Open) == 256; }, 30s, 100ms));

  // One more, and the oldest of them goes.
  const auto last = Stranger(server);
  StepFor(1s, 100ms);
  EXPECT_EQ(count(WebSocketState::Closed), 1);
  EXPECT_EQ(last->State(), WebSocketState::Open);
  EXPECT_EQ(player.Socket->State(), WebSocketState::Open);
}

TEST_F(Sockets, AMessageFarLargerThanAnyCommandEndsItsConnection) {
  WirePlayer other(server);
  other.Socket->Send(Bytes(2 << 20, 0));
  EXPECT_TRUE(IsCut(*other.Socket, 5s));
  EXPECT_EQ(player.Socket->State(), WebSocketState::Open);

  // Before signing in, a game has only its sign-in to send.
  const auto stranger = Stranger(server);
  stranger->Send(Bytes(100 << 10, 0));
  EXPECT_TRUE(IsCut(*stranger, 5s));
  player.Send(With<CSetUserValue>([](auto& command) {
    command.key = "long";
    command.value = std::string(60 << 10, 'v');
  }));
  player.Send(Msg::LongM(Protocol::C_PONG, 7));
  EXPECT_EQ(player.Await<Msg::LongM>(Protocol::S_PONG).value, 7);
  EXPECT_EQ(server.AccountOf(player.Id).UserConfigs.at("long").size(), std::size_t{60 << 10});
}

/// One message of the command, over and over, as much as fits in a message.
Bytes Repeated(Msg&& command, std::size_t size) {
  const Bytes frame = EncodeFrame(command);
  Bytes frames;
  while (frames.size() + frame.size() <= size) frames.insert(frames.end(), frame.begin(), frame.end());
  return frames;
}

TEST_F(Sockets, AGameThatTakesNothingOfWhatItIsSentIsCut) {
  // Each question costs a few bytes and is answered with kilobytes; nobody takes the answers before they are all sent.
  WirePlayer asker(server);
  asker.Socket->Send(Repeated(CQueryParams(), 400 << 10));
  EXPECT_TRUE(IsCut(*asker.Socket, 10s));
  // Which of the two it is depends on how much of what it was sent this test's end takes between the server's turns.
  EXPECT_TRUE(WasLogged("takes nothing of what it is sent") ||
              WasLogged("asks for more in one message than a game takes"));
  player.Send(Msg::LongM(Protocol::C_PONG, 7));
  EXPECT_EQ(player.Await<Msg::LongM>(Protocol::S_PONG).value, 7);
}

TEST_F(Sockets, AFloodOfCommandsDoesNotFloodTheLog) {
  player.Socket->Send(Repeated(Msg(999), 1000 << 10));
  player.Send(Msg::LongM(Protocol::C_PONG, 7));
  EXPECT_EQ(player.Await<Msg::LongM>(Protocol::S_PONG).value, 7);
  EXPECT_LE(CountLogged("command 999 is not served"), 50);
  StepFor(1.5s);
  player.Send(Msg(999));
  EXPECT_TRUE(StepUntil([] { return WasLogged("more lines about commands were not logged"); }, 1s));

  // Nor does a flood of messages that hold a malformed frame each, which a stranger may send too.
  const auto stranger = Stranger(server);
  const Bytes malformed{0x01, 0x2D, 0x00, 0x00, 0x00, 0x09, 0x00};
  for (int i = 0; i < 500; ++i) {
    stranger->Send(malformed);
    player.Socket->Send(malformed);
  }
  player.Send(Msg::LongM(Protocol::C_PONG, 8));
  EXPECT_EQ(player.Await<Msg::LongM>(Protocol::S_PONG).value, 8);
  EXPECT_LE(CountLogged("a frame is malformed"), 50);
}

TEST_F(Sockets, AnotherPlayersPingIsAnsweredWhileOneMessageOfThousandsOfCommandsIsServed) {
  using Clock = std::chrono::steady_clock;
  constexpr std::size_t Commands = 1000;
  WirePlayer flooder(server);
  Bytes flood = EncodeFrame(Msg::LongM(Protocol::C_PONG, 1));
  for (std::size_t i = 0; i < Commands; ++i) {
    const Bytes frame = EncodeFrame(With<CSetUserValue>([&](auto& command) {
      command.key = "served";
      command.value = std::to_string(i + 1);
    }));
    flood.insert(flood.end(), frame.begin(), frame.end());
  }
  const auto valuesOfFlooder = [&] {
    const auto& values = server.AccountOf(flooder.Id).UserConfigs;
    return values.contains("served") ? std::stoul(values.at("served")) : 0;
  };

  // The other player pings as soon as the flooder hears that the server has begun on its message, and notes how much
  // of it had been served when the answer came.
  const Scope scope;
  Clock::time_point pinged;
  std::optional<Clock::duration> roundTrip;
  std::optional<std::size_t> servedAtAnswer;
  flooder.Socket->BinaryReceived.Subscribe(scope, [&](const Bytes&) {
    if (pinged != Clock::time_point()) return;
    pinged = Clock::now();
    player.Send(Msg::LongM(Protocol::C_PONG, 7));
  });
  player.Socket->BinaryReceived.Subscribe(scope, [&](const Bytes&) {
    if (pinged == Clock::time_point() || servedAtAnswer || player.Inbox.back()->getId() != Protocol::S_PONG) return;
    roundTrip = Clock::now() - pinged;
    servedAtAnswer = valuesOfFlooder();
  });
  const auto started = Clock::now();
  flooder.Socket->Send(flood);
  ASSERT_TRUE(StepUntil([&] { return valuesOfFlooder() == Commands; }, 60s));
  const auto flooded = Clock::now() - started;
  ASSERT_TRUE(servedAtAnswer.has_value());
  EXPECT_LT(*servedAtAnswer, Commands);
  std::cout << fmt::format("The ping took {} ms while the flood of {} ms was served; {} of its commands before it\n",
                           std::chrono::duration_cast<std::chrono::milliseconds>(*roundTrip).count(),
                           std::chrono::duration_cast<std::chrono::milliseconds>(flooded).count(), *servedAtAnswer);
}

TEST_F(Sockets, AGameThatSendsFarMoreThanCanBeServedAtATimeIsCut) {
  WirePlayer flooder(server);
  const Bytes commands = Repeated(With<CSetUserValue>([](auto& command) {
                                    command.key = "key";
                                    command.value = "value";
                                  }),
                                  1000 << 10);
  for (int i = 0; i < 12; ++i) flooder.Socket->Send(commands);
  EXPECT_TRUE(IsCut(*flooder.Socket, 30s));
  EXPECT_TRUE(WasLogged("sends far more than it is served at a time"));
  player.Send(Msg::LongM(Protocol::C_PONG, 7));
  EXPECT_EQ(player.Await<Msg::LongM>(Protocol::S_PONG).value, 7);
}

// A player may sign in many guests, each just short of what one game may keep waiting: together they are bounded, and
// the one that has sent the most goes first.
TEST_F(Sockets, GamesThatSendFarMoreThanCanBeServedTogetherAreCutTheLargestFirst) {
  // Few commands to a message, so that what waits is soon served once the bound has been passed.
  const Bytes commands = Repeated(With<CSetUserValue>([](auto& command) {
                                    command.key = "key";
                                    command.value = std::string(30 << 10, 'v');
                                  }),
                                  1000 << 10);
  std::vector<std::unique_ptr<WirePlayer>> flooders;
  for (int i = 0; i < 6; ++i) flooders.push_back(std::make_unique<WirePlayer>(server));
  // Each sends 7 of the 8 MiB that one game may keep waiting, 42 together.
  for (int round = 0; round < 7; ++round) {
    for (auto& flooder : flooders) flooder->Socket->Send(commands);
  }
  player.Send(Msg::LongM(Protocol::C_PONG, 7));
  EXPECT_EQ(player.Await<Msg::LongM>(Protocol::S_PONG, 30s).value, 7);
  EXPECT_TRUE(WasLogged("who has sent the most of them, is cut"));
  EXPECT_FALSE(WasLogged("sends far more than it is served at a time"));
  const auto isCut = [](const auto& each) { return each->Socket->State() == WebSocketState::Closed; };
  EXPECT_TRUE(StepUntil([&] { return std::ranges::any_of(flooders, isCut); }, 30s, 100ms));
  EXPECT_FALSE(std::ranges::all_of(flooders, isCut));
  EXPECT_EQ(player.Socket->State(), WebSocketState::Open);
}

TEST_F(UserValues, APlayersValuesHoldAQuarterOfAMebibyteTogether) {
  const auto set = [&](const std::string& key, const std::string& value) {
    player.Send(With<CSetUserValue>([&](auto& command) {
      command.key = key;
      command.value = value;
    }));
  };
  const std::string long_(60 << 10, 'v');
  for (int i = 0; i < 6; ++i) set("value " + std::to_string(i), long_);
  Headless::Settle();
  const auto& values = server.AccountOf(player.Id).UserConfigs;
  EXPECT_TRUE(values.contains("value 3"));
  EXPECT_FALSE(values.contains("value 4"));

  // A value that is there may still shrink, which makes room.
  set("value 0", "short");
  set("value 4", long_);
  Headless::Settle();
  EXPECT_EQ(server.AccountOf(player.Id).UserConfigs.at("value 0"), "short");
  EXPECT_TRUE(server.AccountOf(player.Id).UserConfigs.contains("value 4"));
}

TEST_F(NewAccounts, AHundredMayBeMadeAtOnceAndThenOneAMinute) {
  const auto made = [&] {
    int count = 0;
    for (; count <= 100 && player.Call("POST", "guest").Status == 200; ++count) {
    }
    return count;
  };
  // The fixture's player is one of them.
  EXPECT_EQ(made(), 99);
  EXPECT_EQ(player.Call("POST", "guest").Body["errorData"]["code"].AsInteger(), 503);
  EXPECT_TRUE(WasLogged("new accounts are refused for a while"));
  // Signing up and a provider's first sign-in make accounts too.
  EXPECT_EQ(
      player.Call("POST", "users", {{"username", "Sailor"}, {"email", "s@example.com"}, {"password", "right-one"}})
          .Status,
      503);
  EXPECT_EQ(player.Call("POST", "login", {{"ssoProvider", "FacebookConnect"}, {"fbAccessToken", "someone.x"}}).Status,
            503);
  // An account that is there still signs in.
  EXPECT_EQ(player.Call("POST", "login", {{"login", player.Name}, {"password", player.Password}}).Status, 200);

  StepFor(1min, 1s);
  EXPECT_EQ(made(), 1);
  StepFor(10min, 1s);
  EXPECT_EQ(made(), 10);
}

// Connections that never begin their handshake neither hold the web API shut for others, however many come, nor stop
// it from taking new callers once they have gone.
TEST_F(WebConnections, CallersWhoNeverBeginTheirHandshakeKeepNobodyElseOut) {
  const auto isTaken = [&] { return IsTaken(server->WebPort()); };
  ASSERT_TRUE(isTaken());
  std::vector<std::unique_ptr<RawConnection>> silent;
  // More than may be open at once: the oldest of them goes.
  for (int i = 0; i < 260; ++i) silent.push_back(std::make_unique<RawConnection>(server->WebPort()));
  EXPECT_TRUE(RawConnection::WaitUntil([&] { return silent.front()->IsClosed(); }, 5s));
  EXPECT_FALSE(silent.back()->IsClosed());
  EXPECT_TRUE(isTaken());
  silent.clear();
  RawConnection::WaitUntil([] { return false; }, 200ms);
  EXPECT_TRUE(isTaken());
}

// Connections that never begin their handshake neither hold the game socket shut for others nor stop it from taking
// new players once they have gone.
TEST_F(Sockets, CallersWhoNeverBeginTheirHandshakeKeepNobodyElseOut) {
  for (const bool stay : {false, true}) {
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 40; ++i) silent.push_back(std::make_unique<RawConnection>(server->SocketPort()));
    RawConnection::WaitUntil([] { return false; }, 200ms);
    if (!stay) silent.clear();
    EXPECT_TRUE(IsTaken(server->SocketPort())) << (stay ? "beside them" : "after them");
  }
}

}  // namespace
}  // namespace Testing
