/*
 * Drives the login screens from the outside, as a player would, by tapping, typing and reading
 * widgets through their paths, and checks the result by app state, user id and screenshots. The
 * tests start with an arrival and a sign-out, since the first login screen is only reached once
 * the current user is signed out. From there they create accounts, sign in by password or
 * Facebook, and walk the forms for terms and forgotten passwords. An id noted before a sign-out is
 * compared with the one after the next sign-in, which tells a return to the same account from the
 * making of a new one.
 */
#include "accounts/login/WebInfo.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "platform/host/Stage.h"
#include "server/core/Settings.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogController.h"

using CV::Framework::Core::PersistenceData::IPersistenceDataService;

namespace Testing {
namespace {

using testing::HasSubstr;

// The name, not the email, is what the tests sign in with; the email serves account creation and
// the request for a forgotten name.
constexpr std::string_view Name = "Marigold Bay";
constexpr std::string_view Email = "marigold@plumtide.org";
constexpr std::string_view Password = "seashell-42";

// Must be on loginMain when CreateAccount is called. It returns half a second after sending
// without checking the outcome, so the caller waits for the state it expects: Clubhouse, or FTUE
// when the tutorial is on.
struct Login : Journey {
  /// Fills in the form and sends it; with a name, the form is shot before and after it is sent.
  void CreateAccount(std::string_view shots = {}) {
    player.Tap("loginMain/create");
    player.WaitFor("createAccount");
    player.Type("createAccount/name", Name);
    player.Type("createAccount/email", Email);
    player.Type("createAccount/password", Password);
    player.Type("createAccount/repeatPassword", Password);
    StepFor(500ms);
    if (!shots.empty()) player.Screenshot(shots);
    player.Tap("createAccount/create");
    StepFor(500ms);
    // With "login-create-account" the two shots are "login-create-account" and
    // "login-create-account-sent".
    if (!shots.empty()) player.Screenshot(fmt::format("{}-sent", shots));
  }
};

TEST_F(Login, AnAccountIsCreatedSignedOutOfAndSignedInToAgain) {
  Arrive();
  // Read before the sign-out, because the new account's id must differ from this one.
  const int guest = UserId();
  SignOut();
  player.Screenshot("login-main");
  EXPECT_FALSE(player.Sees("loginHolder/back"));
  EXPECT_FALSE(player.Sees("loginMain/apple"));

  CreateAccount("login-create-account");
  WaitForState(AppState::Clubhouse, 40s);
  const int account = UserId();
  EXPECT_NE(account, guest);

  SignOut();
  player.Tap("loginMain/signIn");
  player.WaitFor("loginCV");
  StepFor(500ms);
  EXPECT_TRUE(player.Sees("loginHolder/back"));
  SendTheSignIn(Name, Password);
  WaitForState(AppState::Clubhouse, 40s);
  EXPECT_EQ(UserId(), account);

  // Copied while the game still runs, so that the stored password and token are at hand to search
  // for after the last Quit.
  const auto record = Get<IPersistenceDataService>().TryLoad<CV::Framework::Login::Domain::WebInfo>().value();
  Quit();
  // No sign-in follows this second arrival, so the same id can only come from what was kept across
  // the Quit.
  Arrive();
  EXPECT_EQ(UserId(), account);
  Quit();
  for (const std::string& secret : {std::string(Password), record.Password, record.AccessToken}) {
    ExpectUnreadable(secret);
  }
}

TEST_F(Login, ANewAccountMadeAtTheLoginScreenStartsTheTutorial) {
  Arrive();
  // Has to be set before the account is made, as the new account is then expected in FTUE instead
  // of Clubhouse.
  server->Get<Plumtide::Server::Settings>().SkipTutorial = false;
  SignOut();
  CreateAccount();
  WaitForState(AppState::FTUE, 40s);
  EXPECT_FALSE(server.AccountOf(UserId()).ClaimedTutorialSteps.contains("NameSelection"));
}

TEST_F(Login, AWrongPasswordSaysSoAndTheRightOneThenSignsIn) {
  Arrive();
  SignOut();
  CreateAccount();
  WaitForState(AppState::Clubhouse, 40s);
  const int account = UserId();
  SignOut();

  player.Tap("loginMain/signIn");
  player.WaitFor("loginCV");
  // Both fields are still empty here, so the form answers with its own message.
  player.Tap("loginCV/signIn");
  EXPECT_EQ(player.TextOf("loginHolder/error"), "Please fill in all required fields");

  // Announced before the sign-in that is meant to fail.
  ExpectError("3103");
  SendTheSignIn(Name, "not-my-password");
  player.WaitFor("loginHolder/error");
  // An assertion that ends the test, since the checks below need the error text to be there.
  ASSERT_TRUE(StepUntil([&] { return !player.TextOf("loginHolder/error").empty(); }));
  StepFor(500ms);
  player.Screenshot("login-wrong-password");
  EXPECT_EQ(State(), AppState::Login);

  // A dialog over the form leaves the error line as it is.
  Get<CV::IWindowManager>().Open<Plumtide::DialogController>(
      Plumtide::DialogParameters().WithTitle("!").WithButton("OK"));
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");
  EXPECT_TRUE(player.Sees("loginHolder/error"));

  player.Tap("loginCV/password/reveal");
  StepFor(300ms);
  player.Screenshot("login-password-revealed");
  // Going back clears the error line, which the dialog did not. SignInWith then starts from
  // loginMain, whereas SendTheSignIn is called with loginCV already open.
  player.Tap("loginHolder/back");
  player.WaitFor("loginMain");
  EXPECT_FALSE(player.Sees("loginHolder/error"));
  SignInWith(Name, Password);
  WaitForState(AppState::Clubhouse, 40s);
  EXPECT_EQ(UserId(), account);
}

TEST_F(Login, FacebookSignsInAfterItsConsentAndAgainAfterASignOut) {
  Arrive();
  SignOut();
  player.Tap("loginMain/facebook");
  player.WaitFor("consent");
  // A refused consent must leave the player at the login screen, with the Facebook button ready
  // for another try.
  player.Tap("consent/cancel");
  player.WaitUntilGone("consent");
  EXPECT_EQ(State(), AppState::Login);

  player.Tap("loginMain/facebook");
  player.Tap("consent/allow");
  WaitForState(AppState::Clubhouse, 40s);
  const int account = UserId();

  SignOut();
  player.Tap("loginMain/facebook");
  player.Tap("consent/allow");
  WaitForState(AppState::Clubhouse, 40s);
  EXPECT_EQ(UserId(), account);
}

TEST_F(Login, TheBackKeyTakesAFormsWayBackAndClosesWhatOpensOverItFirst) {
  Arrive();
  SignOut();
  player.Tap("loginMain/signIn");
  player.WaitFor("loginCV");
  player.Tap("loginCV/forgot");
  player.WaitFor("forgotPassword");
  StepFor(500ms);
  // Each press goes back one step: from forgotPassword to loginCV, and only the next one to
  // loginMain.
  player.PressBack();
  player.WaitUntilGone("forgotPassword");
  player.WaitFor("loginCV");
  StepFor(500ms);
  player.PressBack();
  player.WaitFor("loginMain");
  EXPECT_FALSE(player.Sees("loginCV"));

  player.Tap("loginMain/create");
  player.WaitFor("createAccount");
  player.Tap("createAccount/terms");
  player.WaitFor("termsPopUp");
  StepFor(500ms);
  // The first press closes just the pop-up and keeps the form beneath it; the second leaves the
  // form.
  player.PressBack();
  player.WaitUntilGone("termsPopUp");
  EXPECT_TRUE(player.Sees("createAccount"));
  StepFor(500ms);
  player.PressBack();
  player.WaitFor("loginMain");
  EXPECT_FALSE(player.Sees("createAccount"));
  // The first screen has no way back.
  StepFor(500ms);
  player.PressBack();
  // Nothing is expected to change, so there is nothing to wait for; a fixed second passes before
  // checking that the button still responds.
  StepFor(1s);
  EXPECT_TRUE(player.CanTap("loginMain/signIn"));
}

TEST_F(Login, TheTermsAndTheForgottenPasswordAreAtHandInBothLanguages) {
  Arrive();
  SignOut();
  // German comes last on purpose: the resizing loop further down relies on the language this loop
  // leaves behind. Each pass must also end on loginMain, where the next begins.
  for (const std::string language : {"en", "de"}) {
    CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage(language);
    StepFor(300ms);
    player.Screenshot("login-main-" + language);

    player.Tap("loginMain/terms");
    player.WaitFor("termsPopUp");
    StepFor(500ms);
    // Over loginMain the terms show no back button, while over createAccount, further down, it
    // stays visible.
    EXPECT_FALSE(player.Sees("loginHolder/back"));
    player.Screenshot("login-terms-" + language);
    player.Tap("termsPopUp/termsToggle");
    StepFor(300ms);
    // Folding the terms hides their text alone; the privacy part remains in view.
    EXPECT_FALSE(player.Sees("termsPopUp/tos"));
    EXPECT_TRUE(player.Sees("termsPopUp/privacy"));
    player.Tap("termsPopUp/termsToggle");
    player.Tap("termsPopUp/close");
    player.WaitUntilGone("termsPopUp");

    player.Tap("loginMain/signIn");
    player.WaitFor("loginCV");
    StepFor(500ms);
    player.Screenshot("login-sign-in-" + language);
    player.Tap("loginCV/forgot");
    player.WaitFor("forgotPassword");
    StepFor(500ms);
    player.Screenshot("login-forgot-password-" + language);
    player.Tap("loginHolder/back");
    player.WaitFor("loginCV");
    player.Tap("loginHolder/back");
    player.WaitFor("loginMain");

    player.Tap("loginMain/create");
    player.WaitFor("createAccount");
    // Sent empty, so the form stays open for the screenshot and for the terms link tapped next.
    player.Tap("createAccount/create");
    StepFor(500ms);
    player.Screenshot("login-create-account-" + language);
    player.Tap("createAccount/terms");
    player.WaitFor("termsPopUp");
    StepFor(500ms);
    EXPECT_TRUE(player.Sees("loginHolder/back"));
    player.Tap("termsPopUp/close");
    player.WaitUntilGone("termsPopUp");
    player.Tap("loginHolder/back");
    player.WaitFor("loginMain");
  }
  // In German, at the narrowest and the widest of the shapes, every button of the forms is still in reach.
  for (const auto& [width, height, name] : {std::tuple{1440, 1080, "4x3"}, {2520, 1080, "21x9"}}) {
    Stage::Current().Resize(width, height);
    StepFor(500ms);
    player.Screenshot(std::string("login-main-de-") + name);
    player.Tap("loginMain/create");
    player.WaitFor("createAccount");
    player.Tap("createAccount/create");
    StepFor(500ms);
    player.Screenshot(std::string("login-create-account-de-") + name);
    player.Tap("loginHolder/back");
    player.WaitFor("loginMain");
    player.Tap("loginMain/signIn");
    player.WaitFor("loginCV");
    StepFor(500ms);
    player.Screenshot(std::string("login-sign-in-de-") + name);
    player.Tap("loginHolder/back");
    player.WaitFor("loginMain");
  }
}

TEST_F(Login, AForgottenPasswordIsResetByNameAndAForgottenNameIsSentByEmail) {
  Arrive();
  SignOut();
  CreateAccount();
  WaitForState(AppState::Clubhouse, 40s);
  SignOut();

  player.Tap("loginMain/signIn");
  player.Tap("loginCV/forgot");
  player.WaitFor("forgotPassword");
  player.Tap("forgotPassword/send");
  // Time for a dialog to appear, without which its absence would prove nothing.
  StepFor(300ms);
  EXPECT_FALSE(player.Sees("dialog"));

  // The one field takes either a name or an email, and the kind decides the answer: a name brings
  // a verification code, an email brings the username.
  player.Type("forgotPassword/email", Name);
  player.Tap("forgotPassword/send");
  player.WaitFor("dialog");
  StepFor(500ms);
  EXPECT_THAT(player.TextOf("dialog"), HasSubstr("A verification code has been sent."));
  player.Screenshot("login-password-reset");
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");

  // The two leading spaces must not keep the address from being recognised as an email.
  player.Type("forgotPassword/email", std::string("  ") + std::string(Email));
  player.Tap("forgotPassword/send");
  player.WaitFor("dialog");
  EXPECT_THAT(player.TextOf("dialog"), HasSubstr("Your username has been sent by email."));
  player.Tap("dialog/first");
}

}  // namespace
}  // namespace Testing
