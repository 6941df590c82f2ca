// The letters that the staff and the townspeople write, at the moments that the world names.

#include "protocol/common/LoginCommands.h"
#include "protocol/common/SessionCommands.h"
#include "server/economy/Products.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Nio;
using namespace Nio::Protocol;
using namespace Plumtide::Server;

// The fixture adds the two things that letters depend on besides the player's own account: friends
// who hear of it, and the language of the game that reads.
struct Letters : ServerTest {
  // Each account keeps its own side of a friendship, so both are written. The change is made on
  // the server itself, with no invitation over the wire.
  void Befriend(const WirePlayer& one, const WirePlayer& other) {
    server->Change(one.Id, [&](Account& account) { account.Buddies[other.Id] = BuddyState::Confirmed; });
    server->Change(other.Id, [&](Account& account) { account.Buddies[one.Id] = BuddyState::Confirmed; });
  }

  // Waiting for the end of the parameters makes sure that the server has handled the query before
  // a test sets off a letter.
  static void Speak(WirePlayer& who, const char* language) {
    who.Send(With<CQueryParams>([&](auto& query) { query.language = language; }));
    who.Await(S_END_PARAMS);
  }
};

TEST_F(Letters, ANewPlayerIsWelcomedOnceWithAGiftAndALetterThatExpires) {
  const SMailbox first = player.Await<SMailbox>();
  ASSERT_EQ(first.messages->size(), 2u);
  const MailboxMessage welcome = first.messages->at(0);
  const MailboxMessage energy = first.messages->at(1);
  EXPECT_EQ(OrEmpty(welcome.title), "Welcome to Plumtide!");
  EXPECT_EQ(welcome.type, MailboxMessage::MessageType::reward);
  EXPECT_EQ(welcome.rewardProductId, Products::LetterBundle(1));
  // Zero marks a letter without an end. The energy letter ends 48 * 3600 = 172800 seconds after it
  // was written.
  EXPECT_EQ(welcome.expirationDate, 0);
  EXPECT_EQ(energy.expirationDate, energy.createdDate + 48 * 3600);
  ASSERT_NE(server->Get<Products>().FindBundle(energy.rewardProductId), nullptr);

  EXPECT_EQ(ClaimMail(player, welcome.id), 0);
  // A claimed letter stays in the mailbox, so the second claim has to be refused with 4. Paid
  // twice, the coins would be 3500 and not 3000.
  EXPECT_EQ(ClaimMail(player, welcome.id), 4);
  EXPECT_EQ(Balance(player, "Coins"), 2500 + 500);
  EXPECT_EQ(Balance(player, "Diamonds"), 25 + 5);

  // Written once: the next sign-in lists the same two.
  player.Disconnect();
  player.Inbox.clear();
  player.SignIn();
  EXPECT_EQ(player.Await<SMailbox>().messages->size(), 2u);

  // The account keeps its mails in the order of the list, so 1 is the energy letter. An end that
  // equals the present moment already counts as past: the claim answers 3, and the next sign-in
  // lists the welcome alone.
  server->Change(player.Id, [&](Account& account) { account.Mails.at(1).ExpiresAt = Now(); });
  EXPECT_EQ(ClaimMail(player, energy.id), 3);
  EXPECT_EQ(Balance(player, "Energy"), 30);
  player.Disconnect();
  player.Inbox.clear();
  player.SignIn();
  const SMailbox later = player.Await<SMailbox>();
  ASSERT_EQ(later.messages->size(), 1u);
  EXPECT_EQ(later.messages->at(0).id, welcome.id);
}

TEST_F(Letters, ATownspersonWritesAtTheSecondLevelOnceAndFriendsHearOfEveryLevelInTheirLanguage) {
  WirePlayer other(server);
  Befriend(player, other);
  Speak(other, "de");
  player.Inbox.clear();
  other.Inbox.clear();

  // One gift of 250 lifts the player from level 1 to level 3, so two levels are reached in one
  // step.
  Give(player, {}, 250);
  const MailboxMessage note = player.Await<SMailboxNewMail>().message;
  EXPECT_EQ(OrEmpty(note.title), "A note from Devade");
  EXPECT_EQ(OrEmpty(note.icon), "661");
  EXPECT_EQ(note.type, MailboxMessage::MessageType::news);
  EXPECT_FALSE(player.Has(S_MAILBOX_NEW_MAIL)) << "one letter for two levels";
  std::vector<std::string> heard;
  // The friend gets a letter for each of the two levels, the lower one first, and each pays 200
  // coins when claimed.
  for (int level = 2; level <= 3; ++level) {
    const MailboxMessage cheer = other.Await<SMailboxNewMail>().message;
    heard.push_back(OrEmpty(cheer.title));
    EXPECT_EQ(ClaimMail(other, cheer.id), 0);
  }
  EXPECT_THAT(heard,
              testing::ElementsAre(player.Name + " hat Stufe 2 erreicht!", player.Name + " hat Stufe 3 erreicht!"));
  EXPECT_EQ(Balance(other, "Coins"), 2500 + 2 * 200);

  // This reaches level 4. The townsperson has written already and stays silent, while the friend
  // hears of it.
  Give(player, {}, 200);
  EXPECT_FALSE(player.Has(S_MAILBOX_NEW_MAIL));
  EXPECT_TRUE(other.Has(S_MAILBOX_NEW_MAIL));
  // A friend who has gone finds the letter at the next sign-in, in the language that the game last spoke.
  other.Disconnect();
  Give(player, {}, 300);
  EXPECT_EQ(server.AccountOf(other.Id).Mails.back().Title, player.Name + " hat Stufe 5 erreicht!");
  // The restart drops what the server held in memory, so the German of the last letter must come
  // from the stored account.
  server.Stop();
  server.Start();
  Give(player, {}, 400);
  EXPECT_EQ(server.AccountOf(other.Id).Mails.back().Title, player.Name + " hat Stufe 6 erreicht!");
}

TEST_F(Letters, AGameThatSpeaksGermanAtItsFirstSignInIsWelcomedInGerman) {
  // As a new account that has not yet signed in.
  server->Change(player.Id, [](Account& account) {
    // Both lists go together: with the record of written letters left in place, the welcome would
    // count as written and not come again.
    account.Mails.clear();
    account.LettersWritten.clear();
  });
  // The sign-in is taken step by step here, because the language has to reach the server before
  // the login does.
  player.Connect();
  player.Send(With<CQueryParams>([](auto& query) { query.language = "de"; }));
  player.Await(S_END_PARAMS);
  player.Ask<SLoginOK>(With<CLogin>([&](CLogin& login) {
    login.user = player.Name;
    login.password = player.Password;
  }));
  player.Send(Msg(C_LOADED));
  const SMailbox mailbox = player.Await<SMailbox>();
  ASSERT_EQ(mailbox.messages->size(), 2u);
  EXPECT_EQ(OrEmpty(mailbox.messages->at(0).title), "Willkommen in Plumtide!");
  EXPECT_EQ(OrEmpty(mailbox.messages->at(1).title), "Zwei Tage Extra-Energie");
  // The query came before the login named an account, so the login has to carry the language over
  // to it.
  EXPECT_EQ(server.AccountOf(player.Id).Language, "de");
}

}  // namespace
}  // namespace Testing
