/*
 * Pins the bytes of the party and friendship messages in both directions. Notifies are turned into
 * frames and compared with written-out hex, and hand-written frames are received and checked as
 * the syncs that reach the bus. Both ways run through the handlers that the fixture binds before
 * it starts the services. A change to the order or width of a field shows up here as a different
 * frame or a wrong value.
 */
#include "social/messages/FriendshipBusMessages.h"
#include "social/messages/FriendshipHandlers.h"
#include "social/messages/PartyBusMessages.h"
#include "social/messages/PartyHandlers.h"
#include "support/WireTest.h"

using Plumtide::PlatformClient::Messages::Notify::Friends::FriendClaimLevelUpGiftNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::GameInviteAcceptedNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::GameInviteRejectedNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::KickUserNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::PlayerReadyNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::SendGameInviteNotify;
using Plumtide::PlatformClient::Messages::Notify::Friends::VisitClubhouseNotify;
using Plumtide::PlatformClient::Messages::Sync::Friends::AllTeamMembersSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::FriendClaimLevelUpGiftSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::FriendshipUpdateSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::GameInviteErrorSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::ReceiveGameInviteSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::RemoveTeamMemberSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::SentGameInviteSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::TeamKickedSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::UpdateListFriendshipLevelMessageSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::UpdateTeamMemberSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::VisitClubhouseSync;

namespace Testing {
namespace {

using namespace Plumtide::Services::Friends;
using Nio::FriendType;
using testing::HasSubstr;

struct FriendMessages : WireTest {
  FriendMessages() {
    BindPartyHandlers(*Services);
    BindFriendshipHandlers(*Services);
    Services->Start();
  }
};

TEST_F(FriendMessages, NotifiesLeaveAsTheseFrames) {
  // The friend type goes first, as a four-byte length and its letters, then the id in eight bytes.
  // The order differs from that of the struct, which begins with the id.
  EXPECT_EQ(FrameOf(SendGameInviteNotify{.InvitedUserId = 5, .FriendType = FriendType::npc}),
            HexFrame(551, "00 00000003 'npc' 0000000000000005"));
  EXPECT_EQ(FrameOf(KickUserNotify{.UserIdToKick = 5, .FriendType = FriendType::player}),
            HexFrame(552, "00 00000006 'player' 0000000000000005"));
  // Ids are signed: -5 goes out in two's complement as FFFFFFFFFFFFFFFB.
  EXPECT_EQ(FrameOf(GameInviteAcceptedNotify{.InvitedUserId = -5}), HexFrame(510, "00 FFFFFFFFFFFFFFFB"));
  EXPECT_EQ(FrameOf(GameInviteRejectedNotify{.InvitedUserId = 5}), HexFrame(553, "00 0000000000000005"));
  EXPECT_EQ(FrameOf(PlayerReadyNotify()), HexFrame(554, "00"));
  // The type is not set here, so the frame also fixes its default, 'player'.
  EXPECT_EQ(FrameOf(FriendClaimLevelUpGiftNotify{.FriendId = 5}),
            HexFrame(513, "00 00000006 'player' 0000000000000005"));
  // Here the id takes four bytes instead of eight, so of 0x100000002 the low half, 00000002, is
  // sent.
  EXPECT_EQ(FrameOf(VisitClubhouseNotify{.UserId = 0x100000002}), HexFrame(570, "00 00000002"));
}

TEST_F(FriendMessages, ReachTheBus) {
  // A friend as the frames below share it: length 3, the letters, then id 5 in eight bytes.
  const std::string npc = " 00000003 'npc' 0000000000000005 ";
  const std::string member = R"({"UserId":5,"Status":"Invited","FriendType":"npc"})";
  // One member in the list; the closing 02 is its status, Invited.
  EXPECT_THAT(SyncOf<AllTeamMembersSync>(460, "00 00000001" + npc + "02"), HasSubstr(member));
  // A length of FFFFFFFF, which is -1, stands for a list that is null. On the bus it becomes an
  // empty list, so receivers need no null check.
  EXPECT_THAT(SyncOf<AllTeamMembersSync>(460, "00 FFFFFFFF"), HasSubstr(R"("InvitedFriendsInfo":[])"));
  EXPECT_THAT(SyncOf<UpdateTeamMemberSync>(457, "00" + npc + "02"), HasSubstr(member));
  EXPECT_THAT(SyncOf<RemoveTeamMemberSync>(458, "00" + npc), HasSubstr(R"("UserToRemove":5,"FriendType":"npc")"));
  EXPECT_THAT(SyncOf<SentGameInviteSync>(453, "00 03" + npc),
              HasSubstr(R"("InvitedUserId":5,"State":"TeamSizeLimit")"));
  // The eight bytes hold 4294967295, and the bus message carries its low 32 bits as a signed
  // number, -1.
  EXPECT_THAT(SyncOf<ReceiveGameInviteSync>(454, "00 00000000FFFFFFFF"), HasSubstr(R"("InviterUserId":-1)"));
  EXPECT_THAT(SyncOf<GameInviteErrorSync>(459, "00 01 0000000000000005"),
              HasSubstr(R"("InviteeUserId":5,"Status":"InvalidMember")"));
  EXPECT_THAT(SyncOf<TeamKickedSync>(455, "00"), testing::StartsWith("{"));

  // A friendship: its own id 1, the friend, eight bytes of experience and four of the last claimed
  // level.
  const std::string friendship = "0000000000000001" + npc + "0000000000000006 00000007";
  const std::string level = R"("FriendId":5,"Experience":6,"LastClaimedLevel":7)";
  EXPECT_THAT(SyncOf<UpdateListFriendshipLevelMessageSync>(470, "00 00000001" + friendship), HasSubstr(level));
  EXPECT_THAT(SyncOf<FriendshipUpdateSync>(473, "00" + friendship), HasSubstr(R"("Id":1,"FriendType":"npc",)" + level));
  // The status byte 0C becomes NothingToClaim, and the type 'npc' becomes the flag IsNpc.
  EXPECT_THAT(SyncOf<FriendClaimLevelUpGiftSync>(471, "00 0C" + npc + "00000002"),
              HasSubstr(R"("Status":"NothingToClaim","FriendId":5,"IsNpc":true,"LastClaimedLevel":2)"));
}

TEST_F(FriendMessages, AVisitBringsItsItemsOnlyWithAClubhouse) {
  const auto& visits = Record<VisitClubhouseSync>();
  // Visit of friend 9 with two groups. Group 1 has the flag 00 and no content; group 2 has group
  // id 20 (hex 14) and a slot under key 3 whose last id is 5. The closing line is one player item,
  // 5 with the value 6.
  const std::string firstPass =
      "01 00 00000009 00000002 0000000000000001 00"
      "0000000000000002 01 0000000000000063 0000000000000014 FFFFFFFF"
      "00000001 0000000000000003 0000000000000003 0000000000000004 0000000000000005 FFFFFFFF"
      "00000001 0000000000000005 0000000000000006";
  Receive(472, firstPass + "00000001 0000000000000002 01 00000001 0000000000000003 0000000000000006");
  // The same first part, but the clubhouse is null. Neither the groups nor the player item may
  // then reach the bus, though the frame contains them.
  Receive(472, firstPass + "FFFFFFFF");

  const auto& group = *visits.at(0).Data.at(2);
  EXPECT_EQ(std::tuple(visits[0].FriendId, group.Id, group.GroupId), std::tuple(9, 2, 20));
  EXPECT_EQ(group.CustomizationSlots.at(3)->GameItemInstanceId, 5);
  // The empty group keeps its key: at(1) would throw if the entry had been dropped, and the value
  // behind it is null.
  EXPECT_FALSE(visits[0].Data.at(1));
  EXPECT_EQ(visits[0].PlayerItems->at(5), 6);
  EXPECT_TRUE(visits.at(1).Data.empty());
  EXPECT_FALSE(visits[1].PlayerItems);
}

}  // namespace
}  // namespace Testing
