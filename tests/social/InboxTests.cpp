/*
 * Drives the inbox from the server's side and from the player's side, then checks the model, the
 * stored flags and the signals that follow. The usual path is a sign-in by the fixture, a mail
 * list pushed through ReceiveList, an action on the inbox service and a look at the ids left in
 * the model. The mail switches come from a fixed remote config and from InboxServerConfig, and
 * have to be set before LoginOkSignal is sent. The last test builds the inbox from its scene
 * installer instead, to check which message bus it listens on.
 */
#include "framework/config/remoteconfig/IRemoteConfigManager.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/shared/LoginSignals.h"
#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "platform/storage/Files.h"
#include "profile/player/LevelStrategy.h"
#include "profile/player/PTDProfileModel.h"
#include "services/firebase/FirebaseRemoteConfigManager.h"
#include "social/inbox/InboxFeatureConfig.h"
#include "social/inbox/InboxHandlers.h"
#include "social/inbox/InboxInstaller.h"
#include "social/inbox/InboxService.h"
#include "social/inbox/PTDInboxService.h"
#include "social/inbox/signals/MailReadAnalyticSignal.h"
#include "support/PlayerFixture.h"
#include "support/scene/SceneTest.h"

using CV::Framework::Core::Timers::TimerPool;

namespace CV::Framework::Inbox {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct FixedRemoteConfig final : RemoteConfig::Core::IRemoteConfigManager {
  DESCRIBE_BASES(FixedRemoteConfig, IRemoteConfigManager)

  const ReactiveProperty<std::optional<bool>>& Initialized() const override { return IsReady; }
  std::map<std::string, RemoteConfig::Core::ConfigValuePtr> AllValues() const override { return {}; }
  Task<bool> ActivateAsync() override { return {}; }
  Task<LastFetchStatus> FetchAsync() override { return {}; }
  Task<LastFetchStatus> FetchAsync(Seconds) override { return {}; }
  Task<bool> FetchAndActivateAsync() override { return {}; }
  std::vector<std::string> GetKeysByPrefix(std::string_view) const override { return {}; }
  // Wraps the current text of Mailbox at every call, so a test can change Mailbox and the next
  // sign-in works with the new switches. A key other than "mailbox" gets an empty text.
  RemoteConfig::Core::ConfigValuePtr GetValue(const std::string& key) const override {
    return std::make_shared<RemoteConfig::Firebase::ConfigValueAdapter>(ConfigValue{key == "mailbox" ? Mailbox : ""});
  }
  Task<> SetDefaultsAsync(std::map<std::string, std::string>) override { return {}; }

  ReactiveProperty<std::optional<bool>> IsReady{true};
  // Turns on every switch. A switch that is absent counts as off: without rewardMailsEnabled, a
  // list of News(1) and Reward(2) leaves mail 1 alone.
  std::string Mailbox = R"({"enabled":true,"nonRewardMailsEnabled":true,"rewardMailsEnabled":true})";
};

Nio::MailboxMessage News(std::int64_t id) { return {.id = id, .title = "News", .type = MailType::news}; }
// Like News, this leaves expirationDate at its default. The store writes that as 1970-01-01, yet
// such a mail does not expire.
Nio::MailboxMessage Reward(std::int64_t id) { return {.id = id, .type = MailType::reward, .rewardProductId = 50}; }

// Counts from the moment of the call, so build the mail right before it is received. Negative
// seconds give a mail that has already run out on arrival.
Nio::MailboxMessage Expiring(std::int64_t id, int seconds) {
  return {.id = id, .expirationDate = static_cast<std::int32_t>(Timers::Epoch::Current() + seconds)};
}

struct InboxTest : PlayerFixture {
  InboxTest() {
    Services->Bind<FixedRemoteConfig>();
    Services->Bind<TimerPool>();
    Plumtide::Social::Inbox::BindInboxService(*Services);
    BindInboxHandlers(*Services);
    Services->Start();
    // The switch has to be on before the signal below, because the choice of mails is made anew at
    // each sign-in.
    Get<InboxServerConfig>().InboxEnabled = true;
    Signals->Send(LoginOkSignal());
  }

  // Sends the list as the server's own message, so it passes through the handlers bound above.
  // Deliver, in contrast, puts a finished sync on the bus.
  void ReceiveList(std::vector<Nio::MailboxMessage> mails) {
    Nio::SMailbox list;
    list.messages = std::move(mails);
    Server->Receive(list);
  }

  std::vector<std::int64_t> Ids() {
    std::vector<std::int64_t> ids;
    for (const auto& [id, mail] : Model().Mails()) ids.push_back(id);
    return ids;
  }

  IInboxService& Inbox() { return Get<IInboxService>(); }
  InboxServiceModel& Model() { return Get<InboxServiceModel>(); }
  // Looks the mail up at every call, so after Model().Clear() and a new list it gives the mail the
  // model holds now, not an earlier object.
  InboxMailPtr Mail(std::int64_t id) { return Model().Find(id); }

  const Path Store = Data / "InboxStoredData7";
};

TEST_F(InboxTest, TheSwitchesOfEachSignInChooseTheMails) {
  // Starts from an empty model, because a list that meets a filled one is merged with it. Both
  // configs are changed before the sign-in that takes them up.
  const auto idsWith = [&](std::string remote, bool rewardsOnly) {
    Model().Clear();
    Get<FixedRemoteConfig>().Mailbox = std::move(remote);
    Get<InboxServerConfig>().RewardsOnlyEnabled = rewardsOnly;
    Signals->Send(LoginOkSignal());
    ReceiveList({News(1), Reward(2)});
    return Ids();
  };
  // Copied before the first call, since idsWith overwrites Mailbox.
  const std::string all = Get<FixedRemoteConfig>().Mailbox;
  EXPECT_THAT(idsWith(all, false), ElementsAre(1, 2));
  // The server's rewards-only switch wins over nonRewardMailsEnabled, which is still true here.
  EXPECT_THAT(idsWith(all, true), ElementsAre(2));
  EXPECT_THAT(idsWith(R"({"enabled":true,"nonRewardMailsEnabled":true})", false), ElementsAre(1));
  EXPECT_THAT(idsWith("", false), IsEmpty());

  // The switches of the last sign-in still hold and the model is empty, so a claim must not reach
  // the server.
  Inbox().ClaimMails({2});
  EXPECT_THAT(Server->Sent, IsEmpty());
}

TEST_F(InboxTest, ReadAndDeletedMailsStaySoOnThisDeviceOnly) {
  const auto& reported = Record<Plumtide::Services::Analytics::Signals::Inbox::MailReadAnalyticSignal>();
  ReceiveList({News(1), News(2), Reward(3)});
  // Mail 2 is still unread, so the request has no effect: it gets no entry in the store and comes
  // back unread below.
  Inbox().DeleteIfPossible(Mail(2));
  // Mail 1 is read and then deleted. Mail 3 is read too, but its reward is unclaimed, so it must
  // not be deleted.
  for (const int id : {1, 3}) {
    Inbox().MarkMailAsRead(Mail(id));
    Inbox().DeleteIfPossible(Mail(id));
  }
  EXPECT_THAT(reported, SizeIs(2));
  EXPECT_THAT(Server->Sent, IsEmpty());
  EXPECT_EQ(Files::Read(Store),
            R"({"1":{"HasRead":true,"HasBeenDeleted":true,"ExpirationDate":"1970-01-01T00:00:00Z"},)"
            R"("3":{"HasRead":true,"HasBeenDeleted":false,"ExpirationDate":"1970-01-01T00:00:00Z"}})");

  // Clears the model alone; the file stays, and the flag of mail 1 has to come back from it with
  // the next list.
  Model().Clear();
  ReceiveList({News(1), News(2)});
  EXPECT_TRUE(*Mail(1)->HasBeenDeleted);
  EXPECT_FALSE(*Mail(2)->Read);

  Model().Clear();
  // The flags belong to a user. For user 8 the same mail 1 counts as unread again.
  Get<Profile>().SetUserId(8);
  ReceiveList({News(1)});
  EXPECT_FALSE(*Mail(1)->Read);
}

TEST_F(InboxTest, AListOverAFilledModelKeepsEveryFlag) {
  ReceiveList({News(1), News(2), News(3)});
  for (const int id : {1, 2}) Inbox().MarkMailAsRead(Mail(id));
  const std::string stored = Files::Read(Store);

  // The same list again must neither reset the flags in the model nor alter the file.
  ReceiveList({News(1), News(2), News(3)});
  EXPECT_TRUE(*Mail(1)->Read && *Mail(2)->Read);
  EXPECT_EQ(Files::Read(Store), stored);

  // A single mail that comes before the list.
  Model().Clear();
  // The model now holds mail 3 alone. If the store were rewritten from the model at this point,
  // the flags of mails 1 and 2 would be lost before their list arrives.
  Deliver(NewInboxMailSync{.Mail = News(3)});
  ReceiveList({News(3), News(1), News(2)});
  EXPECT_TRUE(*Mail(1)->Read && *Mail(2)->Read);
  EXPECT_EQ(Files::Read(Store), stored);
}

// A socket that is cut and comes back at once keeps the model: the list after the new sign-in no longer holds a
// reward whose claim the server carried out while its answer was lost.
TEST_F(InboxTest, AListOverAFilledModelTakesOutWhatTheServerNoLongerHolds) {
  const auto& removed = Record<RemovedMailSignal>();
  ReceiveList({News(1), Reward(2), Reward(3)});
  Inbox().MarkMailAsRead(Mail(1));
  Inbox().ClaimMails({2});

  // The claim for mail 2 was never answered, so its absence from this list is what takes it out.
  // Mail 1 keeps its read flag through the merge.
  ReceiveList({News(1), Reward(3)});
  EXPECT_THAT(Ids(), ElementsAre(1, 3));
  EXPECT_THAT(removed, testing::Contains(testing::Field(&RemovedMailSignal::MailId, 2)));
  EXPECT_TRUE(*Mail(1)->Read);
  EXPECT_THAT(Inbox().GetAllClaimableMails(), ElementsAre(Mail(3)));

  // An empty list is a valid answer that removes everything. The stored flags go with their mails,
  // so the entry of mail 1 disappears and "{}" is left.
  ReceiveList({});
  EXPECT_THAT(Ids(), IsEmpty());
  EXPECT_EQ(Files::Read(Store), "{}");
}

TEST_F(InboxTest, ACorruptStoreIsDeleted) {
  // Cut off in the middle of the JSON. The fixture has already signed in by now, so the test
  // relies on the file being read when the list arrives.
  Files::Write(Store, "{\"1\":");
  ExpectError("Error during deserializing local mail data:");
  ReceiveList({News(1)});
  EXPECT_FALSE(*Mail(1)->Read);
  EXPECT_FALSE(Files::Exists(Store));
}

TEST_F(InboxTest, MailsExpire) {
  const auto& removed = Record<RemovedMailSignal>();
  // Mail 1 ran out a second ago and never enters the model. After 3 seconds mail 2 is due, after 6
  // mail 3, and mail 4 has no end.
  ReceiveList({Expiring(1, -1), Expiring(2, 2), Expiring(3, 5), News(4)});
  EXPECT_THAT(Ids(), ElementsAre(2, 3, 4));
  StepFor(3s);
  EXPECT_THAT(Ids(), ElementsAre(3, 4));
  StepFor(3s);
  EXPECT_THAT(Ids(), ElementsAre(4));
  // Mails 2 and 3. Mail 1 was dropped on arrival and raises no signal.
  EXPECT_THAT(removed, SizeIs(2));
}

TEST_F(InboxTest, OnlyASuccessfulClaimCounts) {
  const auto& answers = Record<ClaimedMailsSignal>();
  ReceiveList({Reward(5), Reward(9), News(1)});
  // An empty claim sends nothing, so the single message expected below belongs to the claim after
  // it.
  Inbox().ClaimMails({});
  Inbox().ClaimMails({5, 9});
  ASSERT_THAT(Server->Sent, SizeIs(1));
  EXPECT_THAT(*dynamic_cast<Nio::CMailboxClaimAttachment&>(*Server->Sent[0]).mailIds, ElementsAre(5, 9));

  ExpectError("Claim reward from mail 9 failed with statusCode AlreadyClaimed");
  ExpectError("Mail for claiming reward couldn't be found with id 11");
  Nio::SMailboxClaimAttachment answer;
  // Pairs of mail id and status code, where 0 is success. Code 4 is logged as AlreadyClaimed, and
  // mail 11 is not in the model, which is an error despite its 0.
  answer.responses = {{5, 0}, {9, 4}, {11, 0}};
  Server->Receive(answer);
  EXPECT_THAT(Inbox().GetAllClaimableMails(), ElementsAre(Mail(9)));
  ASSERT_THAT(answers, SizeIs(1));
  // One entry per response, in the order of the answer, refused mails included. An unknown mail is
  // a null entry, so listeners must be ready for one.
  EXPECT_THAT(answers[0].Mails, ElementsAre(Mail(5), Mail(9), nullptr));
}

TEST_F(InboxTest, ThePlainServiceAsksTheServerToDelete) {
  // Created beside the bound service, which keeps deletions on the device. This one sends a
  // request and leaves the mail in the model until the server agrees.
  const auto plain = Services->Create<InboxService>();
  ReceiveList({News(1)});
  plain->MarkMailAsRead(Mail(1));
  plain->DeleteIfPossible(Mail(1));
  EXPECT_EQ(dynamic_cast<Nio::CMailboxDeleteMail&>(*Server->Sent.at(0)).mailId, 1);

  Nio::SMailboxDeleteMail answer;
  answer.mailId = 1;
  // A status other than 0 keeps the mail; the 0 that follows removes it.
  answer.statusCode = -128;
  Server->Receive(answer);
  EXPECT_THAT(Ids(), ElementsAre(1));
  answer.statusCode = 0;
  Server->Receive(answer);
  EXPECT_THAT(Ids(), IsEmpty());
}

// The kit's own scene installer, for a scene that runs the inbox without the game.
struct KitInboxScene : SceneTest {
  KitInboxScene() {
    Services->Bind<FixedRemoteConfig>();
    Services->Bind<TimerPool>();
    Services->Bind<InboxServerConfig>();
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    Services->Start();
    const Ref<Scene> scene = Scene::Prepare("Empty");
    scene->Activate({.Before = {&stage, [](Container& container) {
                                  // The scene's container is made the current one before the
                                  // installer runs, so both refer to the same container.
                                  CurrentContainer::DiContainer = &container;
                                  InboxInstaller::InstallBindings(container);
                                }}});
  }

  static std::vector<std::int64_t> Ids() {
    std::vector<std::int64_t> ids;
    for (const auto& [id, mail] : Resolve<InboxServiceModel>()->Mails()) ids.push_back(id);
    return ids;
  }
};

TEST_F(KitInboxScene, ThePlainServiceHearsOnlyTheScenesOwnBuses) {
  EXPECT_FALSE(std::dynamic_pointer_cast<Plumtide::Social::Inbox::PTDInboxService>(Resolve<IInboxService>()));
  // Both types must lead to one object. With two, the handlers could fill one model while the
  // readers of the interface look at the other.
  EXPECT_EQ(Resolve<IInboxServiceModel>(), Resolve<InboxServiceModel>());
  EXPECT_NE(Resolve<IWindowManager>(), nullptr);
  Services->Resolve<InboxServerConfig>()->InboxEnabled = true;
  Resolve<ISignalSender>()->Send(LoginOkSignal());

  MailboxSync sync;
  sync.Mails = {News(1), Reward(2)};
  // Goes out on the project's bus first, while the model is still empty, so a mail that got
  // through would show. The same sync on the scene's own sender then arrives.
  Messages->Send(sync);
  EXPECT_THAT(Ids(), IsEmpty());
  Resolve<IMessageSyncSender>()->Send(sync);
  EXPECT_THAT(Ids(), ElementsAre(1, 2));
}

}  // namespace
}  // namespace CV::Framework::Inbox
