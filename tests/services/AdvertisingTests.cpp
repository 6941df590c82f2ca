/*
 * Tests the advertising services against a local ad network that keeps its calls as a list of
 * strings. Tests act through the manager or by sending signals, then compare that list, the
 * recorded signals or the log. Reward requests are signals too: the fixture notes them, and a test
 * sends the answer itself. Gate builds on Ads and adds the remote config rules that decide which
 * event may show an interstitial. Calls and event counts pile up during a test, so its steps
 * depend on their order.
 */
#include "framework/config/remoteconfig/IRemoteConfigManager.h"
#include "framework/core/features/FeaturesConfig.h"
#include "net/rest/HttpSignals.h"
#include "platform/json/ConfigAsset.h"
#include "platform/outside/AdNetwork.h"
#include "services/advertising/AdvertisingAdapters.h"
#include "services/advertising/AdvertisingInstaller.h"
#include "services/advertising/RemoteConfigRestrictionHandler.h"
#include "services/advertising/RewardedVideoProxy.h"
#include "services/firebase/FirebaseCloudMessaging.h"
#include "services/firebase/FirebaseManager.h"
#include "services/firebase/FirebaseRemoteConfigManager.h"
#include "support/Buses.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

using CV::Framework::Core::Timers::IntervalTimerPool;

namespace CV::Framework::Advertising {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The network is bound as a ready instance, so the services and the tests look at the same call
// list. No player is set here: a test that needs one calls Init itself.
struct Ads : testing::Test, DataFolder, Buses {
  Ads() {
    FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
    // That the adapter was initialized is remembered by the class, not by an object, so it would
    // outlast a test. A later test that expects the Init call would then miss it.
    IronSourceAdapter::ForgetInitialization();
    Services->BindInstance(network);
    Services->Bind<IronSourceAdvertisingFactory>();
    Services->Bind<IntervalTimerPool<std::string>>().NonLazy();
    Services->Bind<AdvertisingManager>().NonLazy();
    Services->Start();
    manager = Services->Resolve<AdvertisingManager>();
    // Requests are noted but not answered, so a placement has no rewards until a test calls
    // Rewards.
    Signals->Subscribe(Services.get(), [this](const GetRewardInfoRequest& request) {
      asked.push_back(
          fmt::format("{} {}", request.RewardedVideoPlacementName, request.AfterWatchingVideo ? "after" : "before"));
    });
  }

  void Rewards(std::string placement, int cooldown, int coins = 50) {
    GetRewardInfoResponse response;
    response.Success = true;
    response.PlacementName = std::move(placement);
    response.Cooldown = cooldown;
    response.Rewards = std::vector{Reward{.RewardType = "Coins", .RewardValue = coins}};
    Signals->Send(response);
  }

  std::shared_ptr<LocalAdNetwork> network = std::make_shared<LocalAdNetwork>();
  std::shared_ptr<AdvertisingManager> manager;
  std::vector<std::string> asked;
};

// The call list is not cleared between the checks, so each spells it out from the start. Without a
// player only two calls are made. Player 7 adds the user, Init and the first load, in that order.
// Player 8 adds SetDynamicUserId, with no second Init or load.
TEST_F(Ads, TheNetworkIsSetUpOnceWithThePlayerAndTheCallsComeInTheirOrder) {
  manager->Init(std::make_shared<ExternalData>());
  EXPECT_THAT(network->Calls, ElementsAre("ValidateIntegration", "SetAdaptersDebug true"));
  manager->Init(std::make_shared<IronSourceExternalData>("7"));
  manager->Init(std::make_shared<IronSourceExternalData>("8"));
  EXPECT_THAT(network->Calls,
              ElementsAre("ValidateIntegration", "SetAdaptersDebug true", "ValidateIntegration",
                          "SetAdaptersDebug true", "SetUserId 7", "Init plumtide-desktop", "LoadInterstitial",
                          "ValidateIntegration", "SetAdaptersDebug true", "SetUserId 8", "SetDynamicUserId 8"));
}

TEST_F(Ads, APlacementIsOfferedOnlyWithItsRewardsAndNotWhileItRests) {
  manager->Init(std::make_shared<IronSourceExternalData>("7"));
  EXPECT_FALSE(manager->IsAdAvailable(AdvertisingType::RewardedVideo, "video"));

  const auto& ticks = Record<AdTimerTickSignal>();
  Rewards("video", 3);
  EXPECT_FALSE(manager->IsAdAvailable(AdvertisingType::RewardedVideo, "video"));
  // Four seconds outlast the cooldown of 3. By then at least two ticks have come and one request
  // for new rewards has gone out.
  StepFor(4s);
  EXPECT_GE(ticks.size(), 2U);
  EXPECT_THAT(asked, ElementsAre("video before"));
  Rewards("video", 0);
  EXPECT_TRUE(manager->IsAdAvailable(AdvertisingType::RewardedVideo, "video"));

  const auto& paid = Record<RewardedVideoAdRewardedSignal>();
  std::vector<bool> answers;
  // No frame is stepped before the checks, so the reward signal and the callback must both have
  // come when ShowAd returns. The 50 is the default of Rewards.
  manager->ShowAd(AdvertisingType::RewardedVideo, "video",
                  {Services.get(), [&](const AdvertisingResult& result) { answers.push_back(result.IsSuccess); }});
  ASSERT_EQ(paid.size(), 1U);
  EXPECT_EQ(paid[0].Rewards->at(0).RewardValue, 50);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(network->Calls.back(), "ShowRewardedVideo video");

  // A placement without rewards still gets its callback, with a failure, so the caller is not left
  // waiting.
  manager->ShowAd(AdvertisingType::RewardedVideo, "elsewhere",
                  {Services.get(), [&](const AdvertisingResult& result) { answers.push_back(result.IsSuccess); }});
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_TRUE(WasLogged("RewardedVideo elsewhere is not loaded!"));
}

TEST_F(Ads, TheFirstOpeningAsksForRewardsBeforeAVideoAndEveryLaterOneAfterIt) {
  manager->RegisterPlacementIdList({"a", "b"});
  EXPECT_THAT(asked, IsEmpty());
  Signals->Send(HttpClient::UserDataUpdatedSignal{.UserId = 7});
  Signals->Send(VideoAvailabilityChangedSignal{.IsAvailable = true});
  Signals->Send(RewardedVideoAdClosedSignal{});
  // Two placements, asked for three times: two rounds before a video and one after it. Registering
  // the list asks for nothing by itself.
  EXPECT_THAT(asked, ElementsAre("a before", "b before", "a before", "b before", "a after", "b after"));
}

struct AdsInstaller : testing::Test, DataFolder, Buses {};

TEST_F(AdsInstaller, TheDefaultOneBindsTheModuleOverTheNetworksFactory) {
  FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
  IronSourceAdapter::ForgetInitialization();
  DefaultAdvertisingInstaller::InstallBindings(*Services);
  Services->Start();

  const auto manager = Services->Resolve<IAdvertisingManager>();
  // The interface and the class must lead to one object, or callers of the two would see different
  // state.
  EXPECT_EQ(manager, Services->Resolve<AdvertisingManager>());
  EXPECT_NE(std::dynamic_pointer_cast<IronSourceAdvertisingFactory>(Services->Resolve<IAdvertisingFactory>()), nullptr);
  EXPECT_NE(Services->TryResolve<RewardedVideoProxy>(), nullptr);
  EXPECT_NE(Services->TryResolve<IntervalTimerPool<std::string>>(), nullptr);
  manager->Init(std::make_shared<IronSourceExternalData>("7"));
  EXPECT_THAT(Services->Resolve<LocalAdNetwork>()->Calls, testing::Contains("SetUserId 7"));
}

struct Gate : Ads {
  Gate() {
    // The override comes before the installers and the fetch, so that the rules are in place when
    // the config is loaded.
    OverrideConfigAsset(
        "RemoteConfig", "interstitial_config",
        R"({"hooks":[{"placementID":"between_rounds","room_stake":100,"triggers":[)"
        R"({"eventType":"round_end","step":3,"offset":2},{"eventType":"lobby","step":0,"offset":1}]}]})");
    Firebase::FirebaseInstaller::InstallBindings(*Services);
    CV::RemoteConfig::RemoteConfigInstaller::InstallBindings(*Services);
    Firebase::CloudMessagingInstaller::InstallBindings(*Services);
    Services->Bind<RemoteConfigRestrictionHandler>().NonLazy();
    // Ads has already started the container. It is started again for what was bound since.
    Services->Start();
    StepFor(1s);
    const auto refreshed = Services->Resolve<RemoteConfig::Core::IRemoteConfigManager>()->FetchAndActivateAsync();
    StepFrames(3);
    // Result throws what the fetch threw, so a failed refresh stops the setup here instead of
    // showing up later as missing rules.
    refreshed.Result();
    gate = Services->Resolve<RemoteConfigRestrictionHandler>();
  }
  // Without this, the rules would still be in force for later tests in the same process.
  ~Gate() override { ClearConfigOverrides(); }

  // Each call counts one event, so the number of calls made before decides the answer.
  std::string Counted(std::string event, std::string stake = "100") {
    return gate->GetInterstitialPlacementId({{"STAKE", std::move(stake)}, {"EVENT_TYPE_KEY", std::move(event)}}, true);
  }

  std::shared_ptr<RemoteConfigRestrictionHandler> gate;
};

TEST_F(Gate, CountsEachKindOfEventAtEachStakeAndLetsAnAdThroughByTheRules) {
  std::vector<std::string> roundEnds;
  // Counted from zero, step 3 with offset 2 lets through events 2, 5 and 8.
  for (int event = 0; event < 9; ++event) roundEnds.push_back(Counted("round_end"));
  EXPECT_THAT(roundEnds, ElementsAre("", "", "between_rounds", "", "", "between_rounds", "", "", "between_rounds"));
  // The nine round ends do not count here: the lobby starts from zero, and its offset of 1 holds
  // back the first event only.
  EXPECT_EQ(Counted("lobby"), "");
  EXPECT_EQ(Counted("lobby"), "between_rounds");
  EXPECT_EQ(Counted("lobby", "500"), "");
  // Without a stake the hook is looked up as -1, which matches none.
  EXPECT_EQ(gate->GetInterstitialPlacementId({{"EVENT_TYPE_KEY", "lobby"}}, true), "");
  EXPECT_TRUE(WasLogged("Couldn't find matching hook: -1"));

  // Asking does not count.
  EXPECT_FALSE(gate->IsAdsShownNextTime(100, "round_end"));
  EXPECT_FALSE(manager->IsInterstitialRestricted("CV.Framework.Advertising.RemoteConfigRestrictionHandler",
                                                 {{"STAKE", "100"}, {"EVENT_TYPE_KEY", "lobby"}}));
  // The tenth round end has index 9, and 9 leaves 0 when divided by 3, not the offset 2.
  EXPECT_EQ(Counted("round_end"), "");
}

TEST_F(Gate, AGatedInterstitialShowsThroughTheDefaultAdapter) {
  manager->Init(std::make_shared<IronSourceExternalData>("7"));
  // Each signal counts one lobby event, so the first ask shows nothing and the second shows the
  // ad.
  const auto ask = [this](std::string handler) {
    Signals->Send(ShowRestrictedInterstitialSignal{.EventType = "lobby",
                                                   .Parameters = {{"STAKE", "100"}, {"EVENT_TYPE_KEY", "lobby"}},
                                                   .RestrictionHandlerName = std::move(handler)});
  };
  const std::string name = "CV.Framework.Advertising.RemoteConfigRestrictionHandler";
  const auto shown = [this] { return std::ranges::count(network->Calls, "ShowInterstitial between_rounds"); };
  ask(name);
  EXPECT_EQ(shown(), 0);
  ask(name);
  EXPECT_EQ(shown(), 1);
  // Closed, the next one is loaded at once.
  EXPECT_EQ(network->Calls.back(), "LoadInterstitial");

  ExpectError("Cant find handler with name Nobody");
  ask("Nobody");
}

}  // namespace
}  // namespace CV::Framework::Advertising
