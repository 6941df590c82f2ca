/*
 * Plays whole account stories through the running game: removing an account, linking and unlinking
 * a sign-in provider, and turning a guest into an account with email and password. Each test
 * arrives as a player, starts a flow through its manager or window, answers the dialogs and
 * compares the reported results. Several then sign out and in again, because the user id shows
 * whether the same account came back. Dialogs have to be answered in the order in which the flow
 * shows them.
 */
#include "accounts/flows/removal/AccountRemovalManager.h"
#include "accounts/flows/unlinking/SsoUnlinkingManager.h"
#include "accounts/login/ILoginManager.h"
#include "accounts/login/WebInfo.h"
#include "accounts/providers/StoredCredentials.h"
#include "accounts/ui/PtdRegisterGuestPresenter.h"
#include "accounts/users/SsoInfoService.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "support/journey/Journey.h"

using CV::Framework::Core::PersistenceData::IPersistenceDataService;
using CV::Framework::SharedModels::Login::ISharedLoginModel;
using CV::Framework::SharedModels::Login::LoginState;

namespace Testing {
namespace {

using namespace CV::Framework::Users;
using testing::HasSubstr;

struct AccountFlows : Journey {
  // Steps the game until the look-up has completed, since it needs frames to finish. A look-up
  // without a result reads as a default SsoConnectionInfo.
  SsoConnectionInfo Links() {
    const auto lookUp = Get<ISsoInfoService>().GetSsoConnectionInfo();
    EXPECT_TRUE(StepUntil([&] { return lookUp.IsCompleted(); }));
    return lookUp.Result().value_or(SsoConnectionInfo{});
  }

  Scope scope;
};

TEST_F(AccountFlows, AnAccountIsRemovedAfterTwoConfirmationsAndTheDeviceForgetsIt) {
  Arrive();
  // Kept for the end, where a new guest must get a different id.
  const int guest = UserId();
  std::vector<AccountRemoval::RemovalResult> results;
  auto& removal = Get<AccountRemoval::IAccountRemovalManager>();

  removal.StartAccountRemovalFlow({scope, [&](AccountRemoval::RemovalResult result) { results.push_back(result); }});
  EXPECT_THAT(Dialog(), HasSubstr("Delete your account?"));
  // In the first dialog the second button cancels. The flow reports that at once and the device
  // keeps the guest's credentials.
  Answer("second");
  ASSERT_EQ(results, std::vector{AccountRemoval::RemovalResult::Canceled});
  EXPECT_TRUE(CV::Framework::Login::Login2::Providers::GuestCredentials::Exist());

  // A canceled flow leaves the manager ready for another start. This time both questions are
  // answered with the first button.
  removal.StartAccountRemovalFlow({scope, [&](AccountRemoval::RemovalResult result) { results.push_back(result); }});
  EXPECT_THAT(Dialog(), HasSubstr("Delete your account?"));
  player.Screenshot("account-removal-confirmation");
  Answer("first");
  EXPECT_THAT(Dialog(), HasSubstr("Are you sure?"));
  player.Screenshot("account-removal-confirmation-2");
  Answer("first");
  EXPECT_THAT(Dialog(), HasSubstr("Account deleted"));
  player.Screenshot("account-removal-done");
  // The state stays at Success while the last dialog is open. Closing it reports the result and
  // takes the state back to Idle.
  EXPECT_EQ(removal.State().Value(), AccountRemoval::AccountRemovalState::Success);
  Answer("first");
  EXPECT_EQ(results.back(), AccountRemoval::RemovalResult::Succeeded);
  EXPECT_EQ(removal.State().Value(), AccountRemoval::AccountRemovalState::Idle);
  EXPECT_FALSE(CV::Framework::Login::Login2::Providers::GuestCredentials::Exist());
  // The stored sign-in record has to go as well as the guest's credentials.
  EXPECT_FALSE(Get<IPersistenceDataService>().TryLoad<CV::Framework::Login::Domain::WebInfo>().has_value());

  // What the account settings do with the result.
  SignOut();
  player.Tap("loginMain/guest");
  WaitForState(AppState::Clubhouse, 40s);
  // Entering as a guest again creates a new account, which proves that nothing of the removed one
  // was picked up.
  EXPECT_NE(UserId(), guest);
}

TEST_F(AccountFlows, FacebookIsLinkedAndUnlinkedOnceTheAccountHasAnEmailAndAPassword) {
  Arrive();
  const int account = UserId();
  auto& login = Get<CV::Framework::Login::Login2::ILoginManager>();
  login.FbLogin();
  player.Tap("consent/allow");
  // Linking takes some frames, and connecting again before this state would come too early.
  ASSERT_TRUE(StepUntil([&] { return Get<ISharedLoginModel>().State().Value() == LoginState::FacebookConnectedIdle; }));
  // Facebook now signs in to this account, which the game takes up from the start.
  login.Connect();
  // Waiting for Preloading first makes sure that the Clubhouse state below belongs to the new
  // start and not to the time before it.
  WaitForState(AppState::Preloading);
  WaitForState(AppState::Clubhouse, 40s);
  WaitUntilOnline();
  EXPECT_TRUE(Links().FacebookConnected);

  std::vector<SsoUnlinking::UnlinkingResult> results;
  Get<SsoUnlinking::ISsoUnlinkingManager>().StartSsoUnlinkingFlow(
      {SsoUnlinking::SsoProvider::Facebook, SsoUnlinking::SsoProvider::Facebook},
      {scope, [&](SsoUnlinking::UnlinkingResult result) { results.push_back(result); }});
  EXPECT_THAT(Dialog(), HasSubstr("Unlink?"));
  player.Screenshot("sso-unlink-confirmation");
  // The password is too short, so the window marks it and stays open, and the flow reports nothing
  // yet.
  ConfirmTheUnlinkingWith("short");
  player.Tap("updateEmailPassword/create");
  StepFor(400ms);
  player.Screenshot("sso-unlink-weak-password");
  EXPECT_TRUE(player.Sees("updateEmailPassword/password/errorBubble"));
  EXPECT_TRUE(results.empty());

  // Typing appends to what the field holds, so both fields now read "short-and-longer", the
  // password used to sign in further down.
  player.Type("updateEmailPassword/password", "-and-longer");
  player.Type("updateEmailPassword/repeatPassword", "-and-longer");
  player.Tap("updateEmailPassword/create");
  EXPECT_THAT(Dialog(), HasSubstr("Unlinked"));
  player.Screenshot("sso-unlink-done");
  Answer("first");
  ASSERT_EQ(results, std::vector{SsoUnlinking::UnlinkingResult::Succeeded});
  EXPECT_FALSE(Links().AnySsoConnected);

  SignOut();
  // The id is the same without the provider, so the unlinked account kept its progress.
  SignInWith("tideturner@plumtide.org", "short-and-longer");
  WaitForState(AppState::Clubhouse, 40s);
  EXPECT_EQ(UserId(), account);

  // Has to be read while the game still runs; after Quit() the service is gone.
  const auto record = Get<IPersistenceDataService>().TryLoad<CV::Framework::Login::Domain::WebInfo>().value();
  Quit();
  // Covers the password as typed and the password and access token from the stored record. None of
  // them may be found in readable form in what the game leaves behind.
  for (const std::string& secret : {std::string("short-and-longer"), record.Password, record.AccessToken}) {
    ExpectUnreadable(secret);
  }
}

TEST_F(AccountFlows, ClosingTheSignUpWindowCancelsTheUnlinkingInEitherLanguage) {
  Arrive();
  for (const std::string language : {"en", "de"}) {
    CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage(language);
    // Started without a callback, as only the look of the dialog matters here; the second button
    // ends the flow again.
    Get<AccountRemoval::IAccountRemovalManager>().StartAccountRemovalFlow({});
    Dialog();
    player.Screenshot("account-removal-confirmation-" + language);
    Answer("second");

    // Declared inside the loop, so each language starts with an empty list and must report exactly
    // one result.
    std::vector<SsoUnlinking::UnlinkingResult> results;
    Get<SsoUnlinking::ISsoUnlinkingManager>().StartSsoUnlinkingFlow(
        {SsoUnlinking::SsoProvider::Apple},
        {scope, [&](SsoUnlinking::UnlinkingResult result) { results.push_back(result); }});
    // The text is not compared because it changes with the language; the call makes sure that a
    // dialog is there for the picture.
    Dialog();
    player.Screenshot("sso-unlink-confirmation-" + language);
    // Two dialogs come before the sign-up window, and each is accepted with its first button.
    Answer("first");
    Answer("first");
    player.WaitFor("updateEmailPassword");
    // Creating with empty fields only marks them. The flow stays open until the window is closed,
    // and that counts as canceling.
    player.Tap("updateEmailPassword/create");
    StepFor(400ms);
    player.Screenshot("sign-up-email-" + language);
    EXPECT_TRUE(results.empty());
    player.Tap("updateEmailPassword/close");
    player.WaitUntilGone("updateEmailPassword");
    EXPECT_EQ(results, std::vector{SsoUnlinking::UnlinkingResult::Canceled});
  }
}

TEST_F(AccountFlows, AGuestKeepsTheProgressWithAnEmailAndAPassword) {
  Arrive();
  const int guest = UserId();
  using Plumtide::Services::AccountRemovalAndSsoUnlinking::PtdRegisterGuestPresenter;
  Get<CV::IWindowManager>().Open<PtdRegisterGuestPresenter>();
  player.WaitFor("registerGuest");
  // The address lacks its ending and the repeated password differs in one letter, so creating may
  // mark the fields but must not bring up a dialog.
  player.Type("registerGuest/email", "seaglass@plumtide");
  player.Type("registerGuest/password", "pebble-beach");
  player.Type("registerGuest/repeatPassword", "pebble-beech");
  player.Tap("registerGuest/create");
  StepFor(400ms);
  player.Screenshot("register-guest-marked");
  EXPECT_FALSE(player.Sees("dialog"));

  player.Tap("registerGuest/email");
  player.Type("registerGuest/email", ".org");
  // The "\b" is a backspace that takes the last letter away. The window is then closed with its
  // fields half corrected.
  player.Type("registerGuest/repeatPassword", "\b");
  Get<CV::IWindowManager>().CloseWindows(CV::WindowLayer::PopUp);
  player.WaitUntilGone("registerGuest");

  Get<CV::IWindowManager>().Open<PtdRegisterGuestPresenter>();
  player.WaitFor("registerGuest");
  // Everything is typed in full again. As typing appends, this works only if the reopened window
  // starts with empty fields.
  player.Type("registerGuest/email", "seaglass@plumtide.org");
  player.Type("registerGuest/password", "pebble-beach");
  player.Type("registerGuest/repeatPassword", "pebble-beach");
  player.Tap("registerGuest/create");
  EXPECT_THAT(Dialog(), HasSubstr("Account has been successfully created"));
  player.Screenshot("register-guest-done");
  player.Tap("dialog/first");
  player.WaitUntilGone("registerGuest");

  SignOut();
  SignInWith("seaglass@plumtide.org", "pebble-beach");
  WaitForState(AppState::Clubhouse, 40s);
  // The same id as at the start: the guest's account was given an email and a password and not
  // replaced by a new one.
  EXPECT_EQ(UserId(), guest);
}

}  // namespace
}  // namespace Testing
