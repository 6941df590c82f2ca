/*
 * Checks how mission messages are written to and read from the wire. Notifies are compared as
 * whole frames, while incoming payloads are decoded and matched against parts of the resulting
 * sync as text.
 */
#include "missions/MissionFixture.h"

namespace Testing {
namespace {

using testing::HasSubstr;

struct MissionMessages : MissionFixture {
  MissionMessages() { Services->Start(); }
};

TEST_F(MissionMessages, NotifiesLeaveAsTheseFrames) {
  EXPECT_EQ(FrameOf(Core::ClaimRewardNotify{.RewardLogId = 5}), HexFrame(749, "00 0000000000000005 00"));
  EXPECT_EQ(FrameOf(Core::MissionGiveUpNotify{.MissionIdentifier = 6}), HexFrame(764, "00 0000000000000006"));
  // The item id takes eight bytes and the other two numbers four each: 661 is 0x295 and 17 is
  // 0x11.
  EXPECT_EQ(FrameOf(Core::GiveAwayCollectableComponentNotify{.GameItemId = 661, .ComponentId = 17, .Amount = 3}),
            HexFrame(765, "00 0000000000000295 00000011 00000003"));
}

TEST_F(MissionMessages, ReachTheBus) {
  // The leading 0x10 counts numbers, not updates: 16 of them make two updates of eight. In the
  // first, the fourth number, 5, is the main mission and the sixth, 6, its progress.
  EXPECT_THAT(SyncOf<Core::MissionUpdateSync>(277,
                                              "00 00000010"
                                              "0000000000000002 0000000000000003 0000000000000004 "
                                              "0000000000000005 0000000000000002 0000000000000006 "
                                              "0000000000000007 0000000000000008"
                                              "0000000000000000 0000000000000000 0000000000000000 "
                                              "0000000000000009 0000000000000005 0000000000000000 "
                                              "0000000000000000 0000000000000000"),
              HasSubstr(R"([{"MainMissionIdentifier":5,"MissionId":4,"Progress":6,"Action":2,"TargetType":2,)"
                        R"("TargetId":3,"ValueChange":7,"RemainingTime":8},{"MainMissionIdentifier":9,)"));
  // A refusal without reward data names no mission, so the identifier comes out as the lowest
  // 64-bit value.
  EXPECT_THAT(SyncOf<Core::MissionClaimRewardSync>(299, "00 06 00 00"),
              HasSubstr(R"("StatusCode":"OutOfStock","MissionIdentifier":-9223372036854775808)"));
  EXPECT_THAT(SyncOf<Core::MissionClaimRewardSync>(299, "00 07 00 00"), HasSubstr(R"("StatusCode":"Undefined")"));
  // Code 7 has no name of its own, so it reads Undefined and is logged once.
  EXPECT_EQ(CountLogged("status code: 7"), 1);
  EXPECT_THAT(SyncOf<Core::MissionGiveUpSync>(816, "00 0D 0000000000000002"),
              HasSubstr(R"("StatusCode":"MaxSkipAttemptsReached","MissionIdentifier":2)"));
}

TEST_F(MissionMessages, GlobalMissionsComeWithoutGroups) {
  // Both messages lack groups, and only the one without a gameId counts as global. The group list
  // stays null, which differs from a list that is empty.
  const auto& lists = Record<Core::MissionsSync>();
  Server->Receive(Nio::SMissions());
  Nio::SMissions empty;
  empty.gameId = 5;
  Server->Receive(empty);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_TRUE(lists[0].AreGlobalMissions);
  EXPECT_FALSE(lists[0].MissionGroupDataList);
  EXPECT_FALSE(lists[1].AreGlobalMissions);
  EXPECT_FALSE(lists[1].MissionGroupDataList);
}

}  // namespace
}  // namespace Testing
