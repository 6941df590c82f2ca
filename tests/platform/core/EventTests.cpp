/*
 * Checks events, scopes, scheduled calls and reactive values where handlers change or destroy what
 * is calling them. Subscriptions belong to an owner, either an object or a scope, and go silent
 * when it ends. The tests record what listeners hear and compare the whole sequence, so a missing,
 * extra or misplaced call shows up.
 */
#include <gmock/gmock.h>

#include "platform/core/Event.h"
#include "platform/core/ScheduledCall.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/reactive/ReactiveProperty.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// Its event is a member, so destroying the listener from a handler of Closed also destroys the
// event being raised.
struct Listener final : Object {
  void Hear(int value) { Heard.push_back(value); }
  std::vector<int> Heard;
  Event<> Closed;
};

TEST(Object, AHandlerMayDropTheObjectThatItRunsIn) {
  auto window = Make<Listener>();
  const Ref<Listener> weak = window;
  Listener* raw = window.get();
  // The raw pointer stays usable after the reset because the object outlives the delivery. For
  // everyone else it has ended at once: the second handler is skipped, the Ref is empty, and using
  // the Ref throws.
  raw->Closed.Subscribe(raw, [&] {
    window.reset();
    raw->Hear(1);
  });
  raw->Closed.Subscribe(raw, [&] { ADD_FAILURE() << "Called after its owner had gone"; });

  raw->Closed.Raise();

  EXPECT_THAT(raw->Heard, ElementsAre(1));
  EXPECT_FALSE(weak);
  EXPECT_THROW(weak->Hear(2), std::logic_error);
}

TEST(Event, ToleratesChangesDuringDelivery) {
  Event<int> event;
  const Scope scope;
  Listener removed;
  Listener added;
  // Raise(1) removes a listener whose turn has not come and adds another, then raises 2 from
  // within. The removed one hears nothing. The added one hears the inner 2 but not the outer 1,
  // because it joined after that raise had begun.
  event.Subscribe(scope, [&](int value) {
    if (value != 1) return;
    event.Unsubscribe(&removed, &Listener::Hear);
    event.Subscribe(&added, &Listener::Hear);
    event.Raise(2);
  });
  event.Subscribe(&removed, &Listener::Hear);

  event.Raise(1);

  EXPECT_THAT(removed.Heard, ElementsAre());
  EXPECT_THAT(added.Heard, ElementsAre(2));
}

TEST(Event, SurvivesBeingDestroyedByAHandler) {
  auto event = std::make_unique<Event<int>>();
  Listener later;
  // The event is destroyed halfway through its own delivery, and the second handler must still get
  // the 7.
  event->Subscribe(&later, [&] { event.reset(); });
  event->Subscribe(&later, &Listener::Hear);
  event->Raise(7);
  EXPECT_THAT(later.Heard, ElementsAre(7));
}

TEST(Event, ARaiseLetsGoOfWhatHadEndedByItsTurnAndKeepsWhatWasSubscribedMeanwhile) {
  Event<int> event;
  Listener listener, added;
  Scope before, during, third;
  auto first = std::make_shared<int>(), second = std::make_shared<int>(), last = std::make_shared<int>();
  const std::weak_ptr<int> endedBefore = first, endedDuring = second, endedLast = last;
  // The handler takes over the only shared pointer, so the weak pointer expires exactly when the
  // event destroys the handler. This makes it visible when an ended subscription is let go.
  event.Subscribe(before, [first = std::move(first)] { ADD_FAILURE() << "Called after its owner had gone"; });
  event.Subscribe(&listener, [&](int value) {
    // Ends the owner of a handler further down the list, which must then be skipped and freed in
    // the same raise.
    during.End();
    if (value == 2) event.Subscribe(&added, &Listener::Hear);
  });
  event.Subscribe(during, [second = std::move(second)] { ADD_FAILURE() << "Called after its owner had gone"; });
  event.Subscribe(third, [last = std::move(last)] {});
  event.Subscribe(&listener, &Listener::Hear);
  before.End();

  event.Raise(1);
  EXPECT_TRUE(endedBefore.expired());
  EXPECT_TRUE(endedDuring.expired()) << "ended before its turn came";
  EXPECT_FALSE(endedLast.expired());

  // This handler ends between two raises, and the next raise subscribes a new one while it also
  // has to clear the old. The new one must survive that: it misses 2 and hears 3.
  third.End();
  event.Raise(2);
  event.Raise(3);
  EXPECT_TRUE(endedLast.expired());
  EXPECT_THAT(listener.Heard, ElementsAre(1, 2, 3));
  EXPECT_THAT(added.Heard, ElementsAre(3));
}

TEST(Event, AGuardedDeliveryGoesOnAfterAnException) {
  Event<int> event;
  Listener listener;
  event.Subscribe(&listener, [] { throw std::runtime_error("broken handler"); });
  event.Subscribe(&listener, &Listener::Hear);

  // A plain Raise passes the exception on and never reaches the second handler, so 1 is not heard.
  // The guarded one logs it and carries on, so 2 is.
  EXPECT_THROW(event.Raise(1), std::runtime_error);
  event.RaiseGuarded(2);

  ExpectError("broken handler");
  EXPECT_THAT(listener.Heard, ElementsAre(2));
}

TEST(Scope, EndsWhenRenewedAndWithItsParent) {
  Event<int> event;
  Listener listener;
  Scope scope(&listener);
  const auto subscribe = [&] { event.Subscribe(scope, [&](int value) { listener.Hear(value); }); };

  subscribe();
  // Renew ends the first subscription, or the 1 would be heard twice. After the parent has ended,
  // Renew cannot revive the scope, and the last subscription stays silent.
  scope.Renew();
  subscribe();
  event.Raise(1);
  listener.EndLifetime();
  scope.Renew();
  subscribe();
  event.Raise(2);

  EXPECT_THAT(listener.Heard, ElementsAre(1));
}

TEST(ScheduledCall, FiresOnTheClockUntilCancelledOrOrphaned) {
  auto listener = Make<Listener>();
  std::vector<int> calls;
  // The repeating call fires at 1 and 2 seconds with the single one at 1.5 between them, giving 1,
  // 0, 1. The cancelled call would have added -1, and the repeating one two more entries if it had
  // outlived its owner.
  After(1500ms, {listener.get(), [&] { calls.push_back(0); }});
  After(1s, {listener.get(), [&] { calls.push_back(-1); }}).Cancel();
  Every(1s, {listener.get(), [&] { calls.push_back(1); }});

  StepFor(2s);
  listener.reset();
  StepFor(2s);

  EXPECT_THAT(calls, ElementsAre(1, 0, 1));
}

TEST(ReactiveProperty, ReplaysAndThenNotifiesOfChangesOnly) {
  ReactiveProperty<int> coins(5);
  Listener listener;
  std::vector<int> gains;
  // A plain subscriber gets the current 5 at once, while a pairwise one waits for a change.
  // Setting 5 again is no change, 8 gives a gain of 3, and the forced notification repeats 8 with
  // a gain of 0.
  coins.Subscribe(&listener, &Listener::Hear);
  coins.SubscribePairwise(&listener, [&](int before, int after) { gains.push_back(after - before); });

  coins = 5;
  coins = 8;
  coins.SetAndForceNotify(8);

  EXPECT_THAT(listener.Heard, ElementsAre(5, 8, 8));
  EXPECT_THAT(gains, ElementsAre(3, 0));
}

TEST(ReactiveCollections, ReportEachChangeAfterMakingIt) {
  const Scope scope;
  std::vector<std::string> log;
  ReactiveCollection<std::string> list;
  // Reads the count inside the handler: "-c 2" proves that the item was already gone when the
  // event came.
  list.Removed.Subscribe(scope, [&](const auto& e) { log.push_back(fmt::format("-{} {}", e.Value, list.Count())); });
  list.Reset.Subscribe(scope, [&] { log.emplace_back("reset"); });
  ReactiveDictionary<int, std::string> map;
  map.Replaced.Subscribe(scope, [&](const auto& e) { log.push_back(e.OldValue + ">" + e.NewValue); });

  for (const char* item : {"a", "b", "c"}) list.Add(item);
  list.Move(0, 2);
  EXPECT_THAT(list.Items(), ElementsAre("b", "c", "a"));
  // After the move the list is b, c, a, so index 1 is c. Clear afterwards reports one reset and no
  // removals.
  list.Remove(list[1]);
  list.Clear();
  // The second 1 replaces an entry and is reported even though old and new value are equal.
  for (const int key : {9, 1, 5, 1}) map.Set(key, "x");
  map.Remove(9);

  EXPECT_THAT(log, ElementsAre("-c 2", "reset", "x>x"));
  EXPECT_THAT(map.Keys(), ElementsAre(1, 5));
}

}  // namespace
}  // namespace Testing
