/*
 * Exercises the signal bus, the message bus, the log text of what they carry and the dispatcher
 * for numbered messages. The records declared first describe their bases and members, and the
 * buses and formatters work from these descriptions. A sent object goes to the subscribers of its
 * interfaces, its class and its bases, and is also written to the log, where several tests look
 * for it. Subscriptions belong either to a Scope or to a Listener and end with that owner.
 */
#include <deque>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/logging/CVLog.h"
#include "framework/core/messages/AsyncMessageNotifySender.h"
#include "framework/core/messages/LogFormatterResolver.h"
#include "framework/core/messages/NetMessageDispatcher.h"
#include "platform/tasks/Waits.h"
#include "support/Buses.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

using CV::Framework::Network::Messages::LogFormatter::DefaultLogFormatter;
using Plumtide::Scenes::Project::LogFormatters::CollectionCollapsedLogFormatter;
using Plumtide::Scenes::Project::LogFormatters::JsonConverters::CollectionToCountJsonConverter;

namespace Testing {
namespace {

using testing::ElementsAre;

struct INamedSignal : ISignal {
  DESCRIBE_BASES(INamedSignal, ISignal)
  virtual ~INamedSignal() = default;
  virtual std::string Name() const = 0;
};

struct ScoreSignal : Signal {
  DESCRIBE(ScoreSignal, (Signal), (Score))
  int Score = 0;
};

// Has a base class and an interface of its own, which lets the tests tell apart the order and the
// precedence of the two.
struct BonusSignal final : ScoreSignal, INamedSignal {
  DESCRIBE(BonusSignal, (ScoreSignal, INamedSignal), (Items))
  std::string Name() const override { return "bonus"; }
  // Leaves Score alone. The pool test uses this to tell a cleared signal from a newly made one.
  void Clear() { Items.clear(); }
  std::vector<int> Items;
};

struct Account {
  DESCRIBE(Account, (), (Name, AccessToken, Tokens, Self))
  std::string Name;
  std::optional<std::string> AccessToken;
  // Resembles the name of a secret but has to stay readable in the log, unlike AccessToken.
  int Tokens = 0;
  // Does not own its target and may point back to the same record, which makes a cycle.
  const Account* Self = nullptr;
};

// Stays an incomplete type, so a description can hold a pointer to it but knows nothing of its
// members.
struct Undeclared;

struct Shelf {
  DESCRIBE(Shelf, (), (Label, Boxes))
  std::string Label;
  std::vector<std::vector<int>> Boxes;
};

// Brings together the shapes that the collapsed log form must tell apart: text, map, deque, absent
// list, list of records and a single record behind a pointer.
struct StockSignal : Signal {
  DESCRIBE(StockSignal, (Signal), (Name, Prices, Queue, Missing, Receipts, Shelves, Main))
  std::string Name;
  std::map<std::string, int> Prices;
  std::deque<int> Queue;
  std::optional<std::vector<int>> Missing;
  std::vector<std::string> Receipts;
  std::vector<Shelf> Shelves;
  std::shared_ptr<Shelf> Main;
};

struct LoginSignal : Signal {
  DESCRIBE(LoginSignal, (Signal), (Password, User, Form, Done, Opaque))
  std::string Password;
  std::shared_ptr<Account> User;
  std::map<std::string, std::string> Form;
  Action Done;
  std::shared_ptr<Undeclared> Opaque;
};

struct AskNotify : MessageNotify {
  DESCRIBE(AskNotify, (MessageNotify), (Id))
  int Id = 0;
};

// Clear assigns a fresh value and so resets the inherited members along with Text.
struct AnswerSync : MessageSync {
  DESCRIBE(AnswerSync, (MessageSync), (Text))
  void Clear() { *this = {}; }
  std::string Text;
};

struct RefusalSync : EmptyMessageSync {
  DESCRIBE_BASES(RefusalSync, EmptyMessageSync)
};

struct Listener : Object {
  void OnScore(const ScoreSignal& signal) { Scores.push_back(signal.Score); }
  void OnAnything() { ++Calls; }
  // Takes the signal by value because the coroutine goes on a frame later, when the sender's
  // object may be gone; the copy lives in the coroutine's frame.
  Task<> OnScoreLater(ScoreSignal signal) {
    co_await NextFrame();
    OnScore(signal);
  }

  std::vector<int> Scores;
  int Calls = 0;
};

struct BusTest : testing::Test, Buses {
  std::shared_ptr<Listener> Ear = Make<Listener>();
  Scope Listening;
};

TEST_F(BusTest, DeliversToInterfacesThenTheTypeThenItsBases) {
  std::vector<std::string> heard;
  // The subscriptions are made in exactly the reverse of the order in which the handlers are
  // expected to be called.
  Signals->Subscribe<Signal>(Listening, [&] { heard.push_back("Signal"); });
  Signals->Subscribe(Listening, [&](const ScoreSignal& signal) { heard.push_back(std::to_string(signal.Score)); });
  Signals->Subscribe<BonusSignal>(Listening, [&] { heard.push_back("BonusSignal"); });
  Signals->Subscribe(Listening, [&](const INamedSignal& signal) { heard.push_back(signal.Name()); });
  Signals->Subscribe<ISignal>(Listening, [&](const AnySignal& signal) {
    // A subscriber to the interface still reaches the real object: As finds a base class of it and
    // gives null for an unrelated type.
    EXPECT_EQ(signal.As<ScoreSignal>()->Score, 7);
    EXPECT_EQ(signal.As<LoginSignal>(), nullptr);
    heard.emplace_back(signal.Type().Id.Name());
  });

  BonusSignal bonus;
  bonus.Score = 7;
  Signals->Send(bonus);

  EXPECT_THAT(heard, ElementsAre("BonusSignal", "bonus", "BonusSignal", "7", "Signal"));
}

TEST_F(BusTest, AMethodIsSubscribedOnceAndCanBeUnsubscribed) {
  // Nothing is subscribed yet, and this must pass without effect.
  Signals->Unsubscribe(Ear.get(), &Listener::OnScore);
  Signals->Subscribe(Ear.get(), &Listener::OnScore);
  Signals->Subscribe(Ear.get(), &Listener::OnScore);
  // Another method of the same object is a subscription of its own. It is no duplicate, and it
  // survives the removal of OnScore, hence two calls.
  Signals->Subscribe<ScoreSignal>(Ear.get(), &Listener::OnAnything);
  Signals->Send(ScoreSignal{.Score = 1});
  Signals->Unsubscribe(Ear.get(), &Listener::OnScore);
  Signals->Send(ScoreSignal{.Score = 2});

  EXPECT_THAT(Ear->Scores, ElementsAre(1));
  EXPECT_EQ(Ear->Calls, 2);
  EXPECT_EQ(CountLogged("Duplicate subscription attempt to signal"), 1);
}

TEST_F(BusTest, ChangesWaitForTheOutermostDelivery) {
  const auto late = Make<Listener>();
  Signals->Subscribe(Listening, [&](const ScoreSignal& signal) {
    // The nested Send below enters this handler again; without this check it would recurse without
    // end.
    if (signal.Score != 1) return;
    Signals->Unsubscribe(Ear.get(), &Listener::OnScore);
    Signals->Subscribe(late.get(), &Listener::OnScore);
    Signals->Send(ScoreSignal{.Score = 2});
  });
  Signals->Subscribe(Ear.get(), &Listener::OnScore);

  Signals->Send(ScoreSignal{.Score = 1});
  Signals->Send(ScoreSignal{.Score = 3});

  // Both changes made while 1 is delivered wait until that delivery is over. The nested 2
  // therefore still reaches Ear, followed by the 1 that was under way, while late starts with 3.
  EXPECT_THAT(Ear->Scores, ElementsAre(2, 1));
  EXPECT_THAT(late->Scores, ElementsAre(3));
}

TEST_F(BusTest, AnOwnerThatEndsDuringTheDeliveryIsNotCalled) {
  Scope shown;
  // Renewing the scope ends what it owned at once. Unlike an explicit Unsubscribe, this takes
  // effect within the running delivery.
  Signals->Subscribe<ScoreSignal>(Listening, [&] { shown.Renew(); });
  Signals->Subscribe(shown, Ear.get(), &Listener::OnScore);
  Signals->SendEmpty<ScoreSignal>();
  EXPECT_TRUE(Ear->Scores.empty());

  // The subscription that ended with its scope does not count as a duplicate of this one.
  Signals->Subscribe(Ear.get(), &Listener::OnScore);
  Signals->Send(ScoreSignal{.Score = 4});
  EXPECT_THAT(Ear->Scores, ElementsAre(4));
}

TEST_F(BusTest, AHandlerThatThrowsStopsNobodyElse) {
  ExpectError("Exception in signal Testing::(anonymous namespace)::ScoreSignal handler");
  Signals->Subscribe<ScoreSignal>(Listening, [] { throw std::runtime_error("broken"); });
  // This handler finishes a frame later, which is why the test steps frames before it looks at the
  // scores.
  Signals->Subscribe(Ear.get(), &Listener::OnScoreLater);
  Signals->Subscribe<Signal>(Ear.get(), &Listener::OnAnything);

  Signals->Send(ScoreSignal{.Score = 5});
  StepFrames();

  EXPECT_THAT(Ear->Scores, ElementsAre(5));
  EXPECT_EQ(Ear->Calls, 1);
}

TEST_F(BusTest, PooledSignalsComeBackClearedAndOldestFirst) {
  auto first = Signals->GetSignal<BonusSignal>();
  // Made outside the pool, yet it joins the pool as well, because Send takes over the ownership.
  auto second = std::make_unique<BonusSignal>();
  // The raw addresses are noted now, since the moves below leave both pointers empty.
  const std::array addresses{first.get(), second.get()};
  first->Items = {1, 2};
  first->Score = 9;
  Signals->Send(std::move(first));
  Signals->Send(std::move(second));

  auto reused = Signals->GetSignal<BonusSignal>();
  EXPECT_EQ(reused.get(), addresses[0]);
  EXPECT_TRUE(reused->Items.empty());
  // The old 9 proves that this is the same object, on which Clear has been called.
  EXPECT_EQ(reused->Score, 9);
  EXPECT_EQ(Signals->GetSignal<BonusSignal>().get(), addresses[1]);

  Signals->Send(std::move(reused));
  // Drops the pooled signals. The bus can still be asked for one afterwards, and the 0 shows that
  // it is new.
  Signals->Dispose();
  EXPECT_EQ(Signals->GetSignal<BonusSignal>()->Score, 0);
}

// Masking goes by name, for members and map keys alike: Password, AccessToken and "access_token"
// are hidden, Tokens is not. The expected text stops after Form, so the form of Done and Opaque is
// left open.
TEST_F(BusTest, SecretsAreMaskedInTheLogAtAnyDepth) {
  Signals->Send(LoginSignal{.Password = "hunter2",
                            .User = std::make_shared<Account>(Account{"Ann \"A\"\n", "abc", 12}),
                            .Form = {{"access_token", "xyz"}, {"game", "7"}}});

  EXPECT_TRUE(WasLogged(R"(Signal: LoginSignal {"Password":"***","User":{"Name":"Ann \"A\"\n","AccessToken":"***",)"
                        R"("Tokens":12,"Self":null},"Form":{"access_token":"***","game":"7"},)"));
}

TEST(LogTextTest, RecordsThatReferToEachOtherEnd) {
  Account account;
  account.Self = &account;
  // A record met again inside itself is written as "...", which ends the recursion.
  EXPECT_THAT(ToLogText(account), testing::HasSubstr(R"("Self":"...")"));
}

TEST_F(BusTest, TheFormatterOfTheNearestClassWinsOverAnInterface) {
  const auto resolver = Services->Resolve<Messages::LogFormatter::ILogFormatterResolver>();
  BonusSignal bonus;
  bonus.Items = {4, 5, 6};
  const AnySignal signal(bonus);

  // Null does not switch logging off; the built-in format still applies.
  resolver->SetDefaultFormatter(nullptr);
  EXPECT_EQ(resolver->Resolve(signal), R"(BonusSignal {"Score":0,"Items":[4,5,6]})");
  resolver->SetEmptyFormatterFor<INamedSignal>();
  Signals->Send(bonus);
  // The signal has no formatter of its own class here, so the empty one of its interface applies
  // and no line is written.
  EXPECT_FALSE(WasLogged("Signal: "));
  resolver->SetFormatter<ScoreSignal>(std::make_shared<CollectionCollapsedLogFormatter>());
  // ScoreSignal is a base class and beats the interface, although BonusSignal names both directly.
  // The collapsed form gives Items as its count, 3.
  EXPECT_EQ(resolver->Resolve(signal), R"(BonusSignal{"Score":0,"Items":3})");
}

TEST(LogTextTest, TheCollapsedFormCountsEveryCollectionAtAnyDepthAndLeavesTextsAlone) {
  const StockSignal stock{.Name = "summer",
                          .Prices = {{"a", 1}, {"b", 2}},
                          .Receipts = {"x", "y", "z"},
                          .Shelves = {{}, {}},
                          .Main = std::make_shared<Shelf>(Shelf{"top", {{1, 2}, {3}}})};

  // An empty collection counts 0, while an absent one stays null. Shelves becomes 2 without a look
  // inside; Main is a record and is entered, where Boxes counts its two outer lists and not the
  // three numbers.
  EXPECT_EQ(CollectionCollapsedLogFormatter().Format(AnySignal(stock)),
            R"(StockSignal{"Name":"summer","Prices":2,"Queue":0,"Missing":null,"Receipts":3,"Shelves":2,)"
            R"("Main":{"Label":"top","Boxes":2}})");
  EXPECT_THAT(*DefaultLogFormatter().Format(AnySignal(stock)), testing::HasSubstr(R"("Boxes":[[1,2],[3]])"));
  // The converter works in one direction, as a count cannot be turned back into a collection.
  EXPECT_THROW(CollectionToCountJsonConverter().ReadJson(Json(2)), std::logic_error);
}

TEST_F(BusTest, OnlyNotifiesAreStampedAndFamiliesHearTheirMembers) {
  const auto& asked = Record<AskNotify>();
  const auto& answered = Record<AnswerSync>();
  const auto everything = Make<Listener>();
  Messages->Subscribe<IMessageSync>(Ear.get(), &Listener::OnAnything);
  Messages->Subscribe<IMessage>(everything.get(), &Listener::OnAnything);
  // Moves the clock on, so that a stamped time can be told from the default 0.
  StepFor(1s);

  Messages->Send(AskNotify{.Id = 3});
  Messages->Send(AnswerSync{.Text = "yes"});

  EXPECT_FLOAT_EQ(asked.at(0).Time, Time::Unscaled().count());
  EXPECT_EQ(answered.at(0).Time, 0);
  // The family of syncs hears just the answer, the family of all messages hears both.
  EXPECT_EQ(Ear->Calls, 1);
  EXPECT_EQ(everything->Calls, 2);
  EXPECT_TRUE(WasLogged(R"(Message: AskNotify {"Id":3})"));
}

TEST_F(BusTest, ARequestKeepsACopyOfTheFirstReplyEvenIfItComesAtOnce) {
  // Replies from within the sending of the request, so the sender must already be listening when
  // it sends.
  Messages->Subscribe<AskNotify>(Listening, [&] {
    auto answer = Messages->GetMessage<AnswerSync>();
    answer->Text = "first";
    // Gives the message back to the pool, where Clear may wipe its text. The awaited result must
    // therefore be a copy.
    Messages->Send(std::move(answer));
    Messages->Send(AnswerSync{.Text = "second"});
  });

  // The sender is a temporary and gone after this statement, while its two tasks live on.
  const auto [answer, refusal] =
      Messages::Async::AsyncMessageNotifySender<AskNotify, AnswerSync, RefusalSync>(*Messages, *Messages)
          .Send({.Id = 1});

  EXPECT_EQ(answer.Result().Text, "first");
  EXPECT_FALSE(refusal.IsCompleted());
  // The replies complete separately: the refusal can still arrive after the answer has settled its
  // own task.
  Messages->Send(RefusalSync());
  EXPECT_TRUE(refusal.IsCompletedSuccessfully());
}

TEST_F(BusTest, AReplyAfterTheCallerHasGivenUpIsHarmless) {
  auto wait =
      TimeoutAfter(Messages::Async::AsyncMessageNotifySender<AskNotify, AnswerSync>(*Messages, *Messages).Send({}), 3s);
  StepFor(4s);
  EXPECT_THROW(wait.Result(), TimeoutException);
  // Lets go of the timed-out task before the late answer comes. The test has no expectation after
  // that; it passes if the last Send neither throws nor crashes.
  wait = {};
  StepFrames();
  Messages->Send(AnswerSync());
}

// The virtual destructor makes the class polymorphic, which a checked cast down to Ball needs.
struct Wire {
  virtual ~Wire() = default;
};
struct Ball : Wire {
  int Number = 42;
};
struct WireListener : Object {
  void OnBall(const Ball& ball) { Heard.push_back(ball.Number); }
  void OnWire(const Wire&) { Heard.push_back(0); }
  std::vector<int> Heard;
};

TEST(NetMessageDispatcherTest, AMessageOfTheWrongClassFailsOnlyThatHandler) {
  ExpectError("bad_cast");
  NetMessageDispatcher<Wire> dispatcher;
  const auto listener = Make<WireListener>();
  dispatcher.Add(7, dispatcher.HandlerOf(listener.get(), &WireListener::OnBall));
  dispatcher.Add(7, dispatcher.HandlerOf(listener.get(), &WireListener::OnWire));

  dispatcher.Dispatch(8, Ball());
  // Both handlers are registered for 7, but a plain Wire is no Ball: the first fails with
  // bad_cast, which is logged, and the second still adds its 0.
  dispatcher.Dispatch(7, Wire());
  // The handler is found by object and method, so no handle from Add has to be kept. The Ball that
  // follows adds 42 and no second 0.
  dispatcher.Remove(7, HandlerIdentity::Of(listener.get(), &WireListener::OnWire));
  dispatcher.Dispatch(7, Ball());

  EXPECT_THAT(listener->Heard, ElementsAre(0, 42));
}

}  // namespace
}  // namespace Testing
