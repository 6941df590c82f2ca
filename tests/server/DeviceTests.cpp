#include "platform/crypto/Gzip.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "protocol/common/CBugReport.h"
#include "protocol/common/SessionCommands.h"
#include "server/analytics/LogReports.h"
#include "server/analytics/Reports.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Nio;

using Reports = ServerTest;
using PushIds = ServerTest;
using VideoRewards = ServerTest;
using LogReports = ServerTest;

TEST_F(Reports, WhatTheGameReportsIsKeptALineEachWithItsPlayer) {
  player.Send(With<CUserSessionEvent>([](auto& event) {
    event.eventName = "appLoading";
    event.eventType = "appLoadingLoggedIn";
    event.eventClientData = R"({"SessionId":"5"})";
  }));
  // Text from the game cannot break a line into two.
  player.Send(With<CUserSessionEvent>([](auto& event) { event.eventName = "milestone\n{\"forged\":1}"; }));
  Headless::Settle();

  const std::string kept = Files::Read(data / "server" / Plumtide::Server::Reports::FileName);
  const std::vector<std::string> lines = Split(kept, '\n');
  ASSERT_EQ(lines.size(), 3U) << kept;
  EXPECT_EQ(lines[2], "");
  const Json first = Json::Parse(lines[0]);
  EXPECT_EQ(first["user"].AsInteger(), player.Id);
  EXPECT_EQ(first["eventType"].AsText(), "appLoadingLoggedIn");
  EXPECT_TRUE(first["eventSubType"].IsNull());
  EXPECT_EQ(first["eventClientData"].AsText(), R"({"SessionId":"5"})");
  EXPECT_EQ(Json::Parse(lines[1])["eventName"].AsText(), "milestone\n{\"forged\":1}");
}

TEST_F(PushIds, ADevicesPushIdIsLinkedToThePlayersWhoSignedInOnIt) {
  const std::string route = "externalidentifier/push-1/party/oneSignal/usernames";
  const Json unknown = player.Call("GET", route).Body;
  EXPECT_FALSE(unknown["Known"].AsBool());
  EXPECT_TRUE(unknown["Usernames"].IsNull());

  EXPECT_TRUE(
      player.Call("POST", "users/{user}/externalIdentifiers/oneSignal", {{"identifier", "push-1"}, {"gameID", "1"}})
          .Body["Result"]
          .AsBool());
  EXPECT_FALSE(player.Call("POST", "users/{user}/externalIdentifiers/nowhere", {{"identifier", "push-1"}})
                   .Body["Result"]
                   .AsBool());
  const Json known = player.Call("GET", route).Body;
  EXPECT_TRUE(known["Known"].AsBool());
  ASSERT_EQ(known["Usernames"].Elements().size(), 1U);
  EXPECT_EQ(known["Usernames"].Elements()[0].AsText(), player.Name);

  // However many a player links, the account keeps those of the last few devices.
  for (int i = 0; i < 40; ++i)
    player.Call("POST", "users/{user}/externalIdentifiers/oneSignal", {{"identifier", fmt::format("push-{}", i)}});
  EXPECT_EQ(player.Call("GET", "externalidentifier/push-39/party/oneSignal/usernames").Body["Known"].AsBool(), true);
  EXPECT_EQ(player.Call("GET", route).Body["Known"].AsBool(), false);
  EXPECT_EQ(server.AccountOf(player.Id).ExternalIdentifiers.at("oneSignal").size(), 8U);
}

TEST_F(VideoRewards, APlacementPaysCoinsAndRestsAfterAVideo) {
  const Json named = player.Call("GET", "users/{user}/rewards/video", {{"placementID", "coins"}}).Body;
  ASSERT_EQ(named["rewards"].Elements().size(), 1U);
  EXPECT_EQ(named["rewards"].Elements()[0]["rewardType"].AsText(), "Coins");
  EXPECT_EQ(named["rewards"].Elements()[0]["defaultCooldown"].AsInteger(), 300);
  EXPECT_TRUE(player.Call("GET", "users/{user}/rewards/video").Body["rewards"].Elements().empty());
}

TEST_F(LogReports, AReportIsPutTogetherFromItsChunksInOrderAndKeptWithItsLog) {
  const std::string log = "line one\nline two\n" + std::string(70'000, 'x');
  const Bytes packed = Gzip::Compress(AsBytes("guid" + log));
  Nio::CBugReport report(packed, static_cast<std::int32_t>(packed.size()), 0, 4, "ops@example.com");
  report.totalLength = static_cast<std::int32_t>(packed.size());

  // A chunk from the middle of a report that never began is dropped.
  Nio::CBugReport stray = report;
  stray.pos = 10;
  player.Send(stray);
  while (!report.complete) player.Send(report);
  Headless::Settle();

  const auto kept = Files::List(data / "server" / Plumtide::Server::LogReports::FolderName, "log.txt");
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(Files::Read(kept[0]), log);
  EXPECT_TRUE(Contains(Files::Read(kept[0].parent_path() / "report.json"), R"("email":"ops@example.com")"));
  EXPECT_TRUE(WasLogged("command 306 was refused"));
}

}  // namespace
}  // namespace Testing
