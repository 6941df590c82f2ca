/*
 * Checks the byte layout of messages in both directions. SyncOf() feeds a payload in hex under its
 * message number to the bound handlers and returns the resulting bus message as JSON text, while
 * FrameOf() gives the frame that an outgoing message becomes.
 */
#include "app/messages/ServerHandlers.h"
#include "engine/connection/ServerBusMessages.h"
#include "support/WireTest.h"
#include "tutorial/messages/FtueBusMessages.h"
#include "tutorial/messages/FtueHandlers.h"

namespace Testing {
namespace {

using namespace Plumtide::PlatformClient::Messages::Sync::Common;
using namespace Plumtide::PlatformClient::Messages::Notify::Common;
using Plumtide::PlatformClient::BindServerHandlers;
using Plumtide::PlatformClient::Messages::Notify::Ftue::FtueClaimRewardNotify;
using Plumtide::PlatformClient::Messages::Sync::Ftue::FtueRewardClaimSync;
using Plumtide::Services::FTUE::BindFtueHandlers;
using testing::HasSubstr;
using testing::StartsWith;

struct ServerMessages : WireTest {
  ServerMessages() {
    BindServerHandlers(*Services);
    BindFtueHandlers(*Services);
    // Comes last, so that the handlers bound above take part in the start.
    Services->Start();
  }
};

TEST_F(ServerMessages, NoticesReachTheBus) {
  // After the leading byte come the text length 00000001, the character 0031, which is "1", and
  // the number 0000002D, which is 45.
  EXPECT_THAT(SyncOf<ServerVersionSync>(105, "00 00000001 0031 0000002D"), HasSubstr(R"("Version":"1","GameId":45)"));
  // These two carry no fields, so it is enough that they arrive.
  EXPECT_THAT(SyncOf<ServerLostConnectionToBankSync>(226, "00"), StartsWith("{"));
  EXPECT_THAT(SyncOf<ServerRestoredConnectionToBankSync>(227, "00"), StartsWith("{"));
}

TEST_F(ServerMessages, QuestionsAreAskedAndAnsweredByName) {
  EXPECT_EQ(FrameOf(UserIdRequestNotify{.Name = "A"}), HexFrame(514, "00 00000001 0041"));
  // The id takes eight bytes, ahead of the name.
  EXPECT_THAT(SyncOf<UserIdResponseSync>(414, "00 0000000000000007 00000001 0041"),
              HasSubstr(R"("UserId":7,"Name":"A")"));
  EXPECT_EQ(FrameOf(FtueClaimRewardNotify{.FtueStageName = "A"}), HexFrame(511, "00 00000001 0041"));
  // The byte 02 is the status, here read as Absent.
  EXPECT_THAT(SyncOf<FtueRewardClaimSync>(411, "00 02 00000001 0041"),
              HasSubstr(R"("FtueRewardStatus":"Absent","FtueStageName":"A")"));
}

}  // namespace
}  // namespace Testing
