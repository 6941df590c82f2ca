/*
 * Sends the game's signals and compares the exact lines that three analytics backends receive: the
 * game server's session events, the attribution service and the engine's own analytics. The
 * fixture records all three into one list, so a test can check the order across backends as well
 * as the content. A test reports one or more signals and then calls Taken, which returns the lines
 * so far and empties the list.
 */
#include "accounts/login/LoginFlowSignals.h"
#include "accounts/login/LoginFunnelSignals.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "framework/config/user/UserConfigDelivery.h"
#include "framework/core/application/SessionInfo.h"
#include "profile/player/IProfileService.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/FtueAnalyticsSignals.h"
#include "services/analytics/gameanalytics/GameAnalytics.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "shop/ShopSignals.h"
#include "social/inbox/signals/MailReadAnalyticSignal.h"
#include "support/PlayerFixture.h"
#include "tutorial/IFtueService.h"

using CV::Framework::UserConfig::Core::Delivery::DirectUserConfigMessageTransmitter;
using CV::Framework::UserConfig::Core::Models::UserConfigModel;
using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;

namespace Plumtide::Services::Analytics {
namespace {

using namespace Testing;
using CV::Framework::Analytics::UserSession::Delivery::EventDto;
using CV::Framework::Analytics::UserSession::Delivery::INetworkMessageTransmitter;
using CV::Framework::Core::ApplicationInfo::SessionInfo;
using Engine::Tracking::Domain::FtueEventStepTypes;
using Signals::AppLoading::AppLoadingLoggedInSignal;
using Signals::Inbox::MailReadAnalyticSignal;
using testing::ElementsAre;

/// What each of the three backends was told, in the order in which they were told it.
class Reports final : public INetworkMessageTransmitter {
 public:
  DESCRIBE_BASES(Reports, INetworkMessageTransmitter)

  void Enqueue(EventDto event) override {
    // An absent field is written as "-", so a line shows how deep an event's name goes:
    // "milestone/FTUE/SecondGame/..." fills all four places, "mailbox/readMail/..." likewise,
    // while "appLoading/appLoadingLoggedIn/-/-" fills two.
    Lines.push_back(fmt::format("session {}/{}/{}/{} {}", event.EventName.value_or("-"), event.EventType.value_or("-"),
                                event.EventSubType.value_or("-"), event.EventSubSubType.value_or("-"),
                                event.EventClientData.value_or("-")));
  }

  std::vector<std::string> Lines;
};

struct GameAnalytics : PlayerFixture, DataFolder {
  GameAnalytics() {
    Services->Bind<UserConfigModel>();
    Services->Bind<DirectUserConfigMessageTransmitter>();
    // The recorder, the engine backend and the session are bound as instances, so the container
    // works with the very objects that the tests read.
    Services->BindInstance(reports);
    Services->BindInstance(engine);
    Services->BindInstance(session);
    Services->Bind<LocalAttributionService>();
    Services->Bind<CV::Framework::Analytics::AnalyticsManager>();
    Services->Bind<ObjectUserConfig<AnalyticsData>>();
    // The initializer is created with the container's start and not on first use, since no test
    // resolves it; the signals would otherwise find no listener.
    Services->Bind<AnalyticsInitializer>().NonLazy();
    Services->Start();

    // Builds a listener that puts the backend's name before each event. The inner lambda copies
    // the name, because it is called long after record has gone out of scope.
    const auto record = [this](const std::string& backend) {
      return [this, backend](const std::string& name, const auto& data) {
        reports->Lines.push_back(backend + " " + name + " " + ToLogText(data));
      };
    };
    // The engine's data is optional: without it the line ends in "null", and with it the pairs are
    // gathered into a JSON object, which keeps each value's type visible, as in true against
    // "true".
    engine->EventReported.Subscribe(Services.get(), [this](const std::string& name, const auto& data) {
      std::string values = "null";
      if (data) {
        Json object = Json::Object();
        for (const auto& [key, value] : *data) object.Set(key, value);
        values = object.Dump();
      }
      reports->Lines.push_back("engine " + name + " " + values);
    });
    Services->Resolve<LocalAttributionService>()->EventSent.Subscribe(Services.get(), record("attribution"));
  }

  template <class T>
  void Report(const T& signal = {}) {
    Signals->Send(signal);
  }

  // The exchange leaves an empty list behind, so a second call returns only what was reported
  // after the first.
  std::vector<std::string> Taken() { return std::exchange(reports->Lines, {}); }

  // Has to be declared before engine: members are initialised in this order, and the engine's
  // analytics are made from this event.
  Event<bool> pauses;
  std::shared_ptr<Reports> reports = std::make_shared<Reports>();
  std::shared_ptr<LocalEngineAnalytics> engine = Make<LocalEngineAnalytics>(pauses);
  std::shared_ptr<SessionInfo> session = std::make_shared<SessionInfo>();
};

TEST_F(GameAnalytics, SigningInIsReportedToTheGameServerThenForAttributionThenToTheEngine) {
  Report<AppLoadingLoggedInSignal>();
  // One signal gives three lines, and ElementsAre also fixes their order. The doubled braces are
  // fmt's escape for a literal brace; the session id differs between sessions, so it is taken from
  // the bound SessionInfo.
  EXPECT_THAT(Taken(), ElementsAre(fmt::format(R"(session appLoading/appLoadingLoggedIn/-/- )"
                                               R"({{"UserUtcDateTime":"2025-01-15T12:00:00Z","SessionId":"{}"}})",
                                               session->SessionId()),
                                   "attribution af_login null", "engine appLoadingLoggedIn null"));
}

TEST_F(GameAnalytics, TheTutorialsStepsAreMilestonesWithoutTheSession) {
  using namespace Engine::Tracking::Signals::Milestone::FTUE;
  using Game::FtueSecondGameEndAnalyticsSignal;
  using ResultScreen::FtueResultScreenEndAnalyticsSignal;
  Report(DefaultFtueStepAnalyticsSignal{
      {.FtueSubType = "TutorialCatalog", .FtueStepSubSubType = "010_catalog_04_tapCatalog"}});
  // The flag after the step's names becomes the event's client data, while the plain step above
  // has none and ends in "-".
  Report(FtueResultScreenEndAnalyticsSignal{
      {.FtueSubType = "SecondGame", .FtueStepSubSubType = "009_secondgame_03_resultScreenExit"}, true});
  // The five numbers are positional: 12 hits, 3 misses, 2 highlights, 1 power-up and rank 4.
  // Swapping two of them would still compile, so the expected text uses a different value for
  // each.
  Report(FtueSecondGameEndAnalyticsSignal{
      {.FtueSubType = "SecondGame", .FtueStepSubSubType = "009_secondgame_02_endGame"}, 12, 3, 2, 1, 4});
  // The start-up step has neither a type nor a subtype, only the step's own name, so two places in
  // the middle stay "-".
  Report<AppStartUpAnalyticsSignal>();
  EXPECT_THAT(
      Taken(),
      ElementsAre(
          "session milestone/FTUE/TutorialCatalog/010_catalog_04_tapCatalog -",
          R"(session milestone/FTUE/SecondGame/009_secondgame_03_resultScreenExit {"resultScreenSkipped":true})",
          "session milestone/FTUE/SecondGame/009_secondgame_02_endGame "
          R"({"numberOfHits":12,"numberOfMisses":3,"numberOfHighlights":2,"numberOfPowerUps":1,"playerRank":4})",
          "session milestone/-/-/001_appStartUp_01_init -"));
}

TEST_F(GameAnalytics, TheFirstRoundsDaubsAreNumberedAfterItsFirstTwoSteps) {
  // Two steps of the round come before the first daub, so the step number is the daub's number
  // plus two: daub 1 is step 03 and daub 5 is step 07, with both numbers padded to two digits.
  EXPECT_EQ(FtueEventStepTypes::GetCoreGameDaubTrigger(1), "006_coregameplay_03_daub01");
  EXPECT_EQ(FtueEventStepTypes::GetCoreGameDaubTrigger(5), "006_coregameplay_07_daub05");
}

TEST_F(GameAnalytics, OnlyTheAccountsFirstStorePurchaseIsAlsoReportedAsTheFirst) {
  // The level is not part of the purchase signal. It comes from the player's stats, where 2000
  // experience gives the "3" in af_level.
  Get<Profile>().SetPlayerStats({.UserID = OwnId, .Experience = 2000});
  const CV::Framework::Shop::IapPurchaseCompleteSignal purchase{
      .Revenue = 4.99F, .Currency = "EUR", .ProductId = "coins_1"};
  // The same purchase is sent twice on purpose: the first gives af_purchase and first_purchase
  // with equal values, the second gives af_purchase alone.
  Report(purchase);
  Report(purchase);
  const std::string values = R"({"af_revenue":"4.99","af_currency":"EUR","af_content_id":"coins_1","af_level":"3"})";
  EXPECT_THAT(Taken(), ElementsAre("attribution af_purchase " + values, "attribution first_purchase " + values,
                                   "attribution af_purchase " + values));
  // What suppresses the second first_purchase is this flag in the analytics user config, which the
  // first purchase sets.
  EXPECT_TRUE(Get<AnalyticsDataConfig>().Data().FirstPurchaseMade);
}

TEST_F(GameAnalytics, ASectionIsReportedWhetherItWasBuiltOrNot) {
  // Both outcomes use the same event name. Only the successful one carries the section type,
  // written as the text "101", so the failed one can be told by its missing data.
  Report(Clubhouse::SectionBought{.SectionType = 101, .IsSuccess = false});
  Report(Clubhouse::SectionBought{.SectionType = 101, .IsSuccess = true});
  EXPECT_THAT(Taken(), ElementsAre("attribution clubhouse_sectionunlocked null",
                                   R"(attribution clubhouse_sectionunlocked {"sectionType":"101"})"));
}

TEST_F(GameAnalytics, TheOtherEventsCarryWhatTheirSignalsSay) {
  // The id 9000000001 is larger than 32 bits can hold, so it would come out changed if it passed
  // through a narrower type on its way.
  Report(MailReadAnalyticSignal{.MailId = 9000000001, .MailType = Nio::MailboxMessage::MessageType::reward});
  Report(CV::Framework::Login::Login2::Signals::AccountCreatedSignal{
      .RegistrationMethod = CV::Framework::Login::Login2::Providers::LoginMethod::Guest});
  Report(CV::Framework::Profile::LevelUpSignal{.Parameters = {.Level = 3}});
  Report<FTUE::FtueCompletedSignal>();
  Report(CV::Framework::Login2::Events::LoginBeginEventSignal{
      .LoginMethod = CV::Framework::Login::Login2::Providers::LoginMethod::Corvane});
  // The durations 0.5 and 0.25 are exact in binary, so they print without stray digits after
  // widening from float.
  Report(CV::Framework::Login2::Events::QuerySuggestedRoomStateExitEventSignal{.Success = true, .Duration = 0.5F});
  // Success is left at its default, which reports as false; the whole duration 2 is written as
  // 2.0.
  Report(CV::Framework::Login2::Events::ConnectToGameServerStateExitEventSignal{.Duration = 2, .Error = "refused"});
  Report(CV::Framework::Login2::Events::QueryParamsStateExitEventSignal{.Duration = 0.25F});
  // This signal reports its reason under "errorInfo", where the states above use "error", and an
  // absent reason is sent as null instead of being left out.
  Report(CV::Framework::Login2::Events::LoginGameServerResponseEventSignal{.Duration = 1, .ErrorInfo = "timeout"});
  Report(CV::Framework::Login2::Events::LoginGameServerResponseEventSignal{.Success = true, .Duration = 0.5F});
  EXPECT_THAT(Taken(),
              ElementsAre(fmt::format(R"(session mailbox/readMail/9000000001/reward )"
                                      R"({{"UserUtcDateTime":"2025-01-15T12:00:00Z","SessionId":"{}"}})",
                                      session->SessionId()),
                          R"(attribution af_complete_registration {"af_registration_method":"Guest"})",
                          R"(attribution af_level_achieved {"af_level":"3"})", "attribution ftue_complete null",
                          R"(engine loginBegin {"loginMethod":"Corvane"})",
                          R"(engine querySuggestedRoomStateExit {"success":true,"duration":0.5,"error":null})",
                          R"(engine connectToGameServerStateExit {"success":false,"duration":2.0,"error":"refused"})",
                          R"(engine queryParamsStateExit {"duration":0.25})",
                          R"(engine loginGameServerResponse {"success":false,"duration":1.0,"errorInfo":"timeout"})",
                          R"(engine loginGameServerResponse {"success":true,"duration":0.5,"errorInfo":null})"));
}

}  // namespace
}  // namespace Plumtide::Services::Analytics
