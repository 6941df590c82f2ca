/*
 * Decides which events go to which receiver and starts the reporting. InstallBindings sets up the
 * container, Initialize then builds three adapters and registers them with the manager, and each
 * adapter's Subscribe lists the handlers it feeds. One signal may be reported by several adapters:
 * AppLoadingLoggedInSignal has a handler in all three. The only state kept here is the account's
 * first-purchase flag, which IapPurchaseHandler reads and sets.
 */
#include "services/analytics/gameanalytics/GameAnalytics.h"

#include "platform/outside/AttributionService.h"
#include "services/analytics/NetworkMessageTransmitter.h"
#include "services/analytics/gameanalytics/AppsFlyerHandlers.h"
#include "services/analytics/gameanalytics/EngineHandlers.h"
#include "services/analytics/gameanalytics/UserSessionHandlers.h"
#include "services/analytics/milestone/MilestoneHandlers.h"
#include "services/attribution/AppsFlyerInitializer.h"

using CV::Framework::Analytics::AnalyticsManager;
using CV::Framework::Analytics::UserSession::UserSessionAnalyticsInstaller;
using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;

namespace Plumtide::Engine::Tracking::Adapters {

void PTDUserSessionAnalyticsAdapter::Subscribe() {
  using namespace Plumtide::Services::Analytics::Handlers::AppLoading;
  using namespace Plumtide::Services::Analytics::Handlers::Milestone;
  using namespace Plumtide::Services::Analytics::Handlers::Milestone::FTUE;
  using namespace Plumtide::Services::Analytics::Handlers::Milestone::FTUE::Game;
  using namespace Plumtide::Services::Analytics::Handlers::Milestone::FTUE::ResultScreen;
  using namespace Plumtide::Engine::Tracking::Handlers::Inbox;
  // The four tutorial handlers take the transmitter alone, as their base has no use for the
  // session.
  AddHandler<AppStartUpAnalyticsHandler>(MessageTransmitter());
  AddHandler<DefaultFtueStepAnalyticsHandler>(MessageTransmitter());
  AddHandler<FtueResultScreenEndAnalyticsHandler>(MessageTransmitter());
  AddHandler<FtueSecondGameEndAnalyticsHandler>(MessageTransmitter());

  // From here on the handlers also take _sessionInfo, because PtdUserSessionAnalyticsHandler
  // writes the session id into each event.
  AddHandler<AppLoadingSplashScreenHandler>(MessageTransmitter(), _sessionInfo);
  AddHandler<AppLoadingPreloadingScreenHandler>(MessageTransmitter(), _sessionInfo);
  AddHandler<AppLoadingLoginScreenHandler>(MessageTransmitter(), _sessionInfo);
  AddHandler<AppLoadingLoggedInHandler>(MessageTransmitter(), _sessionInfo);
  AddHandler<AppLoadingClubhouseScreenHandler>(MessageTransmitter(), _sessionInfo);
  AddHandler<MailReadAnalyticsHandler>(MessageTransmitter(), _sessionInfo);
}

}  // namespace Plumtide::Engine::Tracking::Adapters

namespace Plumtide::Services::Analytics::Adapters {

void PtdAppsFlyerAnalyticsAdapter::Subscribe() {
  using namespace Handlers::Login;
  using namespace Handlers::Monetization;
  using namespace Handlers::Progression;
  AddHandler<CompleteRegistrationAppsFlyerHandler>();
  AddHandler<LevelAchievedAppsFlyerHandler>();
  // The purchase is reported before the gate, so a first purchase reads "af_purchase" and then "first_purchase".
  AddHandler<PurchaseAppsFlyerHandler>(_profileModel);
  // Made with CreateHandler and kept, not added like the others: it must see a purchase only when
  // IapPurchaseHandler passes one on. Added directly, it would report "first_purchase" for every
  // purchase.
  _firstPurchase = CreateHandler<FirstPurchaseAppsFlyerHandler>(_profileModel);
  // Comes after _firstPurchase is set, since the callback calls through that pointer.
  Subscriber().Subscribe(this, &PtdAppsFlyerAnalyticsAdapter::IapPurchaseHandler);
  AddHandler<LoginAppsFlyerHandler>();
  AddHandler<FtueCompleteAppsFlyerHandler>();
  AddHandler<SectionUnlockedAppsFlyerHandler>();
}

// Lets one purchase per account through to _firstPurchase. With the flag false, a purchase gives
// "af_purchase" and "first_purchase"; the next one finds the flag true, returns at once and gives
// "af_purchase" alone.
void PtdAppsFlyerAnalyticsAdapter::IapPurchaseHandler(const CV::Framework::Shop::IapPurchaseCompleteSignal& signal) {
  if (_analyticsData.Data().FirstPurchaseMade) return;
  _firstPurchase->Handle(signal);
  // Set only after Handle returns, so if Handle throws, the flag stays false and a later purchase
  // is tried again. Save comes last so that it stores the new value.
  _analyticsData.Data().FirstPurchaseMade = true;
  _analyticsData.Save();
}

// Each handler here listens to a different signal type, so this adapter reports a signal under one
// name. A new alias in EngineHandlers.h needs a line here as well.
void PtdEngineAnalyticsAdapter::Subscribe() {
  using namespace Handlers::AppLoading;
  using namespace Handlers::Login;
  AddHandler<AppLoadingSplashScreenEngineHandler>();
  AddHandler<AppLoadingPreloadingScreenEngineHandler>();
  AddHandler<AppLoadingLoginScreenEngineHandler>();
  AddHandler<AppLoadingLoggedInEngineHandler>();
  AddHandler<AppLoadingClubhouseScreenEngineHandler>();
  AddHandler<CheckForStoredLoginCredentialsStateEntryEngineHandler>();
  AddHandler<ConnectToGameServerStateEntryEngineHandler>();
  AddHandler<ConnectToGameServerStateExitEventHandler>();
  AddHandler<GameServerLoadedRequestEngineHandler>();
  AddHandler<GameServerLoadedResponseEngineHandler>();
  AddHandler<InitializationStateEntryEngineHandler>();
  AddHandler<LoginBeginEngineHandler>();
  AddHandler<LoginGameServerRequestEngineHandler>();
  AddHandler<LoginGameServerResponseEngineHandler>();
  AddHandler<QueryParamsStateEntryEngineHandler>();
  AddHandler<QueryParamsStateExitEngineHandler>();
  AddHandler<QueryPlatformConfigStateEntryEngineHandler>();
  AddHandler<QueryPlatformConfigStateExitEngineHandler>();
  AddHandler<QuerySuggestedRoomStateEntryEngineHandler>();
  AddHandler<QuerySuggestedRoomStateExitEngineHandler>();
  AddHandler<SignedInWebEngineHandler>();
  AddHandler<WaitForSignInWebStateEntryEngineHandler>();
}

}  // namespace Plumtide::Services::Analytics::Adapters

namespace Plumtide::Services::Analytics {

void AnalyticsInitializer::Initialize() {
  // The adapter keeps references to the transmitter and the session info, so both must outlive it.
  // The same holds for the data and the profile model given to the next one.
  _manager->RegisterAdapter(
      _container->Create<Engine::Tracking::Adapters::PTDUserSessionAnalyticsAdapter>(*_transmitter, *_sessionInfo));
  _manager->RegisterAdapter(
      _container->Create<Adapters::PtdAppsFlyerAnalyticsAdapter>(*_analyticsData, *_profileModel));
  _manager->RegisterAdapter(_container->Create<Adapters::PtdEngineAnalyticsAdapter>());
}

void PtdAnalyticsInstaller::InstallBindings(Container& container) {
  UserSessionAnalyticsInstaller::InstallBindings(container);
  container.Bind<AnalyticsManager>().NonLazy();
  // NonLazy, so that the adapters get registered without another object having to ask for the
  // initializer first.
  container.Bind<AnalyticsInitializer>().NonLazy();
  // Provides the AnalyticsDataConfig that the initializer injects and hands to the attribution
  // adapter for its first-purchase flag.
  container.Bind<ObjectUserConfig<AnalyticsData>>();
  container.Bind<LocalAttributionService>();
  container.Bind<CV::Framework::Appsflyer::AppsFlyerInitializer>().NonLazy();
  container.Bind<CV::Framework::AppsflyerOneSignalIntegration::Integrators::AppsflyerOneSignalIntegrator>().NonLazy();
}

}  // namespace Plumtide::Services::Analytics
