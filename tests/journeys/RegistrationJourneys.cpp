// The registration bonus, by taps in the real game against the local server: a guest registers, completes the
// profile, verifies the address through the server's mail, and claims the gift.

#include "framework/core/shared/IUserModel.h"
#include "platform/text/Strings.h"
#include "platform/widgets/InputField.h"
#include "server/accounts/Registration.h"
#include "server/core/Account.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using Plumtide::Server::Registration;
using testing::HasSubstr;

struct RegistrationBonus : Journey {
  void ArriveQuietly() {
    server->Get<Plumtide::Server::Settings>().InviteToRegister = true;
    Arrive();
    CloseTheAnnouncement();
    // The invitation that greets a new guest, which the journey takes up again from the hub.
    player.WaitFor("registrationBonus/continue", 10s);
    player.Tap("registrationBonus/close");
    player.WaitUntilGone("registrationBonus");
  }

  Platform::InputField& Field(std::string_view path) const {
    return *player.Find(std::string(path))->GetComponentInChildren<Platform::InputField>();
  }

  /// The complete-profile form sent with an address and a password typed twice, and a moment for the answer.
  void Register(std::string_view email, std::string_view password) {
    player.Type("completeProfile/email", email);
    player.Type("completeProfile/password", password);
    player.Type("completeProfile/confirmPassword", password);
    player.Tap("completeProfile/register");
    StepFor(1s);
  }

  std::int64_t Coins() { return Plumtide::Server::Wallet::Balance(server.AccountOf(UserId()), "Coins"); }
  /// The digits of the top bar's first counter, the coins.
  std::string CoinsInTopBar() const {
    std::string digits;
    for (const char c : player.TextOf("topBar/slot1/counter")) {
      if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
  }
};

TEST_F(RegistrationBonus, AGuestRegistersCompletesTheProfileVerifiesTheAddressAndClaimsTheGift) {
  ArriveQuietly();
  player.WaitFor("clubhouseHud/registration");
  player.Tap("clubhouseHud/registration");
  player.WaitFor("registrationBonus");
  StepFor(600ms);
  player.Screenshot("registration-bonus");
  player.Tap("registrationBonus/continue");

  player.WaitFor("completeProfile");
  StepFor(600ms);
  EXPECT_EQ(Field("completeProfile/phoneNumber").Text(), "+44");
  player.Tap("completeProfile/register");
  StepFor(300ms);
  EXPECT_TRUE(player.Sees("completeProfile/email/error"));
  player.Screenshot("complete-profile-empty");

  player.Tap("completeProfile/female");
  player.Type("completeProfile/firstName", "Nell");
  player.Type("completeProfile/lastName", "Tarrant");
  player.Type("completeProfile/phoneNumber", " 20 7946 0000");
  player.Type("completeProfile/day", "31");
  player.Type("completeProfile/month", "2");
  player.Type("completeProfile/year", "1990");
  Register("nell@tarrant.example", "sea+shells");
  // The server finds fault with the date, and the guest is registered already.
  player.Screenshot("complete-profile-refused");
  EXPECT_TRUE(player.Sees("completeProfile"));
  EXPECT_FALSE(server.AccountOf(UserId()).IsGuest);

  // As a player who selects the day and types over it.
  Field("completeProfile/day").SetText("");
  player.Type("completeProfile/day", "28");
  player.Tap("completeProfile/register");
  player.WaitFor("verifyEmail", 10s);
  StepFor(600ms);
  player.Screenshot("verify-email");
  EXPECT_EQ(player.TextOf("verifyEmail/email"), "nell@tarrant.example");
  const auto& account = server.AccountOf(UserId());
  EXPECT_EQ(account.Details.at("birthDate"), "28-2-1990");
  EXPECT_EQ(account.Details.at("gender"), "F");
  EXPECT_EQ(account.Details.at("phoneNumber"), "+44 20 7946 0000");

  player.Tap("verifyEmail/resend");
  player.WaitFor("verifyEmail/sent");
  player.Screenshot("verify-email-sent");

  const std::int64_t coins = Coins();
  const std::string link = LinkOfLastMail();
  ASSERT_THAT(link, HasSubstr(std::string(Registration::VerifyRoute)));
  EXPECT_EQ(Follow(link), 200);
  player.WaitFor("registrationSuccessful", 20s);
  player.WaitUntilGone("verifyEmail");
  StepFor(600ms);
  player.Screenshot("registration-successful");

  player.Tap("registrationSuccessful/claim");
  player.WaitFor("registrationRewards", 10s);
  StepFor(3s);
  player.Screenshot("registration-rewards");
  EXPECT_EQ(Coins(), coins + 1000);
  player.Tap("registrationRewards/close");
  player.WaitUntilGone("registrationRewards");
  StepFor(2s);
  EXPECT_TRUE(StepUntil([&] { return CoinsInTopBar() == std::to_string(coins + 1000); }, 10s)) << CoinsInTopBar();
  EXPECT_FALSE(player.Sees("clubhouseHud/registration"));
}

// The server's refusal of an address is in its own words, none of the game's texts: the form shows them as they stand.
TEST_F(RegistrationBonus, AnAddressThatTheServerRefusesIsToldInItsOwnWords) {
  ArriveQuietly();
  player.Tap("clubhouseHud/registration");
  player.WaitFor("registrationBonus/continue");
  player.Tap("registrationBonus/continue");
  player.WaitFor("completeProfile");
  Register("nell-at-the-sea", "sea+shells");
  player.Screenshot("complete-profile-no-address");
  ASSERT_TRUE(player.Sees("completeProfile/email/error"));
  EXPECT_THAT(player.TextOf("completeProfile/email/error"), HasSubstr("no e-mail address"));
  EXPECT_TRUE(server.AccountOf(UserId()).IsGuest);
}

// The invitation waits for the hub. The announcement that comes a few seconds later takes its place on the pop-up
// layer, and gives it back when it closes: the invitation that the guest has been counted as seeing is seen.
TEST_F(RegistrationBonus, AtAGuestsFirstArrivalTheInvitationComesBackAfterTheAnnouncement) {
  server->Get<Plumtide::Server::Settings>().InviteToRegister = true;
  Arrive();
  player.WaitFor("registrationBonus/continue", 10s);
  EXPECT_TRUE(player.Sees("clubhouseHud"));
  player.WaitFor("gameAnnouncement", 10s);
  StepFor(1s);
  EXPECT_FALSE(player.Sees("registrationBonus"));
  ASSERT_TRUE(CloseTheAnnouncement());

  player.WaitFor("registrationBonus/continue");
  StepFor(600ms);
  player.Screenshot("registration-bonus-after-announcement");
  EXPECT_THAT(server.AccountOf(UserId()).UserConfigs.at("RegistrationBonusUserConfig"),
              HasSubstr(R"("HasSeenFtrb":true)"));
  player.Tap("registrationBonus/close");
  player.WaitUntilGone("registrationBonus");
  player.Tap("clubhouseHud/catalog");
  player.WaitFor("catalog");
}

// Without the bonus, signing up from the settings asks for an address and a password alone.
TEST_F(RegistrationBonus, WithoutTheBonusTheSettingsSignUpAsksForAnAddressAndAPassword) {
  server->Get<Plumtide::Server::Settings>().OfferRegistrationBonus = false;
  Arrive();
  ASSERT_TRUE(CloseTheAnnouncement(10s));
  EXPECT_FALSE(player.Sees("clubhouseHud/registration"));
  player.Tap("topBar/settings");
  player.Tap("settingsPopUp/signUp");
  player.WaitFor("registerGuest");
  EXPECT_FALSE(player.Sees("registrationBonus"));
  StepFor(600ms);
  player.Screenshot("register-guest-from-settings");
  player.Type("registerGuest/email", "pim@example.com");
  player.Type("registerGuest/password", "tide+pools7");
  player.Type("registerGuest/repeatPassword", "tide+pools7");
  player.Tap("registerGuest/create");
  player.WaitFor("dialog", 10s);
  EXPECT_THAT(player.TextOf("dialog"), HasSubstr("Account has been successfully created"));
  EXPECT_FALSE(server.AccountOf(UserId()).IsGuest);
}

}  // namespace
}  // namespace Testing
