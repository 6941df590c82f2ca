/*
 * Drives the friend service and its handlers through a fake server and the message bus, then reads
 * the outcome from FriendModel. Each test starts from a fresh FriendTest, whose helpers feed in
 * buddy lists, presence updates and townspeople. Input goes in through Server->Receive, Deliver or
 * a Service() call; results show up as model entries, messages in Server->Sent, recorded signals
 * or errors announced beforehand with ExpectError. Real friends and townspeople share one model
 * and one id lookup, so several tests mix both kinds.
 */
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/customization/InventoryManager.h"
#include "clubhouse/customization/InventoryMessages.h"
#include "clubhouse/npc/INpcFactory.h"
#include "framework/core/shared/LoginSignals.h"
#include "net/codec/ValueMsg.h"
#include "social/friends/FriendListHandlers.h"
#include "social/friends/FriendService.h"
#include "social/messages/FriendshipBusMessages.h"
#include "support/FakeAvatars.h"
#include "support/PlayerFixture.h"

using Plumtide::PlatformClient::Handlers::Sync::Friends::Domain::FriendClaimLevelUpGiftStatus;
using Plumtide::PlatformClient::Handlers::Sync::Friends::Domain::VisitClubhouseSyncStatus;
using Plumtide::PlatformClient::Messages::Sync::Friends::FriendClaimLevelUpGiftSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::UpdateListFriendshipLevelMessageSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::VisitClubhouseSync;

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using CV::Framework::NonExistentFeatureHandling;
using Plumtide::Services::Friends::Domain::FriendPtr;
using Plumtide::Services::Friends::Domain::FriendshipLevel;
using Plumtide::Services::Friends::Domain::NpcFriendPtr;
using Plumtide::Services::Friends::Domain::RealFriendPtr;

namespace Plumtide::Services::Friends {
namespace {

using namespace CV::Framework::Customization;
using namespace CV::Framework::Friends;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Flags sit above the status number in the same integer. 1 | Outgoing is 131073 and is read back
// as status 1, Confirmed, with Outgoing set.
constexpr int Outgoing = 1 << 17;
constexpr int AutoAdded = 1 << 18;

// Stands in for the townspeople's art. GetNpcAvatar returns a finished task, so a portrait is
// there as soon as the friend is built, without a wait; the other methods just fill the interface
// with empty results.
struct PortraitFactory final : NPC::INpcFactory {
  DESCRIBE_BASES(PortraitFactory, INpcFactory)

  Task<Sprite> GetNpcAvatar(std::string) override { return FromResult(FakeAvatars::Picture()); }
  Task<Sprite> GetNpcPose(int, int) override { return {}; }
  Task<Sprite> GetNpcPose(std::string) override { return {}; }
  Task<Sprite> GetMissionSprite(int) override { return {}; }
  Task<Sprite> GetRewardSprite(int) override { return {}; }
  Task<Ref<NPC::UI::Dialogs::DialogView>> GetDialogView(Ref<Node>) override { return {}; }
  Task<Ref<NPC::UI::Dialogs::Components::TextDialogComponent>> GetTextDialogComponent(Ref<Node>) override { return {}; }
  Task<Ref<Plumtide::Scenes::Generic::Missions::MissionItems::IMissionNpcItem>> GetNpcMissionAvatar(
      Ref<Node>) override {
    return {};
  }
};

// Binds the services and the friend handlers before Start, so a test body begins with everything
// running and an empty friend list.
struct FriendTest : PlayerFixture {
  FriendTest() {
    Services->Bind<FakeAvatars>();
    Services->Bind<PortraitFactory>();
    Services->Bind<InventoryManager>();
    Services->Bind<FriendService>();
    BindFriendListHandlers(*Services);
    Services->Start();
  }

  // Adds and updates travel in one message, so an update may refer to a buddy added by that same
  // message.
  void ReceiveList(std::vector<Nio::SBuddyList::Add> adds, std::vector<Nio::SBuddyList::Update> updates = {}) {
    Nio::SBuddyList list;
    list.addList = std::move(adds);
    list.updateList = std::move(updates);
    Server->Receive(list);
  }

  // Name and online state are fixed, which leaves the avatar version as the one thing that differs
  // between two calls for the same id.
  void ReceivePresence(int id, int avatarVersion) {
    Nio::SUpdateBuddy update;
    update.buddyId = id;
    update.name = "Ann";
    update.online = true;
    update.avatarVersion = avatarVersion;
    Server->Receive(update);
  }

  // Sends the item definitions first, since the inventory rows refer to them by ItemId. Of the
  // three, item 1 is owned and has requirement 2048, item 2 has the requirement but is not owned,
  // and item 3 is owned but lacks the requirement. That leaves item 1, as instance 501, to become
  // a friend.
  void ReceiveNpcs() {
    Deliver(
        CollectionInfoPackSync{.AllItems = {{.Id = 1, .AccountRequirement = 2048, .TypeId = 661, .AssetName = "npc_lo"},
                                            {.Id = 2, .AccountRequirement = 2048, .AssetName = "npc_unmet"},
                                            {.Id = 3, .AssetName = "sofa"}}});
    Deliver(InventorySync{.Data = {.Items = {{.ItemId = 1, .InstanceId = 501}, {.ItemId = 3, .InstanceId = 503}}}});
  }

  FriendModel& Model() { return Get<FriendModel>(); }
  IPTDFriendService& Service() { return Get<IPTDFriendService>(); }
};

TEST_F(FriendTest, OneBadEntryDoesNotCostTheRestOfTheList) {
  // Status 3 matches no known status, so entry 15 is reported and dropped while 10 and 20 on
  // either side of it are kept.
  ExpectError("Unknown friend status 3");
  // The updates for 99, which was not added, and for 15, which was dropped, must neither create an
  // entry nor stop the update for 20 that follows them.
  ReceiveList({{10, "Ann", 1 | Outgoing}, {15, "Odd", 3}, {20, "Bob", 8 | AutoAdded}},
              {{.buddyId = 99}, {.buddyId = 15}, {.buddyId = 20, .online = true}});

  ASSERT_THAT(Model().PtdFriends().Keys(), ElementsAre(10, 20));
  const User& ann = *Model().GetUser(10)->User;
  EXPECT_TRUE(ann.FriendStatus == FriendStatus::Confirmed && ann.Outgoing && !ann.AutoAdded && !ann.IsOnline);
  const User& bob = *Model().GetUser(20)->User;
  EXPECT_TRUE(bob.FriendStatus == FriendStatus::AwaitsConfirmSecondTime && bob.AutoAdded && bob.IsOnline);

  // Connecting to a game server empties the model, so friends from an earlier session do not
  // linger.
  Signals->Send(ConnectToGameServerSignal());
  EXPECT_TRUE(Model().Friends().IsEmpty() && Model().PtdFriends().IsEmpty() && !Model().GetFriend(10));
}

TEST_F(FriendTest, PresenceKeepsTheStatusAndFetchesOnlyANewPicture) {
  ReceiveList({{10, "Ann", 2 | Outgoing}});
  const RealFriendPtr ann = Model().GetUser(10);
  // Held by reference, so requests made later in the test show up here too.
  const auto& requests = Get<FakeAvatars>().Requests;
  // Version 0 brings no new picture: the count stays at the one request made for the list entry.
  // The presence message carries no status, so AwaitsConfirm and Outgoing must survive it.
  ReceivePresence(10, 0);
  EXPECT_TRUE(ann->IsOnline() && ann->User->Outgoing);
  EXPECT_EQ(ann->FriendStatus(), FriendStatus::AwaitsConfirm);
  EXPECT_THAT(requests, SizeIs(1));

  ReceivePresence(10, 1);
  ASSERT_THAT(requests, SizeIs(2));
  requests[1].OnLoaded(FakeAvatars::Picture());
  EXPECT_TRUE(*ann->Avatar());

  // The first picture request is still open when the friend is removed. Its late answer must not
  // bring the friend back.
  Server->Receive(Nio::Msg::Int(Nio::Protocol::S_REMOVE_BUDDY, 10));
  requests[0].OnLoaded(FakeAvatars::Picture());
  EXPECT_FALSE(Model().GetUser(10));
}

TEST_F(FriendTest, RequestsAreCheckedBeforeTheyAreSent) {
  // Both bad arguments are stopped before a message is built, hence the check for an empty Sent
  // before the valid calls begin.
  ExpectError("FriendListService: Cant add friend: friendName is null or empty!");
  ExpectError("FriendListService: Cant remove friend: friendId is zero or negative!");
  Service().AddFriend("");
  Service().RemoveFriend(0);
  EXPECT_THAT(Server->Sent, IsEmpty());

  Service().AddFriend("Ann");
  Service().RemoveFriend(1);
  Service().CancelFriendshipRequest(2);
  Service().AnswerFriendshipRequest(3, true);
  std::vector<int> ids;
  for (const Nio::MsgPtr& message : Server->Sent) ids.push_back(message->getId());
  // Message ids in call order: add 356, remove 352, cancel 366, answer 394.
  EXPECT_THAT(ids, ElementsAre(356, 352, 366, 394));
  const auto& answer = dynamic_cast<Nio::CAckAddBuddy&>(*Server->Sent.back());
  EXPECT_TRUE(answer.uid == 0 && answer.bid == 3 && answer.accept);
}

TEST_F(FriendTest, OnlyRenamesGetThroughWhileTheFeatureIsOff) {
  ReceiveList({{10, "Ann", Confirmed}});
  // With an empty configuration and Disabled for missing entries, each feature counts as off. The
  // list has to arrive before this, so that friend 10 exists to be renamed.
  FeaturesConfig::Init({}, NonExistentFeatureHandling::Disabled);
  Service().RemoveFriend(10);
  // Neither the outgoing nor the incoming removal takes effect. Had this one been applied,
  // GetUser(10) below would have nothing to return.
  Server->Receive(Nio::Msg::Int(Nio::Protocol::S_REMOVE_BUDDY, 10));
  Nio::SChangeUserName rename;
  rename.userId = 10;
  rename.nameNew = "Anna";
  Server->Receive(rename);
  EXPECT_THAT(Server->Sent, IsEmpty());
  EXPECT_EQ(Model().GetUser(10)->DisplayName(), "Anna");
}

TEST_F(FriendTest, OwnedTownspeopleAreFriends) {
  ReceiveNpcs();
  // Townspeople are keyed by InstanceId, 501, yet can also be found by item id 1 and by type id
  // 661.
  ASSERT_THAT(Model().Npc().Keys(), ElementsAre(501));
  const NpcFriendPtr lo = Model().GetNpcFriend(501);
  EXPECT_TRUE(Model().GetNpcFriend(1) == lo && Model().GetNpcByTypeId(661) == lo);
  EXPECT_FLOAT_EQ(lo->Color.R * 255, 173);
  EXPECT_TRUE(*lo->Avatar());

  // This person's id equals the townsperson's instance id. The entry is refused, so one id cannot
  // stand for two friends.
  Deliver(AddFriendMessageSync{.Friend = UserParser::ParseToUser(501, "Namesake", Confirmed)});
  EXPECT_TRUE(Model().Friends().IsEmpty());
}

TEST_F(FriendTest, LevelsFollowTheServerAndOutliveItsTables) {
  ReceiveNpcs();
  // Emptied after the townspeople arrive and before friend 10 does: 501 already has its levels,
  // while 10 is created without any.
  Get<Profile>().SetLevelSegments({});
  Befriend(10, "Without levels");
  ExpectError("Tried to update friend level of non-existing friend with id: 99");
  ExpectError("Tried to update friend level of friend without lps with id: 10");
  // The two entries that fail come first, which shows that the loop goes on to 501. Its 2000 still
  // gives level 3 although the tables are now empty.
  Deliver(UpdateListFriendshipLevelMessageSync{.FriendshipLevels = {{99, 0, 1}, {10, 0, 1}, {501, 2000, 1}}});
  const FriendshipLevel& friendship = *Model().GetFriend(501)->Friendship;
  EXPECT_EQ(friendship.Level, 3);

  using enum FriendClaimLevelUpGiftStatus;
  ExpectError("Claiming friend gift failed with error code: InvalidFriend");
  // An InvalidFriend answer is reported and its LastClaimedLevel of 3 ignored, so level 3 can
  // still be claimed.
  Deliver(FriendClaimLevelUpGiftSync{.Status = InvalidFriend, .FriendId = 501, .LastClaimedLevel = 3});
  EXPECT_TRUE(friendship.CanClaimNewLevel());
  // NothingToClaim does apply LastClaimedLevel: 3 claimed against level 3 leaves nothing open.
  // Friend 10 has no Friendship, and the handler has to cope with that.
  for (const int id : {10, 501}) {
    Deliver(FriendClaimLevelUpGiftSync{.Status = NothingToClaim, .FriendId = id, .LastClaimedLevel = 3});
  }
  EXPECT_FALSE(friendship.CanClaimNewLevel());
}

TEST_F(FriendTest, NewsOfAFriendAndANewInventoryKeepTheFriendshipLevels) {
  ReceiveNpcs();
  Befriend(10, "Ann");
  Deliver(UpdateListFriendshipLevelMessageSync{.FriendshipLevels = {{501, 2000, 1}}});
  // Kept to compare identity later: a presence update must change this object in place, as holders
  // of the pointer would otherwise see stale data.
  const FriendPtr ann = Model().GetFriend(10);
  ReceivePresence(10, 0);
  // A second inventory with the same townsperson must not reset the level 3 reached above.
  ReceiveNpcs();
  EXPECT_EQ(Model().GetFriend(10), ann);
  EXPECT_EQ(Model().GetUser(10), ann);
  EXPECT_TRUE(Model().GetUser(10)->IsOnline());
  EXPECT_EQ(Model().GetFriend(501)->Friendship->Level, 3);
}

TEST_F(FriendTest, OnlyAnAgreedVisitAsksForTheClubhouse) {
  Befriend(10, "Ann");
  // Recording starts before the first delivery, and the reference sees signals sent afterwards.
  const auto& visits = Record<Scenes::Clubhouse::Signals::VisitFriendClubhouseSignal>();
  Deliver(VisitClubhouseSync{.FriendId = 10, .PlayerItems = {{{5, 6}}}});
  ExpectError("Visit clubhouse status NotFriend");
  // The refusal for 11 sends no signal and leaves 10 as the visited friend.
  Deliver(VisitClubhouseSync{.FriendId = 11, .Status = VisitClubhouseSyncStatus::NotFriend});
  ASSERT_THAT(visits, SizeIs(1));
  EXPECT_EQ(visits[0].PlayerItems.at(5), 6);
  EXPECT_EQ(Service().GetVisitedFriend()->Id(), 10);
}

}  // namespace
}  // namespace Plumtide::Services::Friends
