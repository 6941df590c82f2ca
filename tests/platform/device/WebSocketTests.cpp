#include <thread>

#include <gmock/gmock.h>

#include "platform/network/Resolver.h"
#include "platform/network/ThreadTimer.h"
#include "platform/network/WebSocketServer.h"
#include "support/Frames.h"
#include "support/network/FakeWebServer.h"
#include "support/network/Loopback.h"
#include "support/stage/Headless.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class WebSocketTest : public testing::Test {
 protected:
  /// Starts a server that sends back what it gets, and gives its URL.
  std::string Listen(const std::optional<Tls::Identity>& identity = {}) {
    server = Make<WebSocketServer>("binary", identity);
    server->Accepted.Subscribe(owner, [this](const std::shared_ptr<WebSocket>& socket) {
      // Holds the server's end of the latest connection, so that a test can close or abort from
      // that side; a later connection replaces it.
      accepted = socket;
      socket->BinaryReceived.Subscribe(socket.get(), &WebSocket::Send);
    });
    return fmt::format("{}://127.0.0.1:{}", identity ? "wss" : "ws", server->Port());
  }

  void Open(const std::string& url) {
    // Each connection starts a new record, and the handlers are subscribed before the client opens
    // so that no event is missed.
    heard.clear();
    client = Make<WebSocket>();
    client->Opened.Subscribe(owner, [this] { heard.push_back("opened"); });
    client->BinaryReceived.Subscribe(owner, [this](const Bytes& bytes) { heard.push_back(ToText(bytes)); });
    client->Failed.Subscribe(owner, [this] { heard.push_back("failed"); });
    client->Closed.Subscribe(owner, [this](int code, const std::string& reason) {
      // An abnormal end is recorded without its code. With an empty reason the other form keeps
      // its trailing space, as in "closed 1000 ".
      heard.push_back(code == WebSocket::AbnormalClosure ? "cut" : fmt::format("closed {} {}", code, reason));
    });
    client->Open(url, "binary");
    StepFrames();
  }

  Headless headless;
  // Declared before the server and the sockets, and so destroyed after them.
  Scope owner;
  std::shared_ptr<WebSocketServer> server;
  std::shared_ptr<WebSocket> accepted;
  std::shared_ptr<WebSocket> client;
  std::vector<std::string> heard;
};

TEST_F(WebSocketTest, OneStepWaitsForAllThatIsInFlightBothWays) {
  Open(Listen(Loopback::TrustedIdentity()));
  const std::string large(3 << 20, 'x');
  client->Send(AsBytes("a"));
  client->Send(AsBytes(large));
  client->Send({});
  StepFrames();
  // "opened", "a", the 3 MiB text and the empty message make four; the assertion guards the
  // indexing below.
  ASSERT_EQ(heard.size(), 4);
  EXPECT_EQ(heard[1], "a");
  // Compared outside `EXPECT_EQ`, which would print megabytes on a mismatch.
  EXPECT_TRUE(heard[2] == large);
}

TEST_F(WebSocketTest, ThreadsSendSideBySideEachInItsOwnOrder) {
  Open(Listen());
  const auto send = [this](char name) {
    // A message is two characters, the sender's name and its count from 0 to 99.
    for (char i = 0; i < 100; ++i) client->Send(AsBytes(std::string{name, i}));
  };
  {
    // Both threads join at the closing brace, so all 300 sends have returned before the frames are
    // stepped.
    const std::jthread first(send, 'a');
    const std::jthread second(send, 'b');
    send('c');
  }
  StepFrames();
  std::map<char, int> next;
  // Skips "opened". Each sender's expected count starts at 0 in the map, so senders may
  // interleave, but b2 before b1 fails.
  for (const std::string& message : std::span(heard).subspan(1)) EXPECT_EQ(message[1], next[message[0]]++);
  EXPECT_EQ(heard.size(), 301);
}

TEST_F(WebSocketTest, ReportsEachKindOfEndOnceAndNeverInsideACall) {
  const std::string url = Listen();
  Open(url);
  accepted->Send(AsBytes("last words"));
  accepted->Close(WebSocket::NormalClosure, "bye");
  StepFrames();
  EXPECT_THAT(heard, ElementsAre("opened", "last words", "closed 1000 bye"));

  Open(url);
  client->Close();
  // `Close` has returned, yet its report waits for the next step.
  EXPECT_THAT(heard, ElementsAre("opened"));
  StepFrames();
  EXPECT_THAT(heard, ElementsAre("opened", "closed 1000 "));
  EXPECT_EQ(accepted->State(), WebSocketState::Closed);

  Open(url);
  accepted->Abort();
  StepFrames();
  EXPECT_THAT(heard, ElementsAre("opened", "cut"));
}

TEST_F(WebSocketTest, FailsOnAClosedPortAWebPageAndAnUnknownCertificate) {
  const FakeWebServer web;
  for (const std::string& url : {fmt::format("ws://127.0.0.1:{}", Loopback::ClosedPort),
                                 fmt::format("ws://127.0.0.1:{}", web.Port()), Listen(Tls::Identity::ForLoopback())}) {
    // Where no connection came about, `Failed` is heard before `Closed`; a connection aborted
    // after opening gives "cut" alone.
    Open(url);
    EXPECT_THAT(heard, ElementsAre("failed", "cut")) << url;
  }
}

TEST_F(WebSocketTest, OffersItsSubprotocolAndCanGiveUpAStalledHandshake) {
  FakeWebServer web;
  // The withheld answer holds the client in its handshake, so that it is still connecting when it
  // is closed.
  web.On("/", {{.IsWithheld = true}});
  Open(fmt::format("ws://127.0.0.1:{}", web.Port()));
  EXPECT_EQ(web.Requests().at(0).Headers.Get("Sec-WebSocket-Protocol"), "binary");
  EXPECT_EQ(web.Requests().at(0).Headers.Get("Sec-WebSocket-Extensions"), std::nullopt);
  EXPECT_EQ(client->State(), WebSocketState::Connecting);

  client->Close();
  StepFrames();
  EXPECT_THAT(heard, ElementsAre("cut"));
}

TEST_F(WebSocketTest, AThreadTimerFollowsTheSteppedClock) {
  std::atomic<int> calls = 0;
  const auto main = std::this_thread::get_id();
  // Counts calls made off the main thread, hence the atomic.
  ThreadTimer timer(1s, {owner, [&] { calls += std::this_thread::get_id() != main; }});
  StepFor(3.5s);
  // A period of 1 s fits 3.5 s three times; the fourth call is the one at the start.
  EXPECT_EQ(calls, 4);
  timer.Stop();
  StepFor(2s);
  EXPECT_EQ(calls, 4);
}

TEST_F(WebSocketTest, TheResolverPrefersIPv4AndPassesNumbers) {
  EXPECT_EQ(Resolver::AddressOf("localhost"), "127.0.0.1");
  EXPECT_EQ(Resolver::AddressOf("::1"), "::1");
  EXPECT_THROW(Resolver::AddressOf(""), std::runtime_error);
}

}  // namespace
}  // namespace Testing
