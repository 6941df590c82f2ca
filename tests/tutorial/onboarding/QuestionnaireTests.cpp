/*
 * Plays fake games against the real questionnaire checker and sees when its invitation appears.
 * The fixture binds the services the checker needs, signs in as Player and records each address
 * handed to the browser instead of opening it. A test first writes the stored tutorial finisher
 * and then calls SignIn, because availability is checked there, once per checker. PlayAGame then
 * sends the signals of a finished game, and the checker keeps its count in Preferences, which
 * outlives the single checker.
 */
#include "accounts/users/PlayerConfig.h"
#include "framework/config/parsing/ITypeHandler.h"
#include "framework/config/user/LoginPropertyUserConfig.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "game/results/ResultsSignals.h"
#include "game/round/messages/RoundSyncs.h"
#include "platform/device/Browser.h"
#include "platform/storage/Preferences.h"
#include "profile/player/PTDProfileModel.h"
#include "tutorial/IFtueService.h"
#include "tutorial/onboarding/Questionnaire.h"
#include "ui/RateUsSettings.h"
#include "ui/SharedUiTest.h"
#include "ui/rateus/RateUsUserConfigs.h"

using CV::Framework::Core::ConfigParser::TypeHandlers::TypeHandlerInstaller;
using CV::Framework::UserConfig::PropertyBased::Installers::UserConfigInstaller;
using Plumtide::PlatformClient::Messages::Sync::Game::GameOverSync;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Onboarding;
using Plumtide::Profile::PTDProfileModel;
using Plumtide::Services::UserInfo::Domain::PlayerConfig;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Player = 42;

class Questionnaire : public SharedUiTest {
 protected:
  Questionnaire() {
    Scenes::Generic::RateUsPopUp::RegisterRateUsViews();
    BindRateUsSettings(*Services);
    UserConfigInstaller::InstallBindings(*Services);
    TypeHandlerInstaller::InstallBindings(*Services);
    Services->Bind<CV::Framework::RateUs::RateUsPropertyUserConfig>();
    Services->Bind<Scenes::Generic::RateUsPopUp::RateUsDataUserConfig>();
    Services->Bind<CV::Framework::SharedUserConfigs::LoginPropertyUserConfig>();
    Services->Bind<PlayerConfig>();
    Services->Bind<PTDProfileModel>();
    Enter(Scenes::Generic::RateUsPopUp::PtdRateUsInstaller::InstallBindings);
    // Takes the place of the real browser, so a tap on the invitation's button ends up in opened
    // and can be compared.
    Browser::Intercept({Services.get(), [this](const std::string& url) { opened.push_back(url); }});
    // The checker is available only if this id equals the stored LastCompletedUserIdKey, as the
    // sign-in with 41 stored shows.
    Resolve<PTDProfileModel>()->SetUserId(Player);
  }

  /// A new checker, as each sign-in makes, subscribed if it is available.
  std::shared_ptr<QuestionnaireTriggerChecker> SignIn() {
    auto checker = Services->Create<QuestionnaireTriggerChecker>();
    if (checker->IsAvailable({})) checker->Subscribe();
    return checker;
  }

  /// A game to its end, and its results.
  bool PlayAGame() {
    // The end of the game comes before the results screen, as in a real round. The second then
    // gives the invitation time to appear before the screen is looked at, so false means it stayed
    // away.
    static_cast<IMessageSyncSender&>(*Messages).Send(GameOverSync());
    Signals->Send(Scenes::Results::ResultScreenShownSignal{.Place = 1});
    StepFor(1s);
    return player.Sees("questionnaire");
  }

  // Read from storage and not from a checker, so it also holds after Unsubscribe.
  static int GamesCounted() { return Preferences::GetInt(QuestionnaireTriggerChecker::GamesPlayedNewUserKey); }

  std::vector<std::string> opened;
};

TEST_F(Questionnaire, TheSecondGameOfANewPlayerEndsWithTheInvitation) {
  Preferences::SetInt(Services::FTUE::LastCompletedUserIdKey, Player);
  const auto checker = SignIn();
  ASSERT_TRUE(checker->IsSubscribed());

  // No count is stored yet: the first game makes it 1 and shows nothing, the second makes it 2 and
  // brings the invitation.
  EXPECT_FALSE(PlayAGame());
  ASSERT_TRUE(PlayAGame());
  player.Screenshot("questionnaire");
  player.Tap("questionnaire/questionnaireButton");
  player.WaitUntilGone("questionnaire");
  EXPECT_THAT(opened, ElementsAre("https://plumtide.example/help/first-games"));

  // The checker is still subscribed, so the third game counts to 3 but does not ask again. With
  // that count a new sign-in no longer subscribes, although the finisher is still Player.
  EXPECT_FALSE(PlayAGame());
  EXPECT_EQ(GamesCounted(), 3);
  EXPECT_FALSE(SignIn()->IsSubscribed());
}

TEST_F(Questionnaire, OnlyThePlayerWhoFinishedTheTutorialHereIsAskedAndTheCountIsTheDevices) {
  Preferences::SetInt(Services::FTUE::LastCompletedUserIdKey, 41);
  EXPECT_FALSE(SignIn()->IsSubscribed());

  // The next player to finish the tutorial on this device takes the count on.
  Preferences::SetInt(QuestionnaireTriggerChecker::GamesPlayedNewUserKey, 1);
  // With 1 already stored, this player's first game is the device's second, so it brings the
  // invitation at once.
  Preferences::SetInt(Services::FTUE::LastCompletedUserIdKey, Player);
  const auto checker = SignIn();
  EXPECT_TRUE(PlayAGame());
  player.Tap("questionnaire/close");
  player.WaitUntilGone("questionnaire");
  EXPECT_THAT(opened, IsEmpty());

  // After this the next game is not counted: the stored value stays at the 2 reached above.
  checker->Unsubscribe();
  EXPECT_FALSE(PlayAGame());
  EXPECT_EQ(GamesCounted(), 2);
}

}  // namespace
}  // namespace Testing
