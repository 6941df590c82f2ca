// The details that complete an account, the verification mail, and the web gift that a verified address earns.

#include "net/codec/SBatchMsg.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "protocol/common/SessionCommands.h"
#include "server/accounts/Registration.h"
#include "server/core/Settings.h"
#include "server/economy/Products.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Plumtide::Server;

struct Registering : ServerTest {
  // The guest becomes an account with an address of its own. The reply holds a new password, which
  // must replace the old one for the calls that follow.
  void SetUp() override {
    player.Password =
        player.Call("POST", "guest/{user}/register", {{"email", "nell@example.com"}, {"password", "sea+shells"}})
            .Body["encryptedPassword"]
            .AsText();
  }

  // The record is fetched anew at each call, so a test sees what the server holds at that moment.
  Json Record() { return player.Call("GET", "users/{user}", {{"apiVersion", "2"}}).Body["users"].Elements().at(0); }

  /// The code of the newest mail's link.
  std::string CodeOfLastMail() const {
    // The last file of the list is taken as the newest mail. Without a mail, or without a link in
    // it, the result is empty.
    const auto mails = Files::List(data / "server" / std::string(Registration::FolderName));
    if (mails.empty()) return "";
    const std::string mail = Files::Read(mails.back());
    const std::string route = std::string(Registration::VerifyRoute) + "/";
    const std::size_t start = mail.find(route);
    // The code runs from behind the route's slash to the end of the line.
    return start == std::string::npos
               ? ""
               : mail.substr(start + route.size(), mail.find('\n', start) - start - route.size());
  }

  // Opens the link as a browser would. The status is the result: 200 for a code that was accepted,
  // 404 for one that is unknown, replaced or used.
  int Verify(const std::string& code) {
    return player.Call("GET", std::string(Registration::VerifyRoute) + "/" + code).Status;
  }
};

TEST_F(Registering, DetailsAreCheckedFieldByFieldAndKeptWhenAllAreGood) {
  // The first name is good and the other three are not: February has no 31st, the number holds
  // letters, and X is no accepted gender.
  const Json refused = player
                           .Call("PUT", "users/{user}",
                                 {{"userId", std::to_string(player.Id)},
                                  {"firstName", "Nell"},
                                  {"birthDate", "31-2-1990"},
                                  {"phoneNumber", "+44 12ab"},
                                  {"gender", "X"}})
                           .Body;
  EXPECT_FALSE(refused["result"].AsBool());
  // The faults are listed by field, in alphabetical order, and the good field is not among them.
  EXPECT_EQ(refused["error"].Dump(),
            R"({"birthDate":"error_input_invalidbirthdate","gender":"error_input_invalidgender",)"
            R"("phoneNumber":"error_input_invalidphonenumber"})");
  // One bad field turns the whole form away, so not even the good first name was stored.
  EXPECT_TRUE(Record()["firstName"].IsNull());

  const auto put = [&](FormFields fields) { return player.Call("PUT", "users/{user}", fields).Body; };
  EXPECT_EQ(put({{"email", "no-address"}})["error"]["email"].AsText(), "error_input_invalidemail");
  // An address that another player holds is theirs, whichever form asks for it.
  WirePlayer other{server};
  other.Call("POST", "guest/{user}/register", {{"email", "kit@example.com"}, {"password", "sea+shells"}});
  // The address was registered with a small k, so addresses are compared without regard to case.
  EXPECT_EQ(put({{"email", "Kit@example.com"}})["error"]["email"].AsText(), "error_input_emailinuse");
  // The id in the form must be that of the signed-in player. The next id up is refused with 403,
  // before any detail is changed.
  EXPECT_EQ(
      player.Call("PUT", "users/{user}", {{"userId", std::to_string(player.Id + 1)}, {"firstName", "Nell"}}).Status,
      403);
  // The 29th of February is good here because 2000 was a leap year. The player's own address may
  // be sent again, since just another player's counts as in use.
  EXPECT_TRUE(put({{"firstName", "Nell"},
                   {"lastName", "Tarrant"},
                   {"birthDate", "29-2-2000"},
                   {"phoneNumber", "+44 20 7946 0000"},
                   {"gender", "F"},
                   {"email", "nell@example.com"}})["result"]
                  .AsBool());

  const Json record = Record();
  EXPECT_EQ(record["firstName"].AsText(), "Nell");
  EXPECT_EQ(record["birthDate"].AsText(), "29-2-2000");
  EXPECT_EQ(record["gender"].AsText(), "F");
  EXPECT_EQ(record["countryCode"].AsText(), "GB");
  EXPECT_EQ(record["completeProfile"]["state"].AsText(), "completed");
  // Complete details do not verify the address. That stays open until the link in the mail is
  // used.
  EXPECT_EQ(record["emailVerification"]["state"].AsText(), "eligible");
}

TEST_F(Registering, TheMailsLinkVerifiesTheAddressOnceAndEarnsOneWebGiftThatIsPaidWhenClaimed) {
  const auto send = [&](const char* email) {
    return player.Call("POST", "users/{user}/emailtemplate/default", {{"email", email}}).Body["result"].AsBool();
  };
  // Mail goes to the account's own address and no other, so nothing was written and there is no
  // code to find.
  EXPECT_FALSE(send("someone@example.com"));
  EXPECT_EQ(CodeOfLastMail(), "");
  // This has the player's id in front, as a code does, but no mail has been sent that could have
  // held it.
  EXPECT_EQ(Verify(std::to_string(player.Id) + "-00"), 404);

  ASSERT_TRUE(send("nell@example.com"));
  const std::string first = CodeOfLastMail();
  // Capitals make no difference to the address. The second request makes a new code, and from then
  // on the first is void.
  ASSERT_TRUE(send("NELL@example.com"));
  const std::string code = CodeOfLastMail();
  ASSERT_NE(code, first);
  EXPECT_EQ(Verify(first), 404);
  EXPECT_EQ(Verify(code), 200);
  EXPECT_EQ(Verify(code), 404);
  EXPECT_EQ(Record()["emailVerification"]["state"].AsText(), "completed");
  // The game that is still connected is told to fetch its gifts again, so the new one shows
  // without another sign-in.
  EXPECT_THAT(*player.Await<Nio::SWebCommand>().cmd, testing::HasSubstr("reloadGifts"));

  // With noClaim at "1" the gifts are merely listed, and the coins stay as they were. With "0" the
  // same request claims them, so it pays 1000 coins once and finds an empty list the next time.
  const auto gifts = [&](const char* noClaim) {
    return player.Call("GET", "users/{user}/gifts", {{"noClaim", noClaim}}).Body["gifts"].Elements();
  };
  const std::int64_t coins = Balance(player, "Coins");
  ASSERT_EQ(gifts("1").size(), 1u);
  EXPECT_EQ(gifts("1").at(0)["bundleId"].AsInteger(), Products::RegistrationGiftBundle);
  EXPECT_EQ(gifts("1").at(0)["giftResult"].AsText(), "");
  EXPECT_EQ(Balance(player, "Coins"), coins);
  EXPECT_EQ(gifts("0").at(0)["giftResult"].AsText(), "claimed");
  EXPECT_EQ(Balance(player, "Coins"), coins + 1000);
  EXPECT_TRUE(gifts("0").empty());

  // A new address needs a new verification, which earns nothing more.
  player.Call("PUT", "users/{user}", {{"email", "nell@tarrant.example"}});
  // Changing the address undoes the verification. The new link works like the first, but the gift
  // belongs to the account and not to the address, so the list stays empty.
  EXPECT_EQ(Record()["emailVerification"]["state"].AsText(), "eligible");
  ASSERT_TRUE(send("nell@tarrant.example"));
  EXPECT_EQ(Verify(CodeOfLastMail()), 200);
  EXPECT_TRUE(gifts("1").empty());
}

// Only the newest link works, so a player who asks again and again keeps one mail in the folder, not one a second.
TEST_F(Registering, AMailAskedForAgainTakesThePlaceOfTheOneBefore) {
  // The second player's mail shows that replacing a mail touches just the mails of the one who
  // asks.
  WirePlayer other(server);
  other.Call("POST", "guest/{user}/register", {{"email", "olga@example.com"}, {"password", "sea+shells"}});
  ASSERT_TRUE(other.Call("POST", "users/{user}/emailtemplate/default", {{"email", "olga@example.com"}})
                  .Body["result"]
                  .AsBool());
  StepFor(2s);
  // Five requests at five different moments would leave five files if none were replaced.
  for (int asked = 0; asked < 5; ++asked) {
    ASSERT_TRUE(player.Call("POST", "users/{user}/emailtemplate/default", {{"email", "nell@example.com"}})
                    .Body["result"]
                    .AsBool());
    StepFor(2s);
  }
  const auto mails = Files::List(data / "server" / std::string(Registration::FolderName));
  // One mail for each player is left. The other player's is the older and comes first, and the
  // code in the last one still works.
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_THAT(Files::Read(mails.front()), testing::HasSubstr("olga@example.com"));
  EXPECT_EQ(Verify(CodeOfLastMail()), 200);
}

// A server may leave the bonus out, which the platform config of each sign-in says.
TEST_F(Registering, AServerWithoutTheBonusTurnsItOffInThePlatformConfig) {
  // The config comes with the sign-in, so each look needs a new one, with the inbox emptied of the
  // messages from before.
  const auto offered = [&] {
    player.Disconnect();
    player.Inbox.clear();
    player.SignIn();
    for (const Nio::MsgPtr& message : player.Inbox) {
      // The inbox holds messages of many types, so those that are no batch are passed over, as are
      // batches without this parameter.
      const auto* batch = dynamic_cast<const Nio::SBatchMsg*>(message.get());
      if (batch == nullptr) continue;
      if (const auto* feature = Find(batch->parameters, std::string("ENABLE_FTRB"))) return Nio::OrEmpty(*feature);
    }
    // A parameter that is missing altogether gives "none", which keeps it apart from one that is
    // sent as "False".
    return std::string("none");
  };
  EXPECT_EQ(offered(), "True");
  // The setting is changed while the server runs, and the next sign-in must already follow it.
  server->Get<Settings>().OfferRegistrationBonus = false;
  EXPECT_EQ(offered(), "False");
}

}  // namespace
}  // namespace Testing
