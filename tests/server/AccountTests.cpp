/*
 * Runs a real server beside simulated players and checks sign-in, accounts, passwords, avatars,
 * routing and injected faults over both the web interface and the socket. The tests built on the
 * server fixture begin with a signed-in `player`; more callers are made as further WirePlayer
 * objects, and `server` can be stopped and started again over the same `data` folder. The server
 * runs in the test's own process, so nothing moves on until a test steps the loop through StepFor,
 * StepUntil, Await, Call or the pump below. Timing tests first measure one password stretch or one
 * picture decoding on the machine at hand and set their limits as multiples of it. The last test
 * needs no server: it damages copies of the game's World data and reads the fault that its check
 * names.
 */
#include <QBuffer>
#include <QImage>

#include <zlib.h>

#include "net/codec/Frames.h"
#include "net/codec/SBatchMsg.h"
#include "platform/core/FrameLoop.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Gzip.h"
#include "platform/storage/Files.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"
#include "protocol/common/CBugReport.h"
#include "protocol/common/CustomizationCommands.h"
#include "protocol/common/GiftCommands.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/common/MailboxCommands.h"
#include "protocol/common/SessionCommands.h"
#include "protocol/game/FriendshipMessages.h"
#include "protocol/game/UserMessages.h"
#include "server/accounts/SignIn.h"
#include "server/core/PasswordChecks.h"
#include "server/core/Secrets.h"
#include "server/core/Store.h"
#include "server/core/WebApi.h"
#include "support/network/RawConnection.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Nio;
using namespace Nio::Protocol;
using namespace Plumtide::Server;

using Accounts = ServerTest;
using Clock = std::chrono::steady_clock;

/// Serves every caller until `end`, and gives the longest that one turn of the thread that serves them took.
Clock::duration LongestTurnUntil(Clock::time_point end) {
  // Stays at zero if `end` has already passed, which would satisfy any upper limit, so callers
  // pass a time that still lies ahead.
  Clock::duration longest{};
  // Turns follow each other without a sleep, so each measured span is work done on this thread.
  // Work that runs on other threads does not lengthen a turn; it only shows up here once its
  // result is posted back.
  while (Clock::now() < end) {
    const auto before = Clock::now();
    RawConnection::Pump();
    FrameLoop::RunPosted();
    longest = std::max(longest, Clock::now() - before);
  }
  // The last turn is measured in full even if it runs past `end`, so a long block that begins just
  // before the end is still counted.
  return longest;
}

// Reads the messages that the fixture's own sign-in left in the inbox. ElementsAre wants exactly
// these ids in this order, so a message that is added to the sign-in, dropped from it or moved
// within it fails here and the list must be changed with it.
TEST_F(Accounts, SigningInPushesTheStateInTheOrderThatTheClientNeeds) {
  std::vector<int> order;
  for (const MsgPtr& message : player.Inbox) order.push_back(message->getId());
  // These three are taken out before the comparison, so neither their place nor their number
  // matters to it.
  std::erase_if(order, [](int id) { return id == S_VERSION || id == S_PARAM || id == S_UPDATE_PLAYER_RATING; });

  EXPECT_THAT(order, testing::ElementsAre(287, 182, 110, 161, 264, 265, 115, 823, 824, 413, 455, 405, 490, 480, 114,
                                          470, 803, 263, 253, 104));
  EXPECT_EQ(player.Await<SUserConfig>().values->at("FtueSaveData"), R"({"FtueStage":8,"NotifiedFtueEvents":[]})");
  // The server answers C_PONG with S_PONG and gives back the number it was sent, which other tests
  // use as proof that the connection still works.
  player.Send(Msg::LongM(C_PONG, 77));
  EXPECT_EQ(player.Await<Msg::LongM>(S_PONG).value, 77);
  EXPECT_EQ(player.Call("GET", "platformconfig").Body["games"]["rooms"].Elements().at(0)["port"].AsInteger(),
            server->SocketPort());
}

// Registers, stores a hostile value, stops the server, searches its files for secrets and then
// signs in again, so that the answers at the end can come from nowhere but the disk.
TEST_F(Accounts, WhatWasAnsweredSurvivesARestartAndNoSecretIsStored) {
  // Registering answers with a password of its own, which takes the place of the guest's for
  // SignIn. The typed one stays valid for the web login, as the last check shows.
  player.Password =
      player.Call("POST", "guest/{user}/register", {{"email", "nell@example.com"}, {"password", "sea+shells"}})
          .Body["encryptedPassword"]
          .AsText();
  // The quote and the statement after it would break out of an SQL text that was put together by
  // hand. The value has to come back unchanged, character for character.
  player.Send(
      With<CSetUserValue>([](auto& set) { set.key = "AvatarData", set.value = "'); DROP TABLE accounts; --"; }));
  // Nothing is awaited for the message above, so the loop is given time to deliver it before the
  // server goes down.
  Headless::Settle();
  server.Stop();
  // Read as raw bytes while the server is stopped, the database as well as whatever lies beside
  // it, so a secret in a log or a side file is found too.
  for (const Path& file : Files::List(data / "server")) {
    for (const std::string& secret : {player.Password, player.AccessToken, std::string("sea+shells")})
      EXPECT_FALSE(Contains(Files::Read(file), secret)) << file;
  }
  server.Start();
  player.SignIn();

  const auto configs = *player.Await<SUserConfig>().values;
  EXPECT_EQ(configs.at("AvatarData"), "'); DROP TABLE accounts; --");
  // One launch for the fixture's sign-in and one for the sign-in after the restart: the count was
  // kept and went on from 1.
  EXPECT_EQ(configs.at("USER_CFG_APP_LAUNCH_COUNT"), "2");
  // The address was registered in small letters and is found in capitals, so addresses are
  // compared without regard to case.
  EXPECT_EQ(player.Call("POST", "login", {{"login", "NELL@example.com"}, {"password", "sea+shells"}})
                .Body["userID"]
                .AsInteger(),
            player.Id);
}

// Checks the permissions twice: once on files that a running server made itself, and once after a
// restart over a folder whose permissions were opened wide.
TEST_F(Accounts, OnlyTheServersUserMayReadItsFolderAndFiles) {
  namespace fs = std::filesystem;
  // The folder itself must have exactly the owner's three bits (0700). What lies inside may differ
  // in the owner's bits, since a file needs no execute bit and a folder does, but must have none
  // for group and others.
  const auto expectPrivate = [&] {
    EXPECT_EQ(fs::status(data / "server").permissions() & fs::perms::all, fs::perms::owner_all);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data / "server")) {
      EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
          << entry.path();
    }
  };
  Give(player, {{"TimberPlanks", 2}});
  // A verification mail and a log report each have a folder of their own.
  player.Call("POST", "guest/{user}/register", {{"email", "nell@example.com"}, {"password", "sea+shells"}});
  player.Call("POST", "users/{user}/emailtemplate/default", {{"email", "nell@example.com"}});
  const Bytes packed = Gzip::Compress(AsBytes("a log"));
  CBugReport report(packed, static_cast<std::int32_t>(packed.size()), 0, 0, "ops@example.com");
  // The log fits its own length here, yet it is sent in a loop: a report goes out piece by piece,
  // and sending it is what brings `complete` about.
  report.totalLength = static_cast<std::int32_t>(packed.size());
  while (!report.complete) player.Send(report);
  // Both folders appear some time after the calls that cause them. Without this wait the walk
  // could miss them and pass without having looked at them.
  ASSERT_TRUE(
      StepUntil([&] { return fs::exists(data / "server" / "mail") && fs::exists(data / "server" / "reports"); }));
  // SQLite makes this file by itself next to the database. Its presence is asserted so that the
  // check below is known to cover it.
  ASSERT_TRUE(Files::Exists(data / "server" / "plumtide.sqlite-wal"));
  expectPrivate();

  // An older server left them open to everybody, also the key of its certificate.
  server.Stop();
  Files::Write(data / "server" / "private-key.pem", "a key");
  // Opens what lies inside to everybody (0777), the key included, so the server has to close each
  // entry again and not just the folder around them.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data / "server"))
    fs::permissions(entry.path(), fs::perms::all);
  // The folder gets 0744: the owner's full rights plus reading for group and others. It comes
  // after the walk, which does not touch the folder itself.
  fs::permissions(data / "server", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  server.Start();
  expectPrivate();
}

// Goes through the refusals one by one: wrong password, another player's route, an expired token,
// and messages on a socket that has not signed in.
TEST_F(Accounts, WrongCredentialsAndOtherPlayersRoutesAreRefused) {
  WirePlayer other(server);
  // Joins the HTTP status and the error code of the body, as in "400 3103", so that one comparison
  // covers both.
  const auto codeOf = [](const WirePlayer::Answer& answer) {
    return fmt::format("{} {}", answer.Status, answer.Body["errorData"]["code"].Dump());
  };

  EXPECT_EQ(codeOf(player.Call("POST", "login", {{"login", player.Name}, {"password", other.Password}})), "400 3103");
  EXPECT_EQ(codeOf(player.Call("POST", "login", {{"login", "Ilvara"}, {"password", ""}})), "400 3103");
  EXPECT_EQ(codeOf(player.Call("GET", fmt::format("users/{}/sso", other.Id))), "403 1001");
  // An unknown Apple identity that asks to be linked to another player's id is refused as foreign,
  // with the same code as the route above.
  EXPECT_EQ(codeOf(player.Call(
                "POST", "login",
                {{"ssoProvider", "AppleLogin"}, {"identityToken", "a"}, {"userId", std::to_string(other.Id)}})),
            "403 1001");
  // The token that was accepted a moment ago is refused one second after its hour is over. Now it
  // is 401, a caller who is not known, where a known caller without the right got 403.
  StepFor(1h + 1s, 60s);
  EXPECT_EQ(codeOf(player.Call("GET", "users/{user}")), "401 1000");

  // A new connection that has not signed in sends two commands ahead of its login. Neither may be
  // answered: the first reply is the refused login, and the inbox is empty once that has been
  // taken out.
  player.Connect();
  player.Send(Msg(C_LOADED));
  player.Send(Msg(C_CLAIM_LEVEL_UP_GIFT));
  EXPECT_EQ(player.Ask<SLoginFailed>(With<CLogin>([&](auto& login) { login.user = other.Name; })).reason,
            LOGIN_FAILED_ACCESS_DENIED);
  EXPECT_THAT(player.Inbox, testing::IsEmpty());
}

// Follows one account through a burst of wrong guesses, a row of single ones, a flood and a quiet
// spell. The waits are penalties in the loop's time, while the length of a turn is measured by the
// real clock.
TEST_F(Accounts, WrongPasswordsNeverHoldTheServerAndCostTheGuesserMoreEachTime) {
  WirePlayer owner(server);
  owner.Call("POST", "guest/{user}/register", {{"email", "owner@example.com"}, {"password", "right-one"}});
  // Only sends the request and hands back its task, so many guesses can be on their way together.
  // Player calls would wait for each answer.
  const auto guess = [&](const std::string& password) {
    HttpRequest request{.Address = Uri(server->WebUrl() + "/login"), .Method = "POST"};
    request.SetForm({{"login", owner.Name}, {"password", password}});
    return Http::Send(Lifetime::Forever(), std::move(request));
  };
  // One stretch on this thread is the yardstick for the limits below, which therefore hold on slow
  // and fast machines alike.
  const auto started = Clock::now();
  Crypto::StretchPassword("a password", AsBytes("a salt"));
  const auto stretching = Clock::now() - started;

  // While they are stretched, the thread that answers everybody's pings is never busy for as long as one takes.
  std::vector<Task<HttpResponse>> guesses;
  for (int i = 0; i < 3; ++i) guesses.push_back(guess(fmt::format("guess-{}", i)));
  // The window is counted from before the measurement, so about five stretches and half a second
  // of it remain. A stretch done on this thread would make one turn last a whole stretch, twice
  // what is allowed.
  EXPECT_LT(LongestTurnUntil(started + stretching * 6 + 500ms), stretching / 2);
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(guesses, &Task<HttpResponse>::IsCompleted); }));
  for (const Task<HttpResponse>& answer : guesses) EXPECT_EQ(answer.Result().StatusCode, 400);

  // Each further wrong guess waits longer for its answer, and a flood of them waits no longer than a minute or so:
  // what would wait longer is refused unread.
  Seconds waited = 0s;
  for (int i = 0; i < 5; ++i) {
    const Seconds before = Time::Unscaled();
    EXPECT_EQ(owner.Call("POST", "login", {{"login", owner.Name}, {"password", "wrong"}}).Status, 400);
    // The wait must grow strictly from one guess to the next. It starts from zero, so the first
    // has only to take some time at all.
    EXPECT_GT(Time::Unscaled() - before, waited);
    waited = Time::Unscaled() - before;
  }
  // The flood joins the three guesses from the start in the same list, so the checks below go over
  // 33 answers. Those refused unread get the same 400 as those that were checked.
  for (int i = 0; i < 30; ++i) guesses.push_back(guess(fmt::format("flood-{}", i)));
  EXPECT_TRUE(StepUntil([&] { return std::ranges::all_of(guesses, &Task<HttpResponse>::IsCompleted); }, 2min, 1s));
  for (const Task<HttpResponse>& answer : guesses) EXPECT_EQ(answer.Result().StatusCode, 400);

  // Once the guessing has stopped, the owner is let in at once.
  StepFor(2min, 1s);
  const Task<HttpResponse> right = guess("right-one");
  EXPECT_TRUE(StepUntil([&] { return right.IsCompleted(); }, 2s));
  EXPECT_EQ(right.Result().StatusCode, 200);
}

// Creating an account and changing a password both need a stretch of the new password. Two of the
// one and one of the other run together while the length of the serving thread's turns is watched.
TEST_F(Accounts, NewPasswordsAreStretchedOffTheThreadThatServesEverybody) {
  player.Call("POST", "guest/{user}/register", {{"email", "nell@example.com"}, {"password", "first-one"}});
  const auto started = Clock::now();
  Crypto::StretchPassword("a password", AsBytes("a salt"));
  const auto stretching = Clock::now() - started;

  std::vector<Task<HttpResponse>> calls;
  for (const char* name : {"Sailor1", "Sailor2"}) {
    HttpRequest request{.Address = Uri(server->WebUrl() + "/users"), .Method = "POST"};
    request.SetForm({{"username", name}, {"email", std::string(name) + "@example.com"}, {"password", "right-one"}});
    calls.push_back(Http::Send(Lifetime::Forever(), std::move(request)));
  }
  // Changing a password also checks the old one, so this call has more to stretch than the two
  // before it.
  calls.push_back(player.Begin("PUT", "users", {{"password", "second-one"}, {"oldPassword", "first-one"}}));
  EXPECT_LT(LongestTurnUntil(started + stretching * 6 + 500ms), stretching / 2);
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(calls, &Task<HttpResponse>::IsCompleted); }));
  // A refusal could come without any stretch and would make the timing above worthless, so each
  // call must have succeeded.
  for (const Task<HttpResponse>& call : calls) EXPECT_TRUE(Contains(ToText(call.Result().Body), "true"));

  EXPECT_EQ(player.Call("POST", "login", {{"login", "Sailor2"}, {"password", "right-one"}}).Status, 200);
  EXPECT_EQ(player.Call("POST", "login", {{"login", player.Name}, {"password", "second-one"}}).Status, 200);
  // "first-one" was replaced by "second-one" above. Giving it as the old password is refused under
  // the field it belongs to, and the newer password stays.
  EXPECT_EQ(player.Call("PUT", "users", {{"password", "third-one"}, {"oldPassword", "first-one"}})
                .Body["error"]["oldPassword"]
                .AsText(),
            "The password is wrong.");
}

// A caller's right to the route has to be settled before the password is stretched. Each case
// sends ten calls together and compares the real time they take with that of one stretch.
TEST_F(Accounts, ACallerWhoMayNotSetAPasswordIsRefusedWithoutAStretch) {
  WirePlayer other(server);
  const auto started = Clock::now();
  Crypto::StretchPassword("a password", AsBytes("a salt"));
  const auto stretching = Clock::now() - started;

  // Ten calls would keep the threads that stretch busy for five stretches, ahead of everybody's sign-ins.
  const struct {
    const char* Method;
    std::string Path;
    std::string Token;
    int Status;
  } calls[]{{"PUT", "users", "", 401},
            {"PUT", "users", "not-a-token", 401},
            {"POST", fmt::format("guest/{}/register", other.Id), player.AccessToken, 403}};
  for (const auto& call : calls) {
    std::vector<Task<HttpResponse>> answers;
    const auto sent = Clock::now();
    for (int i = 0; i < 10; ++i) {
      HttpRequest request{.Address = Uri(server->WebUrl() + '/' + call.Path), .Method = call.Method};
      request.SetForm({{"email", fmt::format("x{}@example.com", i)}, {"password", "a-new-one"}, {"oldPassword", "x"}});
      // An empty token means that the header is left out altogether, not that it is sent empty.
      if (!call.Token.empty()) request.Headers.Set("CV-Context-Authentication-Token", call.Token);
      answers.push_back(Http::Send(Lifetime::Forever(), std::move(request)));
    }
    ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(answers, &Task<HttpResponse>::IsCompleted); }));
    // Two stretches leave room for sending and answering ten calls, and still lie well below the
    // five that stretching them would need.
    EXPECT_LT(Clock::now() - sent, stretching * 2) << call.Path;
    for (const Task<HttpResponse>& answer : answers) EXPECT_EQ(answer.Result().StatusCode, call.Status) << call.Path;
  }
  // The refused registrations carried addresses x0 to x9, and none of them may have reached the
  // account.
  EXPECT_EQ(server.AccountOf(other.Id).Email, "");
}

// A quick refusal would tell a caller which names exist. The time for a held name is therefore
// compared with the time for one that nobody holds.
TEST_F(Accounts, ANameThatNobodyHoldsIsRefusedNoSoonerThanAWrongPassword) {
  player.Call("POST", "guest/{user}/register", {{"email", "nell@example.com"}, {"password", "first-one"}});
  const auto refusal = [&](const std::string& login) {
    const auto started = Clock::now();
    EXPECT_EQ(player.Call("POST", "login", {{"login", login}, {"password", "not-this-one"}}).Status, 400);
    return Clock::now() - started;
  };
  // The fastest of two each, taken in turns, and fewer than the tries that are let go without a penalty. Both take a
  // stretch; without one, a name nobody holds took a hundredth, so a tenth leaves room for a busy machine.
  Clock::duration wrong = Clock::duration::max();
  Clock::duration unheld = Clock::duration::max();
  // The first turn looks for a name and the second for an e-mail address, so both ways of finding
  // an account are timed for held and unheld logins.
  const std::string holder[]{player.Name, "nell@example.com"};
  const std::string nobody[]{"Nobody", "nobody@example.com"};
  for (int turn = 0; turn < 2; ++turn) {
    wrong = std::min(wrong, refusal(holder[turn]));
    unheld = std::min(unheld, refusal(nobody[turn]));
  }
  EXPECT_GT(unheld, wrong / 10);
}

// Two crowds in turn: forty players with right passwords, who must all get in, and thirty
// connections that guess at one account, which must cost that account alone.
TEST_F(Accounts, ManyRightPasswordsAtOnceAreAllLetInAndGuessingSlowsOnlyTheGuessedAccount) {
  // They all share one password, stretched once.
  const std::string salt = Secrets::NewSalt();
  // Done once and copied to each account below. Stretching it anew for forty of them would take
  // forty times as long before the test proper began.
  const std::string hash = Secrets::Stretch("right-one", salt);
  std::vector<std::unique_ptr<WirePlayer>> players;
  // More than the connections that may wait to sign in without trying to.
  for (int i = 0; i < 40; ++i) {
    // The vector may move its pointers as it grows, but the players they point to stay where they
    // are, so this reference remains valid.
    WirePlayer& added = *players.emplace_back(std::make_unique<WirePlayer>(server));
    server->Change(added.Id, [&](Account& account) { Secrets::SetStretchedPassword(account.Secrets, salt, hash); });
  }
  // Connects and sends the login without waiting for the answer, so a whole crowd can be under way
  // before the first is served.
  const auto signIn = [](WirePlayer& who, const std::string& password) {
    who.Connect();
    who.Send(With<CLogin>([&](auto& login) {
      login.user = who.Name;
      login.password = password;
    }));
  };
  // Waits end on either outcome. If they looked for S_LOGIN_OK alone, a refusal would show up as a
  // timeout and not as the failed check it is.
  const auto answered = [](WirePlayer& who) { return who.Has(S_LOGIN_OK) || who.Has(S_LOGIN_FAILED); };

  // All of them at once: they wait their turn for the threads that stretch, and none is refused.
  for (const auto& each : players) signIn(*each, "right-one");
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(players, [&](const auto& each) { return answered(*each); }); },
                        2min, 0.1s));
  for (const auto& each : players) EXPECT_TRUE(each->Has(S_LOGIN_OK)) << each->Name;

  // Somebody guesses the first one's password, over and over; the others sign in meanwhile as quickly as ever.
  std::vector<std::unique_ptr<WirePlayer>> guessers;
  for (int i = 0; i < 30; ++i) {
    WirePlayer& guesser = *guessers.emplace_back(std::make_unique<WirePlayer>(server));
    // Each guesser has an account of its own but signs in under the first player's name, so the
    // thirty tries from thirty connections all count against one account.
    guesser.Name = players.front()->Name;
    signIn(guesser, fmt::format("wrong-{}", i));
  }
  // Gives the guesses time to reach the server and build up a queue. Without it the other player
  // could slip in ahead of them and prove nothing.
  StepFor(2s, 0.1s);
  WirePlayer& other = *players.at(1);
  // The three seconds cover a sign-in on the socket and one on the web together, both for an
  // account that nobody guesses at.
  const Seconds before = Time::Unscaled();
  signIn(other, "right-one");
  ASSERT_TRUE(StepUntil([&] { return answered(other); }, 30s, 0.1s));
  EXPECT_TRUE(other.Has(S_LOGIN_OK));
  EXPECT_EQ(player.Call("POST", "login", {{"login", other.Name}, {"password", "right-one"}}).Status, 200);
  EXPECT_LT(Time::Unscaled() - before, 3s);
  ASSERT_TRUE(StepUntil(
      [&] { return std::ranges::all_of(guessers, [&](const auto& each) { return answered(*each); }); }, 2min, 0.5s));
  for (const auto& guesser : guessers) EXPECT_TRUE(guesser->Has(S_LOGIN_FAILED));
  // The penalty is kept by account: more than a second is still left for the guessed one and
  // nothing for the player who signed in among the guesses.
  EXPECT_GT(server->Get<PasswordChecks>().WaitFor(players.front()->Id), 1s);
  EXPECT_EQ(server->Get<PasswordChecks>().WaitFor(other.Id), 0s);
}

// Calls the password checks directly, without connections or web calls in between, and compares
// equal tries with differing ones.
TEST_F(Accounts, OneAccountsRightPasswordThatComesManyTimesAtOnceIsLetInEachTime) {
  player.Call("POST", "guest/{user}/register", {{"email", "nell@example.com"}, {"password", "right-one"}});
  // The player's games sign in on many connections at once, more of them than a try is let go without a penalty.
  PasswordChecks& checks = server->Get<PasswordChecks>();
  std::vector<Task<bool>> games;
  for (int i = 0; i < 40; ++i) games.push_back(checks.Check(player.Id, "right-one"));
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(games, &Task<bool>::IsCompleted); }, 1min));
  // The task's Result serves as the predicate, so this counts the tries that were let in. Forty
  // right ones together leave no penalty, as the next check shows.
  EXPECT_EQ(std::ranges::count_if(games, &Task<bool>::Result), 40);
  EXPECT_EQ(checks.WaitFor(player.Id), 0s);
  EXPECT_EQ(player.Call("POST", "login", {{"login", player.Name}, {"password", "right-one"}}).Status, 200);

  // Guesses are not spared for that: each wrong one is a try of its own, and costs the guessed account its wait.
  std::vector<Task<bool>> guesses;
  // The number makes each text different. Twelve equal guesses could share a single answer and
  // would not count as twelve tries.
  for (int i = 0; i < 12; ++i) guesses.push_back(checks.Check(player.Id, "wrong-" + std::to_string(i)));
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(guesses, &Task<bool>::IsCompleted); }, 1min));
  EXPECT_TRUE(std::ranges::none_of(guesses, &Task<bool>::Result));
  EXPECT_GT(checks.WaitFor(player.Id), 1s);
}

// Writes down the order in which checks are answered: `who` joins the list when its check is done,
// whatever its result. The task is taken by value so that it lives as long as the coroutine, but
// `answered` is only referred to and must outlive every task made here.
Task<> NoteWhenAnswered(Task<bool> check, std::vector<int>& answered, int who) {
  co_await check;
  answered.push_back(who);
}

// Looks at the order of the answers, not at their time. In `answered` a 0 is a guess, a 1 the
// player's right password and a 2 that of the late one.
TEST_F(Accounts, ARightPasswordThatComesAfterACrowdOfTriesWaitsForAFewOfThemNotForAll) {
  Store& store = server->Get<Store>();
  // Creates the accounts in one transaction and returns their ids, not references to them. They
  // get no password, since only wrong tries are made on them.
  const auto newAccounts = [&](int count) {
    std::vector<int> ids;
    store.Transact([&] {
      for (int i = 0; i < count; ++i) ids.push_back(store.Create().Id);
    });
    return ids;
  };
  const std::vector<int> guessed = newAccounts(8);
  const std::vector<int> others = newAccounts(8);
  const int late = newAccounts(1).front();
  for (const int id : {player.Id, late})
    server->Change(id, [](Account& account) { Secrets::SetPassword(account.Secrets, "right-one"); });
  PasswordChecks& checks = server->Get<PasswordChecks>();
  std::vector<int> answered;
  std::vector<Task<>> tries;
  // Each a guess of its own: the same one again would only wait for the answer to the first.
  const auto guess = [&](int id) {
    // The number of tries so far makes each text unique. `tries` is not emptied between the two
    // rounds, so no text from the first comes again in the second.
    tries.push_back(NoteWhenAnswered(checks.Check(id, fmt::format("wrong-{}", tries.size())), answered, 0));
  };
  const auto finish = [&] { return StepUntil([&] { return std::ranges::all_of(tries, &Task<>::IsCompleted); }, 2min); };

  // Two wrong tries for each of eight accounts wait for the threads that stretch when the player's right one comes: it
  // waits for those under way and a few more, not for every one of the sixteen.
  for (int i = 0; i < 2 * std::ssize(guessed); ++i) guess(guessed[i % guessed.size()]);
  tries.push_back(NoteWhenAnswered(checks.Check(player.Id, "right-one"), answered, 1));
  ASSERT_TRUE(finish());
  // The position in the list is the number of tries answered before it, at most five of the
  // sixteen. If the 1 were missing, the search would end at 17 and fail too.
  EXPECT_LE(std::ranges::find(answered, 1) - answered.begin(), 5);

  // The same accounts are guessed again, and eight others after another player's right password. The accounts that
  // have had their turn wait behind those that have not.
  answered.clear();
  for (const int id : guessed) guess(id);
  tries.push_back(NoteWhenAnswered(checks.Check(late, "right-one"), answered, 2));
  for (const int id : others) guess(id);
  ASSERT_TRUE(finish());
  EXPECT_LE(std::ranges::find(answered, 2) - answered.begin(), 5);
}

// Times the store's lookups among about twenty accounts and again among some four thousand. A
// search from one end to the other would take around 200 times as long; an index hardly notices.
TEST_F(Accounts, FindingAnAccountTakesNoLongerAmongThousandsOfOthers) {
  Store& store = server->Get<Store>();
  int last = 0;
  // Gives each filler a name, address, token and identity of its own, made from its id, so that
  // each kind of lookup has thousands of entries to pass by. All are created in one transaction.
  const auto fill = [&](int count) {
    store.Transact([&] {
      for (int i = 0; i < count; ++i) {
        Account& filler = store.Create();
        filler.Name = fmt::format("Filler{}", filler.Id);
        filler.Email = fmt::format("filler{}@example.com", filler.Id);
        Secrets::IssueAccessToken(filler.Secrets);
        filler.Secrets.Identities["FacebookConnect"] = std::to_string(filler.Id);
        last = filler.Id;
      }
    });
  };
  // Each looks for what nobody has, which a search through every account would only know at its end.
  const auto lookUps = [&] {
    // A round makes ten times five lookups, and the fastest of five rounds counts, so a pause of
    // the machine during one of them does not spoil the result.
    Clock::duration fastest = Clock::duration::max();
    for (int round = 0; round < 5; ++round) {
      const auto started = Clock::now();
      for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(store.FindByNameOrFormerName("Nobody"), nullptr);
        EXPECT_EQ(store.FindLookAlike("Nobody", nullptr), nullptr);
        EXPECT_EQ(store.FindByEmail("nobody@example.com"), nullptr);
        EXPECT_EQ(store.FindByAccessToken(Secrets::Hash("no token")), nullptr);
        EXPECT_EQ(store.FindByIdentity("FacebookConnect", "nobody"), nullptr);
      }
      fastest = std::min(fastest, Clock::now() - started);
    }
    return fastest;
  };
  fill(20);
  const auto amongFew = lookUps();
  fill(4000);
  // Ten times the earlier figure lies far below the factor of 200, and the millisecond covers the
  // jitter of a figure that is very small to begin with.
  EXPECT_LT(lookUps(), amongFew * 10 + 1ms);

  // What the work under way changes is found at once, and what it gave up is not.
  store.Transact([&] {
    // The lookups below run inside the transaction that makes the change. They must follow the
    // edited account at once: the new name finds it, the old one finds it only as a former name.
    Account& renamed = store.Edit(player.Id);
    renamed.FormerNames.push_back(renamed.Name);
    renamed.Name = "Newname";
    EXPECT_EQ(store.FindByName("Newname"), &renamed);
    EXPECT_EQ(store.FindByName(renamed.FormerNames.back()), nullptr);
    EXPECT_EQ(store.FindByNameOrFormerName(renamed.FormerNames.back()), &renamed);
  });
  // Once the transaction is over the name is found in small letters too, and the last of the
  // thousands by its identity.
  EXPECT_EQ(store.FindByName("newname")->Id, player.Id);
  EXPECT_EQ(store.FindByIdentity("FacebookConnect", std::to_string(last))->Id, last);
}

// Sends six wrong logins in a single message and expects one to be checked. Were they all tried,
// the account would have a wait by then.
TEST_F(Accounts, AConnectionHasOnePasswordCheckedAtATime) {
  WirePlayer guessed(server);
  server->Change(guessed.Id, [](Account& account) { Secrets::SetPassword(account.Secrets, "right-one"); });
  // Many tries in one message would each take a turn of the threads that stretch, ahead of everybody else's.
  Bytes tries;
  for (int i = 0; i < 6; ++i) {
    CLogin login;
    login.user = guessed.Name;
    login.password = "wrong " + std::to_string(i);
    const Bytes frame = EncodeFrame(login);
    // The frames are put end to end and sent through the socket itself, since Send on the player
    // takes one message at a time.
    tries.insert(tries.end(), frame.begin(), frame.end());
  }
  WirePlayer guesser(server);
  guesser.Connect();
  guesser.Socket->Send(tries);
  guesser.Await(S_LOGIN_FAILED, 10s);
  // A single wrong try is let go without a penalty, so zero fits one checked login and not six.
  // Await has taken the first refusal out of the inbox; the line below finds no second one.
  EXPECT_EQ(server->Get<PasswordChecks>().WaitFor(guessed.Id), 0s);
  EXPECT_FALSE(guesser.Has(S_LOGIN_FAILED));
  EXPECT_EQ(player.Call("POST", "login", {{"login", guessed.Name}, {"password", "right-one"}}).Status, 200);
}

// S_PLZ_DIE carries the reason as a flag: false when another device took over, true when the
// player was kicked.
TEST_F(Accounts, ASecondSignInOrAKickEndsTheSessionAfterTellingIt) {
  WirePlayer device(server);
  device.Name = player.Name;
  device.Password = player.Password;
  device.SignIn();
  EXPECT_FALSE(player.Await<Msg::Bool>(S_PLZ_DIE).value);
  // Right after the message the old connection is still open, so the client has a chance to read
  // it. The closing follows within the two seconds stepped below.
  EXPECT_EQ(player.Socket->State(), WebSocketState::Open);

  server->Get<SignIn>().Kick(player.Id);
  EXPECT_TRUE(device.Await<Msg::Bool>(S_PLZ_DIE).value);
  StepFor(2s);
  EXPECT_EQ(player.Socket->State(), WebSocketState::Closed);
}

// Takes one account through its life: creation with its refusals, renaming, linking to Facebook,
// unlinking, cancelling and logging out.
TEST_F(Accounts, AreCreatedRenamedLinkedAndRemoved) {
  // Returns the error as JSON text, so a refusal keeps its quotation marks and a success reads
  // null.
  const auto create = [&](const char* name, const char* email, const char* password) {
    return player.Call("POST", "users", {{"username", name}, {"email", email}, {"password", password}})
        .Body["error"]
        .Dump();
  };
  // The name is refused although its case differs from the one in use. The calls below show one
  // rule each: no markup in a name, an @ in the address, and letters beyond ASCII allowed.
  EXPECT_EQ(create("ilvara", "a@b.c", "longenough"), R"("Username already exists")");
  EXPECT_EQ(create("<b>Bo", "a@b.c", "longenough"), R"("A name is made of letters and digits.")");
  EXPECT_EQ(create("Jörg", "a.b.c", "longenough"), R"("That is no e-mail address.")");
  EXPECT_EQ(create("Jörg", "a@b.c", "longenough"), "null");

  EXPECT_TRUE(player.Call("PUT", "users/{user}/rename", {{"username", "Skipper"}}).Body["success"].AsBool());
  const auto facebook = [&](const char* token, std::string linkTo) {
    return player
        .Call("POST", "login", {{"ssoProvider", "FacebookConnect"}, {"fbAccessToken", token}, {"userId", linkTo}})
        .Body;
  };
  // Signing in with the player's own id links the identity to the account. The next call gives no
  // id and another token that differs only after the dot, and still arrives at Skipper.
  facebook("someone.first", std::to_string(player.Id));
  EXPECT_EQ(facebook("someone.second", "")["userName"].AsText(), "Skipper");
  // This route calls the provider "facebook", while the login calls it "FacebookConnect"; both
  // must mean the same link. With the link gone, the third token no longer finds Skipper.
  player.Call("POST", "users/{user}/sso/disconnect", {{"ssoProvider", "facebook"}});
  EXPECT_TRUE(facebook("someone.third", "")["isRegisteredOnRuntime"].AsBool());

  EXPECT_TRUE(player.Call("POST", "users/{user}/account/cancel").Body["accountMarkedForCancel"].AsBool());
  // The name and password are still the right ones, so the refusal comes from the cancelling. The
  // open session goes on long enough to log out in order.
  EXPECT_EQ(player.Call("POST", "login", {{"login", "Skipper"}, {"password", player.Password}}).Status, 400);
  StepFor(2s);
  player.Send(Msg(C_LOGOUT));
  player.Await(S_LOGOUT);
}

// A game that missed the answer to its rename knows the player by the name before it, on the web and the socket.
TEST_F(Accounts, ARenamedPlayerStillSignsInByTheFormerNameWhichNobodyElseTakes) {
  // Kept before the rename, since the tests below need the name that the account had, and
  // `player.Name` may be read again later.
  const std::string former = player.Name;
  EXPECT_TRUE(player.Call("PUT", "users/{user}/rename", {{"username", "Skipper"}}).Body["success"].AsBool());
  const auto login = player.Call("POST", "login", {{"login", former}, {"password", player.Password}});
  EXPECT_EQ(login.Body["userName"].AsText(), "Skipper");

  // A second device signs in on the socket under the former name. That the first session is told
  // to end proves that the name led to the same account.
  WirePlayer device(server);
  device.Name = former;
  device.Password = player.Password;
  device.SignIn();
  EXPECT_FALSE(player.Await<Msg::Bool>(S_PLZ_DIE).value);

  const auto rename = [](WirePlayer& who, const std::string& name) {
    return who.Call("PUT", "users/{user}/rename", {{"username", name}}).Body["error"].Dump();
  };
  // On the web, {user} is still the device's own account, so this is another player who asks for
  // the former name and is refused. The owner may take it back, as the next line shows.
  EXPECT_EQ(rename(device, former), R"("Username already exists")");
  EXPECT_EQ(rename(player, former), "null");
}

// A player who opens the rename and confirms the name that stands in it has changed nothing, and keeps every rename.
TEST_F(Accounts, ARenameToTheNameThePlayerHasCostsNoRename) {
  const auto left = [&] {
    return player.Call("GET", "users/{user}/rename").Body["data"]["remainingRenameCount"].AsInteger();
  };
  const auto rename = [&](const std::string& name) {
    return player.Call("PUT", "users/{user}/rename", {{"username", name}}).Body["success"].AsBool();
  };
  const std::string name = player.Name;
  // The count goes 3, 3, 2, 2: confirming the present name is free, a new name costs one, and
  // repeating that is free again. Each time the answer is a success, so the client sees no error.
  EXPECT_EQ(left(), 3);
  EXPECT_TRUE(rename(name));
  EXPECT_EQ(left(), 3);
  EXPECT_EQ(server.AccountOf(player.Id).FormerNames, std::vector<std::string>{});
  EXPECT_TRUE(rename("Skipper"));
  EXPECT_EQ(left(), 2);
  EXPECT_TRUE(rename("Skipper"));
  EXPECT_EQ(left(), 2);
  // The first name stands here once. The confirmed renames before and after the real one have
  // added nothing.
  EXPECT_EQ(server.AccountOf(player.Id).FormerNames, std::vector<std::string>{name});
}

// Asks for pictures of names with and without an upload, sends files that must be refused, and
// looks at the pixels of what the server drew from those it accepted.
TEST_F(Accounts, EveryNameHasAnAvatarUntilItsOwnerUploadsOne) {
  const auto pictureOf = [&](std::string_view name) {
    return ToText(player.Call({server->WebUrl() + "/avatars/300/" + PercentEncode(name)}).Body);
  };
  const auto upload = [&](std::string_view image, std::string_view query = "") {
    HttpRequest request{fmt::format("{}/users/{}/avatar?{}", server->WebUrl(), player.Id, query), "POST"};
    request.SetMultipart({{"avatar", ToBytes(image), "avatar.png", "image/png"}});
    return player.Call(request).StatusCode;
  };
  const auto encoded = [](const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
  };
  // Red on the left, blue on the right.
  QImage halves(400, 200, QImage::Format_RGB32);
  halves.fill(Qt::red);
  for (int y = 0; y < 200; ++y) {
    for (int x = 200; x < 400; ++x) halves.setPixel(x, y, qRgb(0, 0, 255));
  }
  // A header that promises 40000 by 40000 pixels, with its checksum right.
  std::string huge = encoded(QImage(1, 1, QImage::Format_RGB32), "PNG");
  // The number is written with its highest byte first: 0x00009C40 is 40000. The length 4 is given
  // because the text begins with zero bytes and would otherwise end there.
  for (const int at : {16, 20}) huge.replace(at, 4, std::string("\0\0\x9C\x40", 4));
  // The checksum covers the type and the 13 bytes of data, 17 bytes from position 12, and is
  // stored at 29. It has to be right, or the file would be refused for its damage and not for its
  // size.
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
  // Highest byte first again: the shifts are 24, 16, 8 and 0.
  for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<char>(crc >> (24 - 8 * i));

  // Nobody has this name, and it holds characters that mean something in a path. It still gets a
  // picture of its own.
  EXPECT_TRUE(pictureOf("../{#$Nobody$#}").starts_with("\x89PNG"));
  for (const std::string& refused : {std::string("<script>"), std::string("\x89PNG<html><script>"), huge})
    EXPECT_EQ(upload(refused), 400) << refused.substr(0, 12);

  // What is kept is the square that the game shows, drawn anew from the part that the player chose.
  const auto shown = [&] {
    // Asks by the name in small letters, so the lookup of pictures must not depend on case either.
    return QImage::fromData(QByteArray::fromStdString(pictureOf(ToLower(player.Name))), "PNG");
  };
  // The chosen part starts at x 200 and is the blue half. JPEG does not keep colours exactly, so
  // the red is held below 40 and not compared with zero.
  EXPECT_EQ(upload(encoded(halves, "JPEG"), "cropImage=1&startX=200&startY=0&width=200&height=200"), 200);
  EXPECT_EQ(shown().size(), QSize(300, 300));
  EXPECT_LT(qRed(shown().pixel(10, 150)), 40);
  // Without a crop both halves stay in view, red near the left edge and blue near the right. PNG
  // keeps colours exactly, so these are compared for equality.
  EXPECT_EQ(upload(encoded(halves, "PNG"), "cropImage=0"), 200);
  EXPECT_EQ(std::tuple(shown().size(), shown().pixel(10, 150), shown().pixel(290, 150)),
            std::tuple(QSize(300, 300), qRgb(255, 0, 0), qRgb(0, 0, 255)));
  // Deleting the upload does not leave the name without a picture; a PNG signature or an error
  // text would be much shorter than 100 bytes.
  player.Call("DELETE", "users/{user}/avatar");
  EXPECT_GT(pictureOf(player.Name).size(), 100u);
}

/// The largest picture that an upload may be, as a camera gives it, encoded as PNG; and how long this machine takes to
/// decode it and draw the square that is kept.
struct LargestPhoto {
  LargestPhoto() {
    QImage photo(4096, 4096, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QBuffer buffer(&Bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    // The clock starts after the encoding. What counts is decoding, scaling to 300 by 300 and
    // encoding the square, the steps that an upload is expected to cost.
    const auto started = Clock::now();
    QByteArray square;
    QBuffer squareBuffer(&square);
    squareBuffer.open(QIODevice::WriteOnly);
    QImage::fromData(Bytes, "PNG")
        .scaled(300, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(&squareBuffer, "PNG");
    Decoding = Clock::now() - started;
  }

  // Inside this struct the name hides the type Bytes that the rest of the tests use.
  QByteArray Bytes;
  Clock::duration Decoding{};
};

/// Sends the picture as the avatar of the player whose id is given, with the token of the player who sends it.
Task<HttpResponse> UploadAvatar(const std::string& webUrl, const WirePlayer& sender, int ownerId,
                                const QByteArray& picture) {
  // The id in the path and the token in the header come from different arguments, so a caller can
  // try to change somebody else's avatar. The call only sends; the picture is copied into the
  // request.
  HttpRequest request{fmt::format("{}/users/{}/avatar", webUrl, ownerId), "POST"};
  request.Headers.Set("CV-Context-Authentication-Token", sender.AccessToken);
  request.SetMultipart({{"avatar", ToBytes(picture.toStdString()), "avatar.png", "image/png"}});
  return Http::Send(Lifetime::Forever(), std::move(request));
}

// Two of the largest pictures are uploaded together while the turns of the serving thread are
// timed. Decoding one there would take twice what a turn may last.
TEST_F(Accounts, AnUploadedPictureIsDecodedOffTheThreadThatServesEverybody) {
  const LargestPhoto photo;
  const Clock::duration decoding = photo.Decoding;

  std::vector<Task<HttpResponse>> calls;
  for (int i = 0; i < 2; ++i) calls.push_back(UploadAvatar(server->WebUrl(), player, player.Id, photo.Bytes));
  EXPECT_LT(LongestTurnUntil(Clock::now() + decoding * 4 + 500ms), decoding / 2);
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(calls, &Task<HttpResponse>::IsCompleted); }));
  for (const Task<HttpResponse>& call : calls) EXPECT_EQ(call.Result().StatusCode, 200);
  // Each accepted upload raises the version by one, so 2 means that neither of the two was lost.
  EXPECT_EQ(server.AccountOf(player.Id).AvatarVersion, 2);
}

// Only a caller who may call the route has a picture decoded: uploads to another player's avatar are refused at once,
// each as the one that it is, and keep the thread of long work free for the player's own.
TEST_F(Accounts, UploadsToAnotherPlayersAvatarAreRefusedBeforeTheyAreDecoded) {
  WirePlayer other(server);
  const LargestPhoto photo;
  const auto started = Clock::now();
  std::vector<Task<HttpResponse>> foreign;
  for (int i = 0; i < 6; ++i) foreign.push_back(UploadAvatar(server->WebUrl(), other, player.Id, photo.Bytes));
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(foreign, &Task<HttpResponse>::IsCompleted); }));
  // Decoded one after the other, they would take six times as long as one.
  EXPECT_LT(Clock::now() - started, photo.Decoding * 2);
  for (const Task<HttpResponse>& call : foreign) EXPECT_EQ(call.Result().StatusCode, 403);

  const Task<HttpResponse> own = UploadAvatar(server->WebUrl(), other, other.Id, photo.Bytes);
  ASSERT_TRUE(StepUntil([&] { return own.IsCompleted(); }));
  EXPECT_EQ(own.Result().StatusCode, 200);
  // The six refused uploads left the player's version at 0, and the one that was allowed raised
  // the sender's to 1.
  EXPECT_EQ(std::pair(server.AccountOf(player.Id).AvatarVersion, server.AccountOf(other.Id).AvatarVersion),
            std::pair(0, 1));
}

// Puts one false and one oblong picture into the store by hand and restarts the server, which has
// to treat them as it would an upload.
TEST_F(Accounts, AvatarsThatAnOlderServerKeptAreCheckedAsUploadsAreAtTheNextStart) {
  WirePlayer other(server);
  QByteArray wide;
  QBuffer buffer(&wide);
  buffer.open(QIODevice::WriteOnly);
  // The pixels are not filled in, as only the size matters: 400 by 200 is a real picture but not
  // the square that is kept.
  QImage(400, 200, QImage::Format_RGB32).save(&buffer, "PNG");
  // Writes to the store directly, past the checks of the upload route, and sets the version to 3
  // so that a change by the restart can be seen.
  const auto keep = [&](int id, const std::string& image) {
    server->Change(id, [&](Account& owner) {
      server->Get<Store>().SetAvatar(id, image);
      owner.AvatarVersion = 3;
    });
  };
  keep(player.Id, "\x89PNG<html><script>");
  keep(other.Id, wide.toStdString());

  server.Stop();
  server.Start();
  const auto shown = [&](const std::string& name) {
    return player.Call({server->WebUrl() + "/avatars/300/" + PercentEncode(name)}).Body;
  };
  // The false picture is gone and its version is back at 0. The real one has been drawn anew as a
  // square and counts as a new version, from 3 to 4, as the last check shows.
  EXPECT_EQ(server->Get<Store>().Avatar(player.Id), std::nullopt);
  EXPECT_EQ(server.AccountOf(player.Id).AvatarVersion, 0);
  EXPECT_FALSE(Contains(ToText(shown(player.Name)), "<html>"));
  EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(ToText(shown(other.Name))), "PNG").size(), QSize(300, 300));
  EXPECT_EQ(server.AccountOf(other.Id).AvatarVersion, 4);
}

// Throws broken frames, a text message, an unknown method and malformed calls at the server, then
// makes an ordinary call and a ping to see that it still serves the same player.
TEST_F(Accounts, BadFramesAndRoutesDoNotEndTheServer) {
  for (const char* frame :
       {"", "00", "012D FFFFFFFF 08", "012D 00000003 08 7FFF", "7777 00000001 00", "0003 00000007 00 02C6 00000001"}) {
    player.Socket->Send(*FromHex(frame));
  }
  // The protocol travels in binary messages, so text is wrong by its kind, whatever it says.
  player.Socket->SendText("hello");
  EXPECT_EQ(player.Call("PATCH", "users").Status, 404);

  // Ids that are no number, missing fields, and an id of twenty digits that does not fit into 64
  // bits, so reading it as a number fails by overflow.
  const std::tuple<const char*, std::string, FormFields> badCalls[]{
      {"POST", "accesstokens", {{"environment", "frontend"}, {"userId", "abc"}, {"password", "x"}}},
      {"POST", "accesstokens", {}},
      {"POST", "login", {}},
      {"GET", "users/abc", {}},
      {"GET", "users/99999999999999999999/sso", {}},
  };
  for (const auto& [method, path, fields] : badCalls) {
    const WirePlayer::Answer answer = player.Call(method, path, fields);
    // The exact status is left open. What each refusal must have is a status of at least 400, a
    // false result and an error code above zero, so that a client can read it as an error.
    EXPECT_GE(answer.Status, 400) << method << ' ' << path;
    EXPECT_FALSE(answer.Body["result"].AsBool()) << method << ' ' << path;
    EXPECT_GT(answer.Body["errorData"]["code"].AsInteger(), 0) << method << ' ' << path;
  }
  EXPECT_EQ(player.Call("GET", "users/{user}").Status, 200);

  player.Send(Msg::LongM(C_PONG, 1));
  player.Await(S_PONG);
}

TEST_F(Accounts, EveryCommandIsAnsweredEvenForNobodyAndThoseOfLaterFeaturesAreIgnored) {
  // The sign-in has filled the inbox. Messages left from it could be taken for the replies awaited
  // below.
  player.Inbox.clear();
  // Pairs each request with the id of its reply. Several ask for a player or buddy who does not
  // exist, since a client that waits for the reply would otherwise wait for good.
  const std::pair<MsgPtr, std::int16_t> asked[]{
      {std::make_shared<Msg::Int>(C_STATISTICS, player.Id), S_STATISTICS},
      {std::make_shared<Msg::Int>(C_STATISTICS, 987654), S_STATISTICS},
      {std::make_shared<CReqUserId>(With<CReqUserId>([](auto& ask) { ask.name = "Nobody"; })),
       PlumtideProtocol::S_ACK_USER_ID},
      {std::make_shared<Msg>(C_CUSTOMIZATION_GROUP_PLAYER_DATA), S_CUSTOMIZATION_PLAYER_DATA},
      {std::make_shared<Msg::Int>(C_REMOVE_BUDDY, 424242), S_REMOVE_BUDDY},
      {std::make_shared<CFriendshipClaimLevelUpGift>(), PlumtideProtocol::S_FRIENDSHIP_CLAIM_LEVEL_UP_GIFT},
  };
  for (const auto& [request, reply] : asked) {
    player.Send(*request);
    player.Await(reply);
  }
  // Out of range, or another player's: refused with the status that the client reads.
  EXPECT_EQ(player
                .Ask<SCustomizationRemoveGameItemResponse>(
                    With<CCustomizationRemoveGameItem>([](auto& take) { take.groupId = -1; }))
                .statusCode,
            2);
  EXPECT_EQ(player.Ask<SMailboxDeleteMail>(With<CMailboxDeleteMail>([](auto& del) { del.mailId = -5; })).statusCode, 2);

  // Sent by parts of the game that have no module here yet, or that need no answer.
  const MsgPtr ignored[]{
      // None of these gets an awaited reply. The ping sent after them on the same connection shows
      // that the server has got past them without closing it.
      std::make_shared<Msg>(PlumtideProtocol::C_ENTER_PACK_SELECTION),
      std::make_shared<Msg::Int>(C_BUY_GAME_ITEM, 1),
      std::make_shared<Msg::Str>(C_PAUSE_AWSMA_SESSION, "session"),
      std::make_shared<CGiftRequest>(),
      std::make_shared<CUserSessionEvent>(),
  };
  for (const MsgPtr& request : ignored) player.Send(*request);
  player.Send(Msg::LongM(C_PONG, 7));
  EXPECT_EQ(player.Await<Msg::LongM>(S_PONG).value, 7);
  EXPECT_EQ(player.Socket->State(), WebSocketState::Open);
}

// Checks the fault switches that other tests rely on. Each is set before the traffic that it
// should meet.
TEST_F(Accounts, ATestCanDropDelayAndRefuse) {
  // Drop takes the first ping, so 1 is lost. The answer to 2 is held for three seconds: it is not
  // there after two, and it is the one that arrives.
  server.Faults().Drop(C_PONG);
  server.Faults().Delay(S_PONG, 3s);
  player.Send(Msg::LongM(C_PONG, 1));
  player.Send(Msg::LongM(C_PONG, 2));
  StepFor(2s);
  EXPECT_FALSE(player.Has(S_PONG));
  EXPECT_EQ(player.Await<Msg::LongM>(S_PONG).value, 2);

  // Faults for one route queue up, and each call uses the next: the first is refused with 503, the
  // second answered after three seconds, the third dropped.
  server.Faults().Refuse("GET users/{user}", 503);
  server.Faults().Delay("GET users/{user}", 3s);
  server.Faults().Drop("GET users/{user}");
  EXPECT_EQ(player.Call("GET", "users/{user}").Status, 503);
  const Deadline early(2s);
  EXPECT_EQ(player.Call("GET", "users/{user}").Status, 200);
  // The answer came later than two seconds, so the delay was really applied. The dropped call
  // after it ends with status 0, which stands for no answer at all.
  EXPECT_TRUE(early.HasPassed());
  EXPECT_EQ(player.Call("GET", "users/{user}").Status, 0);
}

// As a request of the game server, a call that is held on its way is served only once it arrives, and never if its
// connection or the server goes meanwhile.
TEST_F(Accounts, ACallHeldOnItsWayIsServedLateOrLostWithItsConnectionOrTheServer) {
  constexpr const char* Rename = "PUT users/{user}/rename";
  // Reads the name from the account on the server, not from an answer, so it shows what was done
  // even where no answer came.
  const auto name = [&] { return server.AccountOf(player.Id).Name; };
  const std::string first = name();

  server.Faults().DelayCall(Rename, 3s);
  const Task<HttpResponse> late = player.Begin("PUT", "users/{user}/rename", {{"username", "Skipper"}});
  StepFor(2s);
  // After two of the three seconds there is neither an answer nor a new name: the request itself
  // is held, not just its answer.
  EXPECT_FALSE(late.IsCompleted());
  EXPECT_EQ(name(), first);
  EXPECT_TRUE(StepUntil([&] { return late.IsCompleted(); }, 5s));
  EXPECT_EQ(late.Result().StatusCode, 200);
  EXPECT_EQ(name(), "Skipper");

  // The client sends a call again by itself once its connection goes without an answer: that one is held longer.
  server.Faults().DelayCall(Rename, 2s);
  server.Faults().DelayCall(Rename, 20s);
  const Task<HttpResponse> cut = player.Begin("PUT", "users/{user}/rename", {{"username", "Bosun"}});
  StepFor(1s);
  server->Get<WebApi>().CutAll();
  StepFor(4s);
  EXPECT_EQ(name(), "Skipper");
  EXPECT_TRUE(StepUntil([&] { return cut.IsCompleted(); }, 30s));

  server->Change(player.Id, [](Account& account) { account.Renames = 0; });
  // Read afresh, since the repeated call above may have changed the name by now.
  const std::string before = name();
  server.Faults().DelayCall(Rename, 2s);
  const Task<HttpResponse> killed = player.Begin("PUT", "users/{user}/rename", {{"username", "Purser"}});
  StepFor(1s);
  // Stops one second before the held call is due. The client gets status 0, and after the restart
  // the loop runs past the due time to show that the call was not carried over.
  server.Stop();
  EXPECT_TRUE(StepUntil([&] { return killed.IsCompleted(); }, 5s));
  EXPECT_EQ(killed.Result().StatusCode, 0);
  server.Start();
  StepFor(2s);
  EXPECT_EQ(name(), before);
}

// Claims one step twice and then a step that pays nothing, and compares the balance before and
// after all three.
TEST_F(Accounts, ATutorialStepPaysOnce) {
  // Begins with no step claimed, so that the first claim below is not taken for a repeated one.
  server->Change(player.Id, [](Account& account) { account.ClaimedTutorialSteps.clear(); });
  const auto claim = [&](const char* step) {
    return player.Ask<SClaimTutorialReward>(With<CClaimTutorialReward>([&](auto& c) { c.tutorialStep = step; })).status;
  };
  const std::int64_t before = Balance(player, "Coins");

  // The status is 0 for the step that pays, 1 for the same step again and 2 for a name that has no
  // reward to give.
  EXPECT_EQ(claim("SecondGame"), 0);
  EXPECT_EQ(claim("SecondGame"), 1);
  EXPECT_EQ(claim("SecondGameVault"), 2);
  // The reward is 2550 coins. Had the repeated claim paid too, the difference would be 5100.
  EXPECT_EQ(Balance(player, "Coins"), before + 2550);
  EXPECT_TRUE(player.Has(S_MAILBOX_NEW_MAIL));
}

// Damages the game data in one place at a time and expects the check to name the culprit, so that
// whoever edits the data finds the fault by its message.
TEST(World, NamesWhatIsWrongWithIt) {
  // Takes a plain function pointer, so the lambdas passed to it may not capture anything.
  const auto faultAfter = [](void (*damage)(World&)) -> std::string {
    // Works on a copy of its own, so one damage does not carry over to the next case.
    World world = *World::Load();
    damage(world);
    try {
      world.Check();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    // Reached when the check accepts the damaged data. The comparison then fails with "none" in
    // its message and shows that the fault went unnoticed.
    return "none";
  };
  // Three kinds of fault: an asset without a sprite, a price in a currency that does not exist,
  // and an id that two items share.
  EXPECT_THAT(faultAfter([](World& world) { world.Items[0].Asset = "Attic/ghost"; }),
              testing::HasSubstr("no sprite ClubItemSprites/Attic/ghost"));
  EXPECT_THAT(faultAfter([](World& world) { world.Utilities[0].Price["Pearls"] = 1; }), testing::HasSubstr("Pearls"));
  EXPECT_THAT(faultAfter([](World& world) { world.Items[1].Id = world.Items[0].Id; }),
              testing::HasSubstr("two of ItemInfo"));
}

}  // namespace
}  // namespace Testing
