/*
 * Plays through the rate-us prompt: when it is offered, and where a rating leads. The fixture
 * binds the player's stored counters, which tests set directly to pose as a player with some
 * history, and catches opened addresses in a list instead of a browser. Rate forces the prompt
 * open and submits a number of stars, while PromptAppears only looks whether one came up by
 * itself. Since the counters outlast each prompt, a test with several cases has to set or follow
 * them from case to case.
 */
#include "accounts/users/PlayerConfig.h"
#include "framework/config/parsing/ITypeHandler.h"
#include "framework/config/user/LoginPropertyUserConfig.h"
#include "framework/core/shared/AnalyticsSignals.h"
#include "framework/core/time/Epoch.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "game/results/ResultsSignals.h"
#include "platform/device/Browser.h"
#include "profile/player/PTDProfileModel.h"
#include "ui/RateUsSettings.h"
#include "ui/SharedUiTest.h"
#include "ui/rateus/IRateUsPopupManager.h"
#include "ui/rateus/RateUsAdapters.h"
#include "ui/rateus/RateUsUserConfigs.h"

using CV::Framework::Core::ConfigParser::TypeHandlers::TypeHandlerInstaller;
using CV::Framework::UserConfig::PropertyBased::Installers::UserConfigInstaller;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace CV::Framework::RateUs;
using namespace Scenes::Generic;
using CV::Framework::Core::Url::UrlHelper;
using CV::Framework::SharedSignals::AnalyticsSignals::RatingSubmittedSignal;
using CV::Framework::SharedUserConfigs::LoginPropertyUserConfig;
using Scenes::Generic::RateUsPopUp::PtdRateUsInstaller;
using Scenes::Generic::RateUsPopUp::RateUsDataUserConfig;
using Services::UserInfo::Domain::PlayerConfig;
using testing::ElementsAre;
using testing::IsEmpty;

class RateUs : public SharedUiTest {
 protected:
  // The services are bound before Enter, which builds the scene with the prompt's own installer on
  // top of them.
  RateUs() {
    Scenes::Generic::RateUsPopUp::RegisterRateUsViews();
    BindRateUsSettings(*Services);
    UserConfigInstaller::InstallBindings(*Services);
    TypeHandlerInstaller::InstallBindings(*Services);
    Services->Bind<UrlHelper>();
    Services->Bind<RateUsPropertyUserConfig>();
    Services->Bind<RateUsDataUserConfig>();
    Services->Bind<LoginPropertyUserConfig>();
    Services->Bind<PlayerConfig>();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    Enter(PtdRateUsInstaller::InstallBindings);
    Browser::Intercept({Services.get(), [this](const std::string& url) { opened.push_back(url); }});
  }

  // Shows the prompt without asking whether it is due, so the counters need no preparation.
  void Rate(int stars, InternalPopupBehaviour behaviour = InternalPopupBehaviour::ShowNativePopup) {
    Resolve<IRateUsPopupManager>()->ShowRateUsPopup(behaviour);
    player.Tap(fmt::format("rateUs/star{}", stars));
    player.Screenshot(fmt::format("rate-us-{}", stars));
    player.Tap("rateUs/submit");
    StepFor(1s);
  }

  // The answer is taken before the windows are closed. Closing them keeps a prompt from one case
  // from being seen in the next.
  bool PromptAppears() {
    StepFor(1s);
    const bool appeared = player.Sees("rateUs");
    Windows().CloseWindows(true);
    StepFor(1s);
    return appeared;
  }

  static bool HasRated() { return *Resolve<RateUsPropertyUserConfig>()->AppAlreadyRated; }

  std::vector<std::string> opened;
  // Initialised before the constructor's body runs, so recording starts before a test can submit a
  // rating.
  const std::vector<RatingSubmittedSignal>& ratings = Record<RatingSubmittedSignal>();
};

TEST_F(RateUs, AGoodRatingLeadsToTheStoresFormOrItsPage) {
  Rate(4);
  EXPECT_TRUE(HasRated());
  EXPECT_EQ(Resolve<LocalReviewManager>()->Launches(), 1);
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_EQ(Windows().GetActiveWindow().Get(), nullptr);

  // The same good rating with the other behaviour opens the store's page rather than the review
  // form.
  Rate(5, InternalPopupBehaviour::ShowStore);
  EXPECT_THAT(opened, ElementsAre("market://details?id=com.corvane.plumtide"));

  ExpectError("LaunchReviewFlow completed with error ErrorLaunchingFlow");
  Resolve<LocalReviewManager>()->Failure = ReviewErrorCode::ErrorLaunchingFlow;
  Rate(5);
  // The form failed to launch, and the store's page is not opened in its place: the one address is
  // still that of the rating before.
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(RateUs, APoorRatingAsksForFeedbackWhichGoesByMail) {
  Speak("de");
  Resolve<Plumtide::Profile::PTDProfileModel>()->SetUserId(42);
  Resolve<RateUsConfig>()->FeedBackEmailAddress = "help@plumtide.test";
  Rate(3);
  // Three stars are recorded as a rating but do not count as having rated the app.
  EXPECT_FALSE(HasRated());
  EXPECT_EQ(ratings.at(0).Rating, 3);
  EXPECT_FALSE(player.Sees("rateUs"));

  // The ampersand has to arrive as %26, since a bare one would end the mail's body and start
  // another field.
  player.Type("feedback/text", "More bingo & fewer gulls");
  player.Screenshot("feedback-de");
  player.Tap("feedback/send");
  player.WaitUntilGone("feedback");
  // The prefix stops inside an escape, after "%0", so it accepts either character that may begin a
  // line break. The user's id closes the mail, with its label in the player's language.
  EXPECT_THAT(
      opened,
      ElementsAre(testing::AllOf(
          testing::StartsWith(
              "mailto:help@plumtide.test?subject=Feedback%20to%20the%20game&body=More%20bingo%20%26%20fewer%20gulls%0"),
          testing::EndsWith("Spieler%2042"))));
}

TEST_F(RateUs, OnlyARegularWhoHasNotRatedIsAsked) {
  // Four games in a row or three launches are enough alone; three games with two launches are not.
  // A player who has rated is left in peace even with both.
  const struct {
    int Games, Launches;
    bool Rated, Asked;
  } cases[] = {{3, 2, false, false}, {4, 0, false, true}, {0, 3, false, true}, {4, 3, true, false}};
  for (const auto& [games, launches, rated, asked] : cases) {
    Resolve<RateUsPropertyUserConfig>()->PlayedGamesInARow = games;
    Resolve<RateUsPropertyUserConfig>()->AppAlreadyRated = rated;
    Resolve<LoginPropertyUserConfig>()->AppLaunchCount = launches;
    Resolve<IRateUsPopupManager>()->TryShowRateUsPopup(InternalPopupBehaviour::ShowStore);
    EXPECT_EQ(PromptAppears(), asked) << games << " games, " << launches << " launches";
  }
}

TEST_F(RateUs, AWinOffersItThreeTimesWithGrowingPauses) {
  const auto offers = Resolve<RateUsDataUserConfig>();
  Resolve<LoginPropertyUserConfig>()->AppLaunchCount = 3;
  // The first pause is counted from the account's creation and later ones from the last offer, so
  // the time goes into whichever applies. For later offers the account is made very old, so that
  // its age cannot be what holds them back.
  const auto isOffered = [&](int place, int secondsSinceLast) {
    const int last = static_cast<int>(CV::Framework::Core::Timers::Epoch::Current()) - secondsSinceLast;
    Resolve<PlayerConfig>()->UserCreateTimestamp = *offers->PopUpShowedAmount == 0 ? last : 1;
    if (*offers->PopUpShowedAmount > 0) offers->LastShowedPopUpTimestamp = last;
    Signals->Send(Scenes::Results::ResultScreenShownSignal{.Place = place});
    return PromptAppears();
  };

  // In seconds: 15 minutes, 3 days and 7 days. A pause must be exceeded, not just reached, and a
  // second place does not do. The rejected tries leave the count alone, so each round makes one
  // offer.
  for (const int pause : {900, 259200, 604800}) {
    EXPECT_FALSE(isOffered(1, pause));
    EXPECT_FALSE(isOffered(2, pause + 1));
    EXPECT_TRUE(isOffered(1, pause + 1));
    // The offer stores its own time. The tolerance covers the two seconds for which PromptAppears
    // lets the game run.
    EXPECT_NEAR(*offers->LastShowedPopUpTimestamp, CV::Framework::Core::Timers::Epoch::Current(), 3);
  }
  // After three offers no pause is long enough, not even one of more than a hundred days.
  EXPECT_FALSE(isOffered(1, 9'000'000));

  // A count that no client wrote must not be used as an index.
  offers->PopUpShowedAmount = -1;
  EXPECT_FALSE(isOffered(1, 9'000'000));
}

}  // namespace
}  // namespace Testing
