#include "accounts/login/WebInfo.h"
#include "engine/connection/ProjectSignals.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using testing::HasSubstr;

constexpr std::string_view Name = "Marigold Bay";
constexpr std::string_view Email = "marigold@plumtide.org";
constexpr std::string_view Password = "seashell-42";

struct Login : Journey {
  /// From the clubhouse, back to the login scene.
  void SignOut() {
    Send<Plumtide::Scenes::Project::LogoutSignal>();
    WaitForState(AppState::Login, 40s);
    player.WaitFor("loginMain");
    StepFor(500ms);
  }

  void CreateAccount() {
    player.Tap("loginMain/create");
    player.WaitFor("createAccount");
    player.Type("createAccount/name", Name);
    player.Type("createAccount/email", Email);
    player.Type("createAccount/password", Password);
    player.Type("createAccount/repeatPassword", Password);
    StepFor(500ms);
    player.Screenshot("login-create-account");
    player.Tap("createAccount/create");
    StepFor(500ms);
    player.Screenshot("login-create-account-sent");
  }

  void SignIn(std::string_view login, std::string_view password) {
    player.Type("loginCV/email", login);
    player.Type("loginCV/password", password);
    player.Tap("loginCV/signIn");
  }
};

TEST_F(Login, AnAccountIsCreatedSignedOutOfAndSignedInToAgain) {
  Arrive();
  const int guest = UserId();
  SignOut();
  player.Screenshot("login-main");
  EXPECT_FALSE(player.Sees("loginHolder/back"));
  EXPECT_FALSE(player.Sees("loginMain/apple"));

  CreateAccount();
  WaitForState(AppState::Clubhouse, 40s);
  const int account = UserId();
  EXPECT_NE(account, guest);

  SignOut();
  player.Tap("loginMain/signIn");
  player.WaitFor("loginCV");
  StepFor(500ms);
  EXPECT_TRUE(player.Sees("loginHolder/back"));
  SignIn(Name, Password);
  WaitForState(AppState::Clubhouse, 40s);
  EXPECT_EQ(UserId(), account);

  Quit();
  Arrive();
  EXPECT_EQ(UserId(), account);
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
  player.Tap("loginCV/signIn");
  EXPECT_EQ(player.TextOf("loginHolder/error"), "Please fill in all required fields");

  ExpectError("3103");
  SignIn(Name, "not-my-password");
  player.WaitFor("loginHolder/error");
  ASSERT_TRUE(StepUntil([&] { return !player.TextOf("loginHolder/error").empty(); }));
  StepFor(500ms);
  player.Screenshot("login-wrong-password");
  EXPECT_EQ(State(), AppState::Login);

  player.Tap("loginCV/password/reveal");
  StepFor(300ms);
  player.Screenshot("login-password-revealed");
  player.Tap("loginHolder/back");
  player.WaitFor("loginMain");
  EXPECT_FALSE(player.Sees("loginHolder/error"));
  player.Tap("loginMain/signIn");
  player.WaitFor("loginCV");
  player.Type("loginCV/email", Name);
  player.Type("loginCV/password", Password);
  player.Tap("loginCV/signIn");
  WaitForState(AppState::Clubhouse, 40s);
  EXPECT_EQ(UserId(), account);
}

}  // namespace
}  // namespace Testing
