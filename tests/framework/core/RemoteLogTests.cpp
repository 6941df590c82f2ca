/*
 * Follows a log call on its way to the remote service: the strategy turns it into an event, a
 * sending strategy decides whether it goes out, and the sender posts it in batches. The early
 * stages are checked against an in-memory outbox, the last against a local web server. The bounded
 * queue is tested by itself, also under concurrent use.
 */
#include <array>
#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/logging/remote/FixedSizedConcurrentQueue.h"
#include "framework/core/logging/remote/LogglyStrategy.h"
#include "framework/core/logging/remote/Sender.h"
#include "platform/text/Strings.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/network/FakeWebServer.h"
#include "support/network/Loopback.h"
#include "support/stage/Headless.h"

namespace Testing {
namespace {

using CV::Framework::Core::Collections::FixedSizedConcurrentQueue;
using namespace CV::Framework::Core::Logger;
using namespace CV::Framework::Core::Logger::Strategies::Loggly;
using CV::Framework::Core::Logger::LogType;
using testing::_;
using testing::ElementsAre;
using testing::Pair;

// Takes the sender's place and keeps the events in the order of sending, so that a test can
// compare them as one string.
struct Outbox final : ISender {
  void Send(LogEvent event) override { Events.push_back(std::move(event)); }

  std::string Messages() const {
    std::vector<std::string> messages;
    for (const LogEvent& event : Events) messages.push_back(event.Message);
    return Join(messages, " ");
  }

  std::vector<LogEvent> Events;
};

LogEvent EventOf(std::string message, LogType type = LogType::Log) { return {type, "", std::move(message)}; }

TEST(RemoteLogTest, AnErrorTakesTheEventsAroundItAlong) {
  const auto outbox = std::make_shared<Outbox>();
  // Three events before an error and two after it are sent. Error 6 brings 3 to 5 along; error 8
  // arrives within the tail of 6 and starts a new one, which ends at 10. Nothing is sent twice,
  // and 11 is lost because 12 to 14 push it out before 15 arrives.
  ErrorTriggeredWithContextSendingStrategy strategy(outbox, 3, 2);

  for (int i = 1; i <= 14; ++i) {
    const LogType type = i == 6 || i == 8 ? LogType::Error : LogType::Warning;
    strategy.EnqueueEvent(EventOf(std::to_string(i), type));
  }
  strategy.EnqueueEvent(EventOf("15", LogType::Exception));

  EXPECT_EQ(outbox->Messages(), "3 4 5 6 7 8 9 10 12 13 14 15");
}

TEST(RemoteLogTest, TheRingKeepsItsNewestItemsWhileThreadsFillAndEmptyIt) {
  FixedSizedConcurrentQueue<int> ring(5);
  for (int i = 1; i <= 7; ++i) ring.Enqueue(i);
  // Seven items into five places: 1 and 2 were pushed out.
  EXPECT_THAT(ring.DequeueAll(), ElementsAre(3, 4, 5, 6, 7));
  EXPECT_TRUE(ring.DequeueAll().empty());

  // Two writers, and a reader that empties the ring as it goes; each writer's items stay in order.
  constexpr int Count = 20'000;
  std::atomic<int> finished = 0;
  const auto fill = [&](int first) {
    for (int i = 0; i < Count; ++i) ring.Enqueue(first + i);
    // Counted only after the writer's last item is in the ring, so the loop below cannot end while
    // items are still to come.
    ++finished;
  };
  std::thread writer(fill, 0);
  std::thread other(fill, Count);
  std::vector<std::deque<int>> taken;
  while (finished < 2) taken.push_back(ring.DequeueAll());
  writer.join();
  other.join();
  // Picks up what was added between the loop's last emptying and the end of the writers.
  taken.push_back(ring.DequeueAll());

  std::array last{-1, -1};
  for (const std::deque<int>& items : taken) {
    ASSERT_LE(items.size(), 5);
    for (const int item : items) {
      // The writers use 0 to 19999 and 20000 to 39999, so the division tells whose item it is.
      // Gaps are allowed, since a full ring drops items, but a repeat or a step back is not.
      int& previous = last.at(item / Count);
      ASSERT_GT(item, previous);
      previous = item;
    }
  }
  // The very last item added cannot be pushed out, but the other writer's last one can, so only
  // one of the two is certain to arrive.
  EXPECT_TRUE(last[0] == Count - 1 || last[1] == 2 * Count - 1);
}

TEST(RemoteLogTest, CallsBecomeEventsWithTheDevicesIdentity) {
  const DataFolder data;
  const auto outbox = std::make_shared<Outbox>();
  const auto analytics = Make<LocalEngineAnalytics>(Event<bool>());
  LogglyStrategy strategy(std::make_shared<FullSendingStrategy>(outbox), *analytics);
  // Caused by the "{2}" call below, which has only two arguments.
  ExpectError("argument not found");

  strategy.LogFormat(LogType::Warning, LogType::Assert, "{kept}", {});
  // With neither format nor arguments there is nothing to say, and no event is made.
  strategy.Log(LogType::Log, {}, {});
  strategy.Log(LogType::Log, {}, fmt::make_format_args("a", 2));
  // A format that fails is not lost: the event carries the raw format and the arguments as
  // "{2}/[a;b]".
  strategy.LogFormat(LogType::Log, {}, "{2}", fmt::make_format_args("a", "b"));
  strategy.LogException(std::out_of_range("far"), "Card", "");

  EXPECT_EQ(outbox->Messages(), "{kept} a;2 {2}/[a;b] Context: Card Exception: std::out_of_range: far");
  EXPECT_THAT(
      outbox->Events.at(0).ToWwwForm(),
      ElementsAre(Pair("level", "Warning"), Pair("type", "Assert"), Pair("timestamp", "2025-01-15T12:00:00.0000000Z"),
                  Pair(_, analytics->UserId()), Pair(_, std::to_string(analytics->SessionId())), Pair("deviceModel", _),
                  Pair("deviceUniqueIdentifier", _), Pair("operatingSystem", _), Pair("message", "{kept}")));
}

TEST(RemoteLogTest, ACutIsMarkedUnlessTheLimitIsTiny) {
  const LogEvent event = EventOf(std::string(100, 'x'));
  // The text before the x's takes 24 characters. A limit of 31 leaves 7, enough for four x's and
  // the dots; 30 leaves 6, which are all given to the message.
  EXPECT_EQ(event.ToUrlEncodedContent(31), "level=Log&type=&message=xxxx...");
  EXPECT_EQ(event.ToUrlEncodedContent(30), "level=Log&type=&message=xxxxxx");
}

TEST(RemoteLogTest, TheSenderRefusesWhatTheServiceWould) {
  EXPECT_THROW(Sender({"host", " "}), std::invalid_argument);
  EXPECT_THROW(Sender({"", "token"}), std::invalid_argument);

  Sender sender({"host", "token"});
  // The largest accepted pair; one more on either value is refused in the list below.
  sender.SetLimits(1'000'000, 4'000'001);
  for (const auto [event, batch] : {std::pair{0, 0}, {1'000'001, 0}, {1, -1}, {1'000'000, 4'000'002}, {2, INT_MAX}}) {
    EXPECT_THROW(sender.SetLimits(event, batch), std::invalid_argument) << event << ", " << batch;
  }
}

TEST(RemoteLogTest, BatchesArePostedInOrderAndAFailedOneIsDropped) {
  const Headless headless;
  FakeWebServer service(Loopback::TrustedIdentity());
  service.On("/bulk/secret", {{.Status = 500}});
  service.On("/inputs/secret", {{}});
  // Tags are trimmed, and empty or repeated ones dropped, which leaves "a,b" in the header.
  Sender sender({fmt::format("127.0.0.1:{}", service.Port()), "secret", {{" a ", "a", "", "b"}}});
  // The first two events take 30 + 1 + 27 = 58 characters, so the limit of 50 closes a batch once
  // it is passed rather than capping it, and "three" has to wait for the next one.
  sender.SetLimits(1000, 50);

  // Sends from another thread, and joins it before any frame is stepped, so all three events are
  // queued when the first batch is formed.
  std::thread([&] {
    for (const char* message : {"one\n", "two", "three"}) sender.Send(EventOf(message));
  }).join();
  ASSERT_TRUE(StepUntil([&] { return service.Requests().size() == 2; }));
  // Gives a repeat of the failed batch time to show up; it would then take the place of "four" as
  // the third request.
  StepFrames(5);
  sender.Send(EventOf("four"));
  ASSERT_TRUE(StepUntil([&] { return service.Requests().size() == 3; }));

  const auto& requests = service.Requests();
  EXPECT_EQ(requests[0].Path, "/bulk/secret");
  // The newline within the message is encoded, because a bare one separates the events of a batch.
  EXPECT_EQ(requests[0].Body, "level=Log&type=&message=one%0A\nlevel=Log&type=&message=two");
  EXPECT_EQ(requests[0].Headers.Get("X-LOGGLY-TAG"), "a,b");
  // An event that travels alone goes to a different route than a batch.
  EXPECT_EQ(requests[1].Path, "/inputs/secret");
  EXPECT_EQ(requests[1].Field("message"), "three");
  EXPECT_EQ(requests[2].Field("message"), "four");
  // The token is part of each request's path, and the refused batch must not bring it into the
  // log.
  EXPECT_FALSE(WasLogged("secret"));
}

}  // namespace
}  // namespace Testing
