// The account settings, from the own profile: each flow ends on a screen that the player can go on from.

#include "platform/outside/ConsentPrompt.h"
#include "server/core/Account.h"
#include "server/core/Secrets.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using testing::HasSubstr;

struct AccountSettings : Journey {
  void OpenAccountSettings() {
    player.Tap("topBar/level");
    player.WaitFor("profileScreen");
    StepFor(600ms);
    player.Tap("profileScreen/accountSettings");
    player.WaitFor("accountSettings/deleteAccount");
    StepFor(800ms);
  }
};

TEST_F(AccountSettings, DeletingTheAccountSignsOutToTheLoginScreenFromWhichANewGuestPlays) {
  ArriveAtTheMap();
  const int deleted = UserId();
  OpenAccountSettings();
  player.Screenshot("account-settings");
  EXPECT_TRUE(player.Sees("accountSettings/connectToFacebook"));
  EXPECT_FALSE(player.Sees("accountSettings/unlink"));

  player.Tap("accountSettings/deleteAccount");
  EXPECT_THAT(Dialog(), HasSubstr("Delete your account?"));
  Answer("first");
  EXPECT_THAT(Dialog(), HasSubstr("Are you sure?"));
  Answer("first");
  EXPECT_THAT(Dialog(), HasSubstr("Account deleted"));
  Answer("first");
  WaitForState(AppState::Login, 40s);
  player.WaitFor("loginMain");
  StepFor(600ms);
  player.Screenshot("account-deleted-login");

  player.Tap("loginMain/guest");
  WaitForState(AppState::Clubhouse, 40s);
  EXPECT_NE(UserId(), deleted);
}

TEST_F(AccountSettings, FacebookIsLinkedAndUnlinkedWithANewEmailAndPasswordBackOnTheProfile) {
  ArriveAtTheMap();
  const int account = UserId();
  OpenAccountSettings();
  player.Tap("accountSettings/connectToFacebook");
  player.Tap("consent/allow");
  // Facebook now signs in to this account, which the game takes up again.
  WaitForState(AppState::Preloading, 40s);
  WaitForState(AppState::Clubhouse, 40s);
  WaitUntilOnline();
  EXPECT_EQ(UserId(), account);
  CloseTheAnnouncement();

  OpenAccountSettings();
  player.Screenshot("account-settings-facebook");
  EXPECT_FALSE(player.Sees("accountSettings/connectToFacebook"));
  EXPECT_EQ(player.TextOf("accountSettings/unlink"), "Unlink Facebook");
  player.Tap("accountSettings/unlink");
  EXPECT_THAT(Dialog(), HasSubstr("Unlink?"));
  ConfirmTheUnlinkingWith("short-and-longer");
  player.Screenshot("account-settings-email-password");
  player.Tap("updateEmailPassword/create");
  EXPECT_THAT(Dialog(), HasSubstr("Unlinked"));
  Answer("first");
  // The popup goes, and so does every waiting dialog of the flow: the profile is in front again.
  player.WaitUntilGone("accountSettings/deleteAccount");
  player.WaitFor("profileScreen/accountSettings");
  StepFor(1s);
  player.Screenshot("account-settings-unlinked");
  EXPECT_EQ(server.AccountOf(account).Email, "tideturner@plumtide.org");
  EXPECT_TRUE(server.AccountOf(account).Secrets.Identities.empty());

  // Nothing is left over the profile, which closes to a hub that takes taps.
  StepFor(2s);
  EXPECT_FALSE(player.Sees("dialog"));
  player.Tap("profileScreen/close");
  player.WaitUntilGone("profileScreen");
  player.Tap("clubhouseHud/catalog");
  player.WaitFor("catalog");
}

// The lobby has the profile too. Once Facebook is linked there, the game starts over at home with the account.
TEST_F(AccountSettings, FacebookLinkedInTheLobbyTakesTheGameUpAgainAtHome) {
  ArriveAtTheMap();
  const int account = UserId();
  player.Tap("clubhouseHud/play", 20s);
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("lobby");
  StepFor(1s);
  OpenAccountSettings();
  player.Tap("accountSettings/connectToFacebook");
  player.Tap("consent/allow");
  WaitForState(AppState::Preloading, 40s);
  WaitForState(AppState::Clubhouse, 40s);
  WaitUntilOnline();
  EXPECT_EQ(UserId(), account);
  EXPECT_FALSE(server.AccountOf(account).Secrets.Identities.empty());
}

// A link that the player called off belongs to that session: a mistake in a form after signing out is the form's.
TEST_F(AccountSettings, AFacebookLinkCalledOffIsForgottenOnceThePlayerHasSignedOut) {
  ArriveAtTheMap();
  OpenAccountSettings();
  player.Tap("accountSettings/connectToFacebook");
  player.Tap("consent/cancel");
  player.WaitUntilGone("consent");
  SignOut();
  player.Tap("loginMain/create");
  player.WaitFor("createAccount");
  player.Tap("createAccount/create");
  StepFor(800ms);
  EXPECT_FALSE(WasLogged("Cannot create toaster popup"));
  EXPECT_FALSE(player.Sees("errorToast"));
  EXPECT_TRUE(player.Sees("createAccount"));
}

TEST_F(AccountSettings, AFacebookProfileOfAnotherAccountIsNotLinkedAndTheToastSaysSo) {
  ArriveAtTheMap();
  const int account = UserId();
  // This device's Facebook profile already belongs to somebody else.
  auto& store = server->Get<Plumtide::Server::Store>();
  store.Transact([&] {
    store.Create().Secrets.Identities["FacebookConnect"] =
        Plumtide::Server::Secrets::Hash(Platform::LocalIdentity::For("Facebook").Token);
  });
  AllowError("That profile is linked to another account.");

  OpenAccountSettings();
  player.Tap("accountSettings/connectToFacebook");
  player.Tap("consent/allow");
  player.WaitFor("errorToast");
  EXPECT_EQ(player.TextOf("errorToast"), "Linking Facebook Failed");
  StepFor(800ms);
  player.Screenshot("account-settings-facebook-taken");
  EXPECT_EQ(UserId(), account);
  EXPECT_TRUE(server.AccountOf(account).Secrets.Identities.empty());
  EXPECT_TRUE(player.Sees("accountSettings/connectToFacebook"));
}

}  // namespace
}  // namespace Testing
