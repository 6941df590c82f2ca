/*
 * Checks the handlers that translate between network messages and the application's own syncs and
 * notifies, with a fake net client in place of the server. Incoming messages enter through
 * Server->Receive and come out as recorded syncs; notifies enter through Messages and come out in
 * Server->Sent. Handlers are installed into a container before it starts, and work until that
 * container is disposed. The last test stands apart and checks the message pool.
 */
#include <gtest/gtest.h>

#include "framework/core/messages/NetMessagePool.h"
#include "net/codec/MsgFactory.h"
#include "net/handlers/HandlerInstaller.h"
#include "net/handlers/MessageMapper.h"
#include "support/Buses.h"
#include "support/FakeNetClient.h"
#include "support/LogWatch.h"

using CV::Framework::PlatformNetClient::Handlers::EmptyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformMultipleSyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace Testing {
namespace {

using Nio::Msg;

constexpr std::int16_t BallId = 400;
constexpr std::int16_t DaubId = 401;
constexpr std::int16_t LeaveId = 402;
constexpr std::int16_t OwnId = 403;

struct BallSync : MessageSync {
  DESCRIBE(BallSync, (MessageSync), (Number))
  int Number = 0;
};

struct TickSync : EmptyMessageSync {
  DESCRIBE_BASES(TickSync, EmptyMessageSync)
};

struct DaubNotify : MessageNotify {
  DESCRIBE(DaubNotify, (MessageNotify), (Number))
  int Number = 0;
};

struct LeaveNotify : EmptyMessageNotify {
  DESCRIBE_BASES(LeaveNotify, EmptyMessageNotify)
};

// Sets its id in its constructor, so it goes out as 403 even from OwnIdHandler, which is installed
// under 402.
struct OwnIdMsg : Msg {
  OwnIdMsg() : Msg(OwnId) {}
};

class BallSyncHandler final : public PlatformSyncHandler<BallSync, Msg::Int, BallId> {
  void Handle(const Msg::Int& message) override { Send({.Number = message.value}); }
};

// Unlike BallSyncHandler, which is tied to one sync type, this one names the type at each Send, so
// one message can give several syncs.
class EchoHandler final : public PlatformMultipleSyncHandler<Msg::Int, DaubId> {
  void Handle(const Msg::Int& message) override {
    Send(BallSync{.Number = message.value});
    Send(GetMessage<TickSync>());
  }
};

// The outgoing direction: the notify comes in, and GetMessage supplies an Int that already bears
// the handler's id, leaving just the value to fill in.
class DaubNotifyHandler final : public PlatformNotifyHandler<DaubNotify, Msg::Int, DaubId> {
  void Handle(const DaubNotify& notify) override {
    const auto message = GetMessage();
    message->value = notify.Number;
    Send(message);
  }
};

class OwnIdHandler final : public PlatformNotifyHandler<LeaveNotify, OwnIdMsg, LeaveId> {
  void Handle(const LeaveNotify&) override { Send(GetMessage()); }
};

// Sends while the container is still initializing its objects, so the notify is lost unless the
// handlers listen by then.
struct EarlySender final : IInitializable {
  void Initialize() override { Sender->Send(DaubNotify{.Number = 17}); }
  Inject<IMessageNotifySender> Sender;
};

struct HandlerTest : testing::Test, Buses {
  // The base Buses is built before the members and Server before this body runs, so both are ready
  // here. The binding has to precede Start, which each test calls itself.
  HandlerTest() { Services->BindInstance(Server); }

  std::shared_ptr<FakeNetClient> Server = Make<FakeNetClient>();
};

TEST_F(HandlerTest, EveryHandlerOfAnIdGetsItsMessagesEvenIfOneCannotReadThem) {
  HandlerInstaller::InstallBindings<BallSyncHandler, EmptySyncHandler<TickSync, BallId>, EchoHandler>(*Services);
  Services->Start();
  const auto& balls = Record<BallSync>();
  const auto& ticks = Record<TickSync>();
  // Announced before the Bool arrives: BallSyncHandler cannot cast it to an Int, while the empty
  // handler of the same id does not look at the content and still ticks. That makes two balls, 7
  // and 8, and three ticks.
  ExpectError("bad_cast");

  Server->Receive(Msg::Int(BallId, 7));
  Server->Receive(Msg::Bool(BallId, true));
  Server->Receive(Msg::Int(DaubId, 8));

  ASSERT_EQ(balls.size(), 2);
  EXPECT_EQ(balls[0].Number, 7);
  EXPECT_EQ(balls[1].Number, 8);
  EXPECT_EQ(ticks.size(), 3);
}

TEST_F(HandlerTest, NotifiesGoOutFromTheStartUnderTheHandlersIdUnlessTheClassHasItsOwn) {
  Services->Bind<EarlySender>();
  HandlerInstaller::InstallBindings<DaubNotifyHandler, EmptyNotifyHandler<LeaveNotify, LeaveId>, OwnIdHandler>(
      *Services);
  Services->Start();

  // Two handlers take this notify, so with the early 17 there are three messages, the last two in
  // the order of installation.
  Messages->Send(LeaveNotify());

  ASSERT_EQ(Server->Sent.size(), 3);
  EXPECT_EQ(Server->Sent[0]->getId(), DaubId);
  EXPECT_EQ(dynamic_cast<Msg::Int&>(*Server->Sent[0]).value, 17);
  EXPECT_EQ(Server->Sent[1]->getId(), LeaveId);
  EXPECT_EQ(Server->Sent[2]->getId(), OwnId);
}

TEST_F(HandlerTest, DisposedHandlersHearNothing) {
  // A child container can be disposed while the bus and the server live on, so a handler that
  // stayed subscribed would show up in the checks below.
  const auto scene = Make<Container>(Services.get());
  HandlerInstaller::InstallBindings<BallSyncHandler, DaubNotifyHandler>(*scene);
  scene->Start();
  const auto& balls = Record<BallSync>();

  scene->Dispose();
  Server->Receive(Msg::Int(BallId, 7));
  Messages->Send(DaubNotify());

  EXPECT_TRUE(balls.empty());
  EXPECT_TRUE(Server->Sent.empty());
}

// A message handed to the socket may still wait in its queue: the pool never hands it out again.
TEST(NetMessagePool, MakesEveryMessageAfreshEvenOneGivenBack) {
  const CV::Framework::Network::Messaging::NetMessagePool<Nio::IMsgFactory> pool(
      std::make_shared<const Nio::MsgFactory>());

  const auto first = pool.GetMessage(BallId);
  pool.Recycle(*first);
  const auto second = pool.GetMessage(BallId);

  // Both pointers are still held here, so the second message cannot just have landed at the freed
  // address of the first.
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->getId(), BallId);
}

}  // namespace
}  // namespace Testing
