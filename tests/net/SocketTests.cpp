/*
 * Runs the whole net client against a real WebSocket server on the loopback and compares what each
 * side hears. The fixture installs the client into a container, and a Listener there writes
 * messages, signals and disconnects into one list, so that their relative order can be checked. On
 * the server's side the accepted sockets, the keepalives and all other frames are kept apart.
 * Nothing reaches the application until frames are stepped, so tests act, step and then take what
 * was heard. Time moves with those steps, which lets limits of many seconds be tested quickly.
 */
#include "net/client/NetClient.h"
#include "net/client/NetClientFactory.h"
#include "net/client/PlatformNetInstaller.h"
#include "net/codec/Frames.h"
#include "net/codec/SBatchMsg.h"
#include "net/codec/SCompressedMsg.h"
#include "net/connection/ConnectionSignals.h"
#include "net/connection/FrameReader.h"
#include "net/connection/WebSocketFactory.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/ScheduledCall.h"
#include "platform/crypto/Gzip.h"
#include "platform/network/WebSocketServer.h"
#include "platform/text/Encoding.h"
#include "support/Buses.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/network/FakeWebServer.h"
#include "support/network/Loopback.h"
#include "support/stage/Headless.h"

using CV::Framework::PlatformNetClient::Extras::WebSocketFactory;

namespace Testing {
namespace {

using namespace CV::Framework::PlatformNetClient;
using namespace Nio;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::int16_t NumberId = 500;

// Adds batches and compressed chunks to the base factory. The client and the server's side of the
// tests both decode with it.
struct Commands final : MsgFactory {
  Commands() { Add<SBatchMsg, SCompressedMsg>(); }
};

class ClientFactory final : public NetClientFactory<NioClient> {
 public:
  DESCRIBE_BASES(ClientFactory, INetClientFactory)

  CommandNames GetConstants() const override { return {}; }

 private:
  std::shared_ptr<NioClient> CreateClient(std::shared_ptr<IMsgProcessor> processor,
                                          std::shared_ptr<const IMsgFactory> factory,
                                          std::shared_ptr<INetworkConfig> config) override {
    return Make<NioClient>(config, factory, processor, RoutineManager.Shared(), WebSocketFactory.Shared());
  }
  std::shared_ptr<const IMsgFactory> CreateMsgFactory() override { return std::make_shared<Commands>(); }
};

/// Writes down, in order, all that the application hears from the net client.
class Listener final : public Object, public IInitializable {
 public:
  // A disconnect can leave two entries: the name of its reason, such as "Regular", and "dropped: "
  // with a text. Tests tell a closed link from a reported drop by whether the second is there.
  void Initialize() override {
    _client->Subscribe(NumberId, this, &Listener::OnNumber);
    _client->Subscribe(Protocol::S_BATCH_MSG, this, &Listener::OnBatch);
    _client->Disconnected().Subscribe(this, [this](DisconnectReason reason) { _heard.push_back(EnumName(reason)); });
    _client->DisconnectEvent().Subscribe(this,
                                         [this](const std::string& reason) { _heard.push_back("dropped: " + reason); });
    _signals->Subscribe<ConnectionSucceededSignal>(this, [this] { _heard.push_back("connected"); });
    _signals->Subscribe<ConnectionFailedSignal>(this, [this] { _heard.push_back("failed"); });
  }

  // Empties the list as it hands it over, so each check sees just what came since the one before.
  std::vector<std::string> Take() { return std::exchange(_heard, {}); }

 private:
  void OnNumber(const Msg::Int& number) { _heard.push_back(std::to_string(number.value)); }
  void OnBatch(const SBatchMsg&) { _heard.push_back("batch"); }

  Inject<INetClient> _client;
  Inject<ISignalSubscriber> _signals;
  std::vector<std::string> _heard;
};

// Fails with an error of the test's choosing in the middle of being encoded, when the frame may
// already be begun.
struct Unwritable final : Msg {
  explicit Unwritable(std::exception_ptr error) : Msg(NumberId), Error(std::move(error)) {}
  void writeImpl(NetBinaryWriter&) override { std::rethrow_exception(Error); }

  std::exception_ptr Error;
};

MsgPtr Number(int value) { return std::make_shared<Msg::Int>(NumberId, value); }

// Can be built with any number, but the range is checked on the wire: 6 is refused when the
// message is written.
struct Slot final : Msg {
  explicit Slot(std::int8_t number) : Msg(NumberId), Number(number) {}
  std::int8_t Number;
  WIRE_BODY(Msg, InRange<0, 5>(Number))
};

MsgPtr Batch(std::vector<MsgPtr> messages) {
  const auto batch = std::make_shared<SBatchMsg>();
  batch->msgs = std::move(messages);
  return batch;
}

// Makes a chunk that holds the entire gzip stream. totalLength counts the packed bytes,
// totalUncompressedLength the frame's own; the receiver needs both to know when the last chunk is
// in and how much to unpack.
std::shared_ptr<SCompressedMsg> Compressed(const Bytes& frame) {
  const auto whole = std::make_shared<SCompressedMsg>();
  whole->data = Gzip::Compress(frame);
  whole->totalLength = static_cast<int>(whole->data->size());
  whole->totalUncompressedLength = static_cast<int>(frame.size());
  return whole;
}

// What is packed is a complete frame with its header, so any message can be wrapped, even another
// compressed one.
std::shared_ptr<SCompressedMsg> Compressed(const MsgPtr& message) { return Compressed(EncodeFrame(*message)); }

// Cuts out the bytes from "from" up to but not including "to". The totals stay those of the whole,
// and since the message is taken by value, the caller can go on cutting the same original.
SCompressedMsg Chunk(SCompressedMsg whole, int from, int to) {
  whole.data = Bytes(whole.data->begin() + from, whole.data->begin() + to);
  whole.pos = from;
  return whole;
}

class SocketTest : public testing::Test, protected Buses {
 protected:
  SocketTest() {
    Installer::PlatformNetInstaller::InstallBindings(*Services);
    Services->Bind<ClientFactory>();
    Services->Bind<NetClient>();
    Services->Bind<Listener>();
    Services->Start();
    client = Services->Resolve<NetClient>();
    config = Services->Resolve<NetworkConfig>();
    // Lets a test put its own URL template in OverridenWsTemplate. The time limit is in seconds,
    // and several tests step to just before and just after 10.
    config->OverrideWsTemplate = true;
    config->ConnectionTimeLimit = 10;
    Listen();
  }

  // A second call puts a new server in place of the first; with an identity it speaks TLS. Tests
  // therefore read server->Port() after the last Listen.
  void Listen(const std::optional<Tls::Identity>& identity = {}) {
    server = Make<WebSocketServer>("binary", identity);
    server->Accepted.Subscribe(owner, [this](const std::shared_ptr<WebSocket>& socket) {
      // Has to come before the greeting, because Push writes to the newest peer.
      peers.push_back(socket);
      socket->BinaryReceived.Subscribe(owner, [this](const Bytes& bytes) { OnReceived(bytes); });
      for (const MsgPtr& message : greeting) Push(*message);
    });
  }

  // Sorts out the client's keepalives, so that "received" holds what a test provoked and does not
  // depend on how many seconds went by. An answer returns the keepalive's own value, from which
  // the client works out the round trip.
  void OnReceived(const Bytes& bytes) {
    const MsgPtr message = DecodeFrame(bytes, Commands());
    if (message->id != Protocol::C_PONG) return received.push_back(ToHex(bytes));
    keepalives.push_back(ToHex(bytes));
    if (answersKeepalives) Push(Msg::LongM(Protocol::S_PONG, MessageAs<Msg::LongM>(*message).value));
  }

  // Expects "connected" and nothing else, so it does not suit a test with a greeting or with
  // entries still untaken.
  void Connect() {
    client->Connect("localhost", server->Port());
    EXPECT_THAT(Heard(), ElementsAre("connected"));
  }

  void Push(Msg& message) { peers.back()->Send(EncodeFrame(message)); }
  // A named parameter is an lvalue, so this calls the overload above and not itself. It lets tests
  // push temporaries.
  void Push(Msg&& message) { Push(message); }

  std::vector<std::string> Heard() {
    StepFrames(3);
    return Services->Resolve<Listener>()->Take();
  }

  // Needs an installed client: Client() is null before that, which the test of the first connected
  // frame checks for.
  GSConnection& Link() { return client->Client()->Sender(); }

  // These errors are permitted, not demanded, unlike those given to ExpectError.
  void AllowFailedConnects() {
    for (const char* error : {"Socket error", "Disc", "_wasConnected"}) AllowError(error);
  }

  // Members are destroyed from the last to the first, so headless outlives the subscriptions'
  // owner, the client and the server.
  Headless headless;
  Scope owner;
  std::shared_ptr<NetClient> client;
  std::shared_ptr<NetworkConfig> config;
  std::shared_ptr<WebSocketServer> server;
  std::vector<std::shared_ptr<WebSocket>> peers;
  std::vector<MsgPtr> greeting;
  bool answersKeepalives = true;
  std::vector<std::string> keepalives;
  std::vector<std::string> received;
};

TEST_F(SocketTest, TalksOverTlsAndLosesNothingThatTheServerSaysFirst) {
  Listen(Loopback::TrustedIdentity());
  config->OverridenWsTemplate = "wss://<game_server>:<game_port>/<game_server>";
  greeting = {Number(1), Number(2)};
  const auto& successes = Record<ConnectionSucceededSignal>();

  // Sent without a connection and dropped, not queued: the server receives the 7 alone.
  client->Send(Number(0));
  client->Connect("localhost", server->Port());
  // The greeting leaves the server as soon as it accepts, so it is there before the client reports
  // success and must still be delivered, and first.
  EXPECT_THAT(Heard(), ElementsAre("1", "2", "connected"));
  EXPECT_EQ(successes.at(0).ServerUrl, "localhost");
  // Both placeholders of the host name get the resolved address, while the signal keeps the name
  // as it was given.
  EXPECT_EQ(client->Url()->Text(), fmt::format("wss://127.0.0.1:{}/127.0.0.1", server->Port()));

  client->Send(Number(7));
  StepFrames();
  EXPECT_THAT(received, ElementsAre("0003000000070001f400000007"));
}

TEST_F(SocketTest, TheClientIsConnectedFromTheFrameThatInstallsTheSocket) {
  // The rest of the game asks in the middle of a frame, and the worker thread must not decide which frame answers.
  std::optional<bool> connectedOnceInstalled;
  FrameLoop::On(Phase::LateUpdate).Subscribe(owner, [&] {
    // Takes the answer once, in the first frame that has a usable link. If there is no such frame
    // the optional stays empty, and the comparison with true fails as well.
    if (!connectedOnceInstalled && client->Client() && !Link().isBroken()) {
      connectedOnceInstalled = client->IsConnected();
    }
  });
  client->Connect("localhost", server->Port());
  StepFrames(3);
  EXPECT_EQ(connectedOnceInstalled, true);
}

TEST_F(SocketTest, ManyMessagesArriveInOrderWithinOneStep) {
  Connect();
  std::vector<std::string> expected;
  Bytes stream;
  for (int i = 0; i < 500; ++i) {
    std::ranges::copy(EncodeFrame(*Number(i)), std::back_inserter(stream));
    expected.push_back(std::to_string(i));
  }
  // A frame here is 13 bytes, so 500 make 6500, sent as 325 slices of 20. Most slices end inside a
  // frame, and as 20 divides 6500 the last one does not reach past the end.
  for (std::size_t at = 0; at < stream.size(); at += 20) peers.back()->Send(ByteView(stream).subspan(at, 20));
  StepFrames();
  EXPECT_EQ(Services->Resolve<Listener>()->Take(), expected);
}

TEST_F(SocketTest, SendsAKeepaliveEachSecondAndKeepsTheLatestRoundTrips) {
  answersKeepalives = false;
  // One second before 2024, so four frames of 250 ms end exactly at midnight. The expected
  // keepalive carries that moment in its last eight bytes.
  Time::PinUtc(std::chrono::sys_days(std::chrono::January / 1 / 2024) - 1s);
  client->Connect("127.0.0.1", server->Port());
  StepFrames(4, 250ms);
  Headless::Settle();
  EXPECT_THAT(keepalives, ElementsAre("00040000000b00012c01da3c457689c000"));

  StepFrames(1, 25ms);
  // Returns the keepalive's value 25 ms later by the pinned clock, which gives a round trip of 25.
  Push(Msg::LongM(Protocol::S_PONG, 0x01DA3C457689C000));
  Headless::Settle();
  EXPECT_THAT(Link().LatestPingTimes.ToVector(), ElementsAre(25));

  answersKeepalives = true;
  StepFor(20s, 250ms);
  // Twenty seconds bring about twenty answers, each within the same instant of the pinned clock.
  // Eight zeros remain, so the list is bounded and the 25 has been pushed out.
  EXPECT_THAT(Link().LatestPingTimes.ToVector(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(client->IsConnected());
}

TEST_F(SocketTest, TheServersPingsKeepTheLinkUpAndSixSilentSecondsBreakIt) {
  answersKeepalives = false;
  Connect();
  // Twelve seconds pass without an answer to a keepalive, but a ping every four keeps the silence
  // under six. Each ping is answered with its own value, 5.
  for (int i = 0; i < 3; ++i) {
    StepFor(4s, 250ms);
    Push(Msg::LongM(Protocol::S_PING, 5));
  }
  StepFrames();
  EXPECT_THAT(received, testing::Each("00040000000b0001520000000000000005"));
  EXPECT_THAT(received, SizeIs(3));

  keepalives.clear();
  StepFor(5s, 250ms);
  EXPECT_TRUE(client->IsConnected());
  StepFor(5s, 250ms);
  // One keepalive a second until the link broke at the sixth, though ten seconds were stepped.
  EXPECT_THAT(keepalives, SizeIs(6));
  EXPECT_THAT(Heard(), ElementsAre("Regular", "dropped: ping timeout"));
}

TEST_F(SocketTest, ADropIsReportedBeforeWhatIsStillQueuedAndSubscriptionsOutlastIt) {
  const auto& closes = Record<DisconnectCompleteSignal>();
  Connect();
  Push(*Number(1));
  peers.back()->Close(WebSocket::NormalClosure, "bye");
  // The message was sent before the close, yet the reason comes first: the link counts as down
  // before the queue is emptied. The server's text follows at the end.
  EXPECT_THAT(Heard(), ElementsAre("Regular", "1", "dropped: bye"));
  EXPECT_THAT(closes, SizeIs(1));

  Connect();
  Push(*Number(2));
  // Nobody subscribed again after the drop, and a single "2" shows that nothing was subscribed
  // twice either.
  EXPECT_THAT(Heard(), ElementsAre("2"));
}

TEST_F(SocketTest, AKickDisconnectsWithItsReason) {
  for (const auto& [kicked, reason] : {std::pair(true, "Kicked"), std::pair(false, "LoggedInOnAnotherDevice")}) {
    Connect();
    Push(Msg::Bool(Protocol::S_PLZ_DIE, kicked));
    // The kick gives its own reason, then closing the socket gives "Regular". The client closed
    // the link itself, so no drop is reported.
    EXPECT_THAT(Heard(), ElementsAre(reason, "Regular"));
    EXPECT_EQ(peers.back()->State(), WebSocketState::Closed);
  }
}

TEST_F(SocketTest, ConnectingAgainSilencesTheOldConnection) {
  Connect();
  // Leaves plenty of work from the old connection under way when the new one starts. None of these
  // numbers may be heard afterwards.
  for (int i = 0; i < 200; ++i) Push(*Compressed(Number(i)));
  client->Connect("127.0.0.1", server->Port());
  EXPECT_THAT(Heard(), ElementsAre("Regular", "connected"));
  EXPECT_EQ(peers.front()->State(), WebSocketState::Closed);
}

TEST_F(SocketTest, UnpacksBatchesAndCompressedChunks) {
  Connect();
  const auto packed = Compressed(Batch({Number(1), Batch({Compressed(Number(2))}), Number(3)}));
  // The start of a message that is never finished. The next chunk at position 0 begins anew, so 99
  // must not appear or spoil what follows.
  Push(Chunk(*Compressed(Number(99)), 0, 10));
  Push(Chunk(*packed, 0, 10));
  Push(Chunk(*packed, 10, 20));
  EXPECT_THAT(Heard(), IsEmpty());
  Push(Chunk(*packed, 20, packed->totalLength));
  // The contents of a batch are delivered before the batch itself, at each level: 2 and its inner
  // batch come before 3.
  EXPECT_THAT(Heard(), ElementsAre("1", "2", "batch", "3", "batch"));
}

TEST_F(SocketTest, WhateverThePeerSendsTheNextMessageArrives) {
  // Breaks one field of an otherwise good chunk, so that each warning can be traced to that field.
  const auto spoiled = [](auto spoil) {
    const auto chunk = Compressed(Number(1));
    spoil(*chunk);
    return EncodeFrame(*chunk);
  };
  MsgPtr nested = Number(1);
  // Each round wraps the frame once more, which a receiver that unpacks without a depth limit
  // would follow all the way down.
  for (int i = 0; i < 20; ++i) nested = Compressed(nested);

  // Each frame is paired with the log text it must cause. The first group has false positions,
  // lengths or data, then come a packed frame that ends before its 7 bytes and one packed too
  // deep. The "came as" group uses ids the client handles itself with a message of the wrong type,
  // which must be refused before anything casts it.
  const std::pair<Bytes, const char*> cases[] = {
      {spoiled([](auto& chunk) { chunk.pos = -1; }), "pos -1"},
      {spoiled([](auto& chunk) { chunk.pos = 0x7FFFFFF0; }), "pos 2147483632"},
      {spoiled([](auto& chunk) { chunk.totalLength = 3; }), "totalLength 3,"},
      {spoiled([](auto& chunk) { chunk.totalLength = 0x7FFFFFFF; }), "totalLength 2147483647"},
      {spoiled([](auto& chunk) { chunk.totalUncompressedLength = -7; }), "totalUncompressedLength -7"},
      {spoiled([](auto& chunk) { chunk.totalUncompressedLength = 0x7FFFFFFF; }), "unpacks to too much"},
      {spoiled([](auto& chunk) { chunk.data.reset(); }), "Malformed compressed chunk"},
      {spoiled([](auto& chunk) { chunk.data->front() = 0; }), "no gzip stream"},
      {EncodeFrame(*Compressed(*FromHex("0003 00000007 00 01F4"))), "Unable to read beyond"},
      {EncodeFrame(*nested), "nests too deep"},
      {EncodeFrame(Msg(LocalMsg::Disconnected)), "Message 100 came as a Msg"},
      {EncodeFrame(Msg::Int(Protocol::S_PONG)), "Message 153 came as"},
      {EncodeFrame(Msg(Protocol::S_PING)), "Message 155 came as"},
      {EncodeFrame(Msg::Int(Protocol::S_COMPRESSED_MSG)), "Message 184 came as"},
      {EncodeFrame(Msg(Protocol::S_PLZ_DIE)), "Message 191 came as"},
      {EncodeFrame(Msg::Int(Protocol::S_BATCH_MSG)), "Message 287 came as"},
      {EncodeFrame(Msg(Protocol::ERR_DISCONNECTED)), "Uncorrected Disconnect message typeMsg, must be Msg.Str"},
      {*FromHex("009C 80000000 01"), "Malformed frame"},
  };
  ExpectError("Uncorrected Disconnect");
  Connect();
  // A text message, an empty one and a pong with the smallest 64-bit value, an extreme for the
  // round-trip sum. No warning is checked for these, but the first "2" below must still arrive
  // alone.
  peers.back()->SendText("<html>");
  peers.back()->Send({});
  Push(Msg::LongM(Protocol::S_PONG, std::numeric_limits<std::int64_t>::min()));
  for (const auto& [frame, warning] : cases) {
    // Counted anew for each case, so that exactly one warning is asked of each frame and earlier
    // ones do not matter.
    const int before = CountLogged(warning);
    peers.back()->Send(frame);
    Push(*Number(2));
    EXPECT_THAT(Heard(), ElementsAre("2")) << warning;
    EXPECT_EQ(CountLogged(warning), before + 1) << warning;
  }
}

TEST_F(SocketTest, AHostileServersFloodsCostLittleAndAServerThatSendsNothingReadableIsDropped) {
  Connect();
  const Bytes zeroes = *FromHex("009C 00000000");
  Bytes flood;
  while (flood.size() < (4 << 20)) flood.insert(flood.end(), zeroes.begin(), zeroes.end());
  const auto start = std::chrono::steady_clock::now();
  peers.back()->Send(flood);
  Push(*Number(2));
  EXPECT_THAT(Heard(), ElementsAre("2"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  // Some 699,000 bad frames in one socket message cost one warning and do not end the connection.
  EXPECT_EQ(CountLogged("Malformed frame"), 1);

  // The same bad frame in as many separate messages does end it, since no readable one comes
  // between to restart the count.
  for (int i = 0; i < FrameReader::FramesBeforeGivingUp; ++i) peers.back()->Send(zeroes);
  EXPECT_THAT(Heard(), Contains("dropped: The peer sends nothing readable"));
}

TEST_F(SocketTest, AMessageThatCannotBeEncodedLeavesNoHalfFrame) {
  Connect();
  // A logic error reaches the caller, while the IOException below is logged and swallowed.
  EXPECT_THROW(client->Send(std::make_shared<Unwritable>(std::make_exception_ptr(std::logic_error("")))),
               std::logic_error);
  client->Send(std::make_shared<Unwritable>(std::make_exception_ptr(IOException("full"))));
  ExpectError(",Number=6 is not sent: 6 is outside 0 to 5");
  client->Send(std::make_shared<Slot>(6));
  client->Send(Number(7));
  StepFrames();
  EXPECT_TRUE(WasLogged("[IOException] failed to send message"));
  // Bytes left behind by any of the three failures would show up here, before or inside the frame
  // of the 7.
  EXPECT_THAT(received, ElementsAre("0003000000070001f400000007"));
}

TEST_F(SocketTest, CollectedFramesLeaveAsOneMessage) {
  Connect();
  for (const std::int16_t id : {1001, 1002}) {
    Msg bare(id);
    // Writes to the connection's buffer; nothing goes out until the flush. One entry in "received"
    // is one socket message, and it holds both frames, 0x03E9 (1001) and 0x03EA (1002).
    Link().getConnection().send(bare);
  }
  Link().getConnection().flushOutputBuffer();
  StepFrames();
  EXPECT_THAT(received, ElementsAre("03e9000000010003ea0000000100"));
}

TEST_F(SocketTest, RetriesARefusedAttemptUntilTheAttemptsOrTheTimeRunOut) {
  AllowFailedConnects();
  config->MaxReconnectAttempts = 2;
  config->ReconnectInterval = 3;
  int givenUp = 0;
  client->Connect("127.0.0.1", Loopback::ClosedPort, {owner, [&] { ++givenUp; }});
  StepFor(9s, 100ms);
  // Both attempts are used up well within 9 seconds and the callback has run once, but "failed"
  // waits for the limit of 10, which the next 1.5 seconds cross.
  EXPECT_EQ(CountLogged("Socket error during connect: "), 2);
  EXPECT_EQ(givenUp, 1);
  EXPECT_THAT(Heard(), IsEmpty());
  StepFor(1.5s, 100ms);
  EXPECT_THAT(Heard(), ElementsAre("failed"));
}

TEST_F(SocketTest, AStalledHandshakeFailsAtTheTimeLimitAndIsClosed) {
  AllowFailedConnects();
  FakeWebServer stalling;
  // The server takes the request and withholds its reply, so the socket neither opens nor fails on
  // its own.
  stalling.On("/", {{.IsWithheld = true}});
  const auto& closes = Record<DisconnectCompleteSignal>();
  Signals->Subscribe<ConnectionFailedSignal>(
      owner, [this] { After(0.5s, {owner, [this] { client->Connect("127.0.0.1", server->Port()); }}); });

  client->Connect("127.0.0.1", stalling.Port());
  StepFor(9.8s, 100ms);
  EXPECT_THAT(Heard(), IsEmpty());
  StepFor(1s, 100ms);
  // The steps now stand at 10.8 seconds: the attempt failed at 10 and the new one began at 10.5.
  // The one recorded close belongs to the stalled socket.
  EXPECT_THAT(Heard(), ElementsAre("failed", "connected"));
  EXPECT_THAT(closes, SizeIs(1));
}

TEST_F(SocketTest, TheLastAttemptsCallbackMayConnectFromInsideTheRoutine) {
  config->MaxReconnectAttempts = 1;
  config->ReconnectInterval = 1;
  // The empty host makes the only attempt fail, and the callback then starts a new connection
  // while the old routine is still running.
  client->Connect("", 1, {owner, [this] { client->Connect("127.0.0.1", server->Port()); }});
  // Goes past the 10-second limit, so a leftover of the first attempt that still counted time
  // would add "failed" or cut the new link.
  StepFor(12s, 100ms);
  EXPECT_THAT(Heard(), ElementsAre("connected"));
}

TEST_F(SocketTest, AnIPv6AddressIsBracketedOnlyAsTheHost) {
  config->OverridenWsTemplate = "ftp://<game_server>:<game_port>/<game_server>";
  // The unsupported scheme stops the attempt once the URL is logged, so the test needs no IPv6
  // server.
  ExpectError("Unsupported protocol: ftp");
  client->Connect("::1", 81);
  EXPECT_TRUE(WasLogged("[ws_uri] ftp://[::1]:81/::1"));
}

TEST_F(SocketTest, TheCloseCommandIsNotSentAndItsDropIsNotReported) {
  Connect();
  client->Send(std::make_shared<Msg>(Protocol::C_CLOSE_CONNECTION));
  EXPECT_THAT(Heard(), ElementsAre("Regular"));
  EXPECT_THAT(received, IsEmpty());
  // The client has dialled again by itself: the first socket is closed and a second one accepted.
  EXPECT_THAT(peers, SizeIs(2));
  EXPECT_EQ(peers.front()->State(), WebSocketState::Closed);
}

TEST_F(SocketTest, TheTwoAdaptersReportAFailureEachInItsOwnWay) {
  AllowError("Socket error");
  const std::string url = fmt::format("ws://127.0.0.1:{}", Loopback::ClosedPort);
  const auto fail = [&](WebSocketLibrary library) {
    // The library is bound before the factory is created, so each call gets a socket of the kind
    // it asks for.
    Services->BindInstance(std::make_shared<WebSocketLibrary>(library));
    const auto socket = Services->Create<WebSocketFactory>()->Create(url);
    std::vector<std::string> reports;
    socket->DisconnectedEvent().Subscribe(
        owner, [&](int code, const std::string&) { reports.push_back(std::to_string(code)); });
    socket->Connect();
    StepFrames();
    reports.push_back(socket->Error().value());
    return reports;
  };
  // One adapter reports a single close and names the URL; the other first reports a code 0 and
  // gives the system's reason. Code that listens to either must cope with one report or two.
  EXPECT_THAT(fail(WebSocketLibrary::WebSocketLib), ElementsAre("1006", "Socket closed: " + url));
  EXPECT_THAT(fail(WebSocketLibrary::AltHttp), ElementsAre("0", "1006", "Connection refused"));
}

TEST_F(SocketTest, LeavingAKnownNetworkClosesTheSocket) {
  using namespace NetworkState;
  Connect();
  // No network was known before this, so the first state is just noted. The change to Cellular
  // leaves a known one and closes the socket.
  NetworkStateHandler::NetStateChangedEvent().Raise(NetState::WiFi);
  EXPECT_THAT(Heard(), IsEmpty());
  NetworkStateHandler::NetStateChangedEvent().Raise(NetState::Cellular);
  EXPECT_THAT(Heard(), Contains("Regular"));
  EXPECT_TRUE(WasLogged("NetState changed from WiFi to Cellular"));
}

}  // namespace
}  // namespace Testing
