/*
 * Checks what the server keeps of a game's session events, push identifiers and bug reports, and
 * what it answers about video placements. The tests act as a game through the fixture's player, by
 * messages or by calls with a JSON answer, and then look at the server's files, its accounts or
 * its log. Messages that are sent without waiting for an answer need Headless::Settle() before the
 * files are read. The suite names are aliases of one fixture, so they share its set-up and differ
 * in the name under which a test is reported.
 */
#include "net/codec/Frames.h"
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

/// Sends the log as a report, chunk by chunk, up to the chunk that would take it past `stopAt` bytes.
void SendReport(WirePlayer& who, Nio::CBugReport& report, std::int32_t stopAt = INT32_MAX) {
  while (!report.complete && report.pos + Nio::CBugReport::ChunkSize <= stopAt) who.Send(report);
}

// Makes a report whose packed bytes are the log alone: the fourth argument, the length of the
// identifier in front of the log, is 0. totalLength is set by hand and has to equal the packed
// size.
Nio::CBugReport ReportOf(const Bytes& packed) {
  Nio::CBugReport report(packed, static_cast<std::int32_t>(packed.size()), 0, 0, "ops@example.com");
  report.totalLength = static_cast<std::int32_t>(packed.size());
  return report;
}

/// The logs that the server keeps, oldest first.
std::vector<std::string> KeptLogs(const DataFolder& data) {
  std::vector<std::string> logs;
  // A report has a folder of its own, with log.txt beside report.json, so the search is by file
  // name below the common folder.
  for (const Path& file : Files::List(data / "server" / Plumtide::Server::LogReports::FolderName, "log.txt"))
    logs.push_back(Files::Read(file));
  return logs;
}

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
  // Two events make two lines, and the newline that ends the second leaves one more, empty part.
  // An unescaped newline in the second event's name would make it four.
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
  // A provider that the server does not know is answered with a false result, not linked under a
  // new name.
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
  // The route asks for push-1, which was linked before the loop and again at its second turn.
  // Eight identifiers are kept of the forty, so by push-39 it has long been pushed out.
  EXPECT_EQ(player.Call("GET", route).Body["Known"].AsBool(), false);
  EXPECT_EQ(server.AccountOf(player.Id).ExternalIdentifiers.at("oneSignal").size(), 8U);
}

TEST_F(PushIds, ArePairedWithTheirPlayersThroughLinksRestartsWorkUndoneAndAccountsRemoved) {
  // Usernames is null for an unknown identifier, so Known is looked at first and an unknown one
  // gives an empty list.
  const auto holders = [&](const char* identifier) {
    const Json known =
        player.Call("GET", fmt::format("externalidentifier/{}/party/oneSignal/usernames", identifier)).Body;
    std::vector<std::string> names;
    if (known["Known"].AsBool()) {
      for (const Json& name : known["Usernames"].Elements()) names.push_back(name.AsText());
    }
    return names;
  };
  const auto link = [&](WirePlayer& who, const char* identifier) {
    who.Call("POST", "users/{user}/externalIdentifiers/oneSignal", {{"identifier", identifier}});
  };
  WirePlayer other(server);
  link(other, "shared");
  link(player, "shared");
  link(player, "own");
  // The player comes first although the other linked first, so the order is not that of linking.
  EXPECT_THAT(holders("shared"), testing::ElementsAre(player.Name, other.Name));

  // Work that fails leaves the pairs as they were.
  auto& store = server->Get<Plumtide::Server::Store>();
  // The edit replaces the whole list, "shared" and "own" included, before the throw. Both
  // directions are then checked: the new identifier must find nobody, and the old one must still
  // find its player.
  EXPECT_ANY_THROW(store.Transact([&] {
    store.Edit(player.Id).ExternalIdentifiers["oneSignal"] = {"stolen"};
    throw std::runtime_error("undone");
  }));
  EXPECT_THAT(holders("stolen"), testing::IsEmpty());
  EXPECT_THAT(holders("own"), testing::ElementsAre(player.Name));

  server.Stop();
  server.Start();
  EXPECT_THAT(holders("shared"), testing::ElementsAre(player.Name, other.Name));
  // The store is fetched again from the restarted server, as the reference above was taken before
  // the stop.
  auto& restarted = server->Get<Plumtide::Server::Store>();
  restarted.Transact([&] { restarted.Remove(other.Id); });
  EXPECT_THAT(holders("shared"), testing::ElementsAre(player.Name));
}

TEST_F(VideoRewards, APlacementPaysCoinsAndRestsAfterAVideo) {
  const Json named = player.Call("GET", "users/{user}/rewards/video", {{"placementID", "coins"}}).Body;
  ASSERT_EQ(named["rewards"].Elements().size(), 1U);
  EXPECT_EQ(named["rewards"].Elements()[0]["rewardType"].AsText(), "Coins");
  EXPECT_EQ(named["rewards"].Elements()[0]["defaultCooldown"].AsInteger(), 300);
  // Without a placementID there is still a list of rewards, but an empty one.
  EXPECT_TRUE(player.Call("GET", "users/{user}/rewards/video").Body["rewards"].Elements().empty());
}

TEST_F(LogReports, AReportIsPutTogetherFromItsChunksInOrderAndKeptWithItsLog) {
  const std::string log = "line one\nline two\n" + std::string(70'000, 'x');
  const Bytes packed = Gzip::Compress(AsBytes("guid" + log));
  // The 4 is the length of "guid", which stands before the log in the packed text. The server cuts
  // it off, so the log that is kept equals `log` without it.
  Nio::CBugReport report(packed, static_cast<std::int32_t>(packed.size()), 0, 4, "ops@example.com");
  report.totalLength = static_cast<std::int32_t>(packed.size());

  // A chunk from the middle of a report that never began is dropped.
  Nio::CBugReport stray = report;
  // The stray is a copy, so `report` itself still begins at position 0. The refusal of the stray
  // is what the log line at the end of the test shows.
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

TEST_F(LogReports, WhatCameOfAReportGoesWithItsPlayer) {
  // Bytes that do not pack, so that the report takes several chunks.
  std::string noise;
  // The unsigned arithmetic wraps by definition, and the fixed start of 1 gives the same bytes on
  // every run. The first x is 1664525 + 1013904223 = 1015568748, whose top byte is 60.
  for (std::uint32_t i = 0, x = 1; i < 200'000; ++i) noise += static_cast<char>((x = x * 1664525 + 1013904223) >> 24);
  Nio::CBugReport report = ReportOf(Gzip::Compress(AsBytes(noise)));
  // Sending moves report.pos on, so the limit lets two chunks out: 0 + 1 and 1 + 1 chunks are
  // within it, 2 + 1 are not. The later call goes on from there with the same object.
  SendReport(player, report, 2 * Nio::CBugReport::ChunkSize);
  Headless::Settle();
  player.Disconnect();
  player.SignIn();

  // The rest of it, after the player has been away, belongs to no report.
  SendReport(player, report);
  Headless::Settle();
  EXPECT_TRUE(KeptLogs(data).empty());
  EXPECT_TRUE(WasLogged("command 306 was refused"));
}

TEST_F(LogReports, ALogThatUnpacksToMoreThanAGameSendsIsKeptUnread) {
  // 40 MiB of one letter pack into a small fraction of that, so it is the unpacked size that the
  // server has to bound.
  Nio::CBugReport report = ReportOf(Gzip::Compress(AsBytes(std::string(40 << 20, 'x'))));
  SendReport(player, report);
  Headless::Settle();

  const auto kept = Files::List(data / "server" / Plumtide::Server::LogReports::FolderName, "report.json");
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_FALSE(Json::Parse(Files::Read(kept[0]))["readable"].AsBool());
  EXPECT_EQ(KeptLogs(data), std::vector<std::string>{""});
}

TEST_F(LogReports, APlayerKeepsTheNewestFiveReports) {
  for (int i = 1; i <= 12; ++i) {
    Nio::CBugReport report = ReportOf(Gzip::Compress(AsBytes("log " + std::to_string(i))));
    SendReport(player, report);
    // Settling after each report fixes the order in which they arrive, and so which of them are
    // the newest: of twelve, 1 to 7 go.
    Headless::Settle();
  }
  EXPECT_EQ(KeptLogs(data).size(), 5U);
  EXPECT_THAT(KeptLogs(data), testing::UnorderedElementsAre("log 8", "log 9", "log 10", "log 11", "log 12"));

  // Another player's reports are theirs.
  WirePlayer other(server);
  Nio::CBugReport report = ReportOf(Gzip::Compress(AsBytes("other")));
  SendReport(other, report);
  Headless::Settle();
  EXPECT_EQ(KeptLogs(data).size(), 6U);
}

TEST_F(Reports, APlayersEventsAreBoundedEachAndInADay) {
  const auto send = [&](std::size_t size) {
    player.Send(With<CUserSessionEvent>([&](auto& event) {
      event.eventName = "milestone";
      event.eventClientData = std::string(size, 'd');
    }));
  };
  const Path file = data / "server" / Plumtide::Server::Reports::FileName;
  send(64 << 10);
  send(100);
  Headless::Settle();
  // The small event gives one line and the empty part after its newline. Had the large one been
  // kept, there would be three parts.
  EXPECT_EQ(Split(Files::Read(file), '\n').size(), 2U) << "an event of 64 KiB is not kept";

  // Each of these is small enough to be kept, but together they hold 100 * 15,360 = 1,536,000
  // bytes. A file of 1 MiB, 1,048,576 bytes, has room for the data of 68 at most, hence the bounds
  // of 50 and 80 below.
  for (int i = 0; i < 100; ++i) send(15 << 10);
  Headless::Settle();
  const std::size_t lines = Split(Files::Read(file), '\n').size() - 1;
  EXPECT_GT(lines, 50U);
  EXPECT_LT(lines, 80U);
  EXPECT_LE(Files::Read(file).size(), std::size_t{1} << 20);

  // Past the day's allowance, a message of a thousand events adds a few lines to the log, not a thousand.
  const int loggedBefore = CountLogged("a session event of");
  Bytes flood;
  for (int i = 0; i < 1000; ++i) {
    // The frames are joined and written to the socket at once, so that the thousand events arrive
    // as one message.
    const Bytes frame = Nio::EncodeFrame(With<CUserSessionEvent>([](auto& event) { event.eventName = "milestone"; }));
    flood.insert(flood.end(), frame.begin(), frame.end());
  }
  player.Socket->Send(flood);
  Headless::Settle();
  EXPECT_LE(CountLogged("a session event of") - loggedBefore, 50);
  EXPECT_LE(Files::Read(file).size(), std::size_t{1} << 20);
}

}  // namespace
}  // namespace Testing
