/*
 * Wires the services that live as long as the process and starts the game on them. StartProject
 * registers the views, composes the scenes, makes the project container, has GlobalInstaller fill
 * it, lets the caller's overrides bind on top and only then starts it. The helpers in the unnamed
 * namespace each bind one area and share nothing but that container. Since services are
 * initialised in the order of their binding, moving a call or a line here changes how the game
 * starts, not just how the code reads.
 */
#include "bootstrap/GlobalInstaller.h"

#include "accounts/AccountsInstaller.h"
#include "accounts/flows/FrameworkSignOutManager.h"
#include "accounts/legacy/fsm/Dispatcher.h"
#include "accounts/users/SsoController.h"
#include "accounts/users/SsoInfoService.h"
#include "app/AppInstaller.h"
#include "app/connection/ConnectionController.h"
#include "app/preloading/PreloadingScreenInstaller.h"
#include "app/session/SessionInfoProvider.h"
#include "bootstrap/AudioSignalTable.h"
#include "bootstrap/LoggerInstaller.h"
#include "bootstrap/MessageHandlers.h"
#include "bootstrap/PlumtideInstaller.h"
#include "bootstrap/TopBarFeed.h"
#include "clubhouse/ClubhouseInstaller.h"
#include "clubhouse/ClubhouseServicesInstaller.h"
#include "clubhouse/ambient/AmbientSoundManager.h"
#include "clubhouse/catalog/CatalogProxy.h"
#include "clubhouse/catalog/CatalogService.h"
#include "clubhouse/customization/CustomizationInstaller.h"
#include "clubhouse/delivery/DeliveryItemsService.h"
#include "clubhouse/gameevents/GameEventManager.h"
#include "clubhouse/hud/ViewedNewNotificationsData.h"
#include "clubhouse/items/ClubItemFactory.h"
#include "clubhouse/npc/NpcFactory.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "clubhouse/progress/ItemProgressProxy.h"
#include "clubhouse/town/TownMapService.h"
#include "clubhouse/town/ViewedGameModeDescriptionsData.h"
#include "clubhouse/townmap/TownMapInstaller.h"
#include "composition/ComposeScenes.h"
#include "engine/EngineViews.h"
#include "engine/assets/PtdResourceManager.h"
#include "engine/audiosignals/MusicManager.h"
#include "engine/audiosignals/PTDAudioInstaller.h"
#include "engine/core/GameInfo.h"
#include "engine/localization/LocalizationInstaller.h"
#include "engine/scenes/PTDSceneLoader.h"
#include "engine/scenes/SceneNameConfig.h"
#include "framework/audio/AudioInstaller.h"
#include "framework/config/params/Config.h"
#include "framework/config/parsing/ITypeHandler.h"
#include "framework/config/user/LoginPropertyUserConfig.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/CoreInstaller.h"
#include "framework/core/application/AppUpdateUrlResolver.h"
#include "framework/core/application/CvAppInfo.h"
#include "framework/core/clearable/ClearableManager.h"
#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "framework/core/time/TimerPool.h"
#include "framework/core/url/UrlHelper.h"
#include "game/announcement/GameAnnouncementService.h"
#include "game/lobby/domain/SelectedCardsData.h"
#include "game/lobby/ui/LobbyInstaller.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "game/results/ui/ResultsInstaller.h"
#include "game/round/RoundViews.h"
#include "game/round/domain/GamesPlayedData.h"
#include "game/round/screen/RoundScreenViews.h"
#include "missions/daily/DailyMissions.h"
#include "missions/ui/DailyMissionsUi.h"
#include "missions/ui/MissionsInstaller.h"
#include "net/client/PlatformNetInstaller.h"
#include "net/handlers/NetworkInstaller.h"
#include "platform/host/Application.h"
#include "platform/json/ConfigAsset.h"
#include "platform/outside/DevicePermissions.h"
#include "platform/outside/ReviewManager.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "profile/ProfileInstaller.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "profile/avatars/PtdBotAvatarService.h"
#include "profile/levelup/LevelUpUISettings.h"
#include "profile/levelup/PTDLevelUpInstaller.h"
#include "profile/profilescreen/ProfileScreen.h"
#include "profile/registration/RegistrationBonusInstaller.h"
#include "profile/registration/RegistrationBonusPropertyUserConfig.h"
#include "profile/settingswindow/SettingsManager.h"
#include "protocol/client/PTProtocolVersionProvider.h"
#include "protocol/client/PlumtideNetClient.h"
#include "protocol/client/PlumtideNetFactory.h"
#include "services/analytics/gameanalytics/GameAnalytics.h"
#include "services/cache/CacheSystemInstaller.h"
#include "services/crashlytics/CrashlyticsManager.h"
#include "services/firebase/FirebaseCloudMessaging.h"
#include "services/firebase/FirebaseManager.h"
#include "services/firebase/FirebaseRemoteConfigManager.h"
#include "services/helpdesk/HelpshiftService.h"
#include "services/notifications/Notification.h"
#include "services/notifications/NotificationsInstaller.h"
#include "services/notifications/Permissions.h"
#include "services/notifications/RetentionNotifications.h"
#include "services/support/PtdSupportInstaller.h"
#include "services/support/SupportMessages.h"
#include "services/tracking/AttInstaller.h"
#include "shop/ShopInstaller.h"
#include "shop/promotions/PromotionWindows.h"
#include "shop/promotions/PromotionsService.h"
#include "shop/purchasing/StoreSheet.h"
#include "shop/ui/ShopHelper.h"
#include "shop/ui/ShopViews.h"
#include "social/SocialInstaller.h"
#include "social/friends/FriendInstaller.h"
#include "social/friends/FriendListProxy.h"
#include "social/gifts/GiftInstaller.h"
#include "social/gifts/GiftProxy.h"
#include "social/inbox/InboxInstaller.h"
#include "social/inbox/ui/PTDInboxWindow.h"
#include "tutorial/FtueService.h"
#include "tutorial/FtueStage.h"
#include "tutorial/onboarding/OnboardingInstaller.h"
#include "tutorial/onboarding/OnboardingSaveData.h"
#include "tutorial/stage/FtueFactory.h"
#include "tutorial/stage/FtueManager.h"
#include "tutorial/stages/FtueStageViews.h"
#include "tutorial/stages/RoundScriptViews.h"
#include "tutorial/stages/TutorialOpeningViews.h"
#include "ui/SharedUiInstaller.h"
#include "ui/currency/CurrencyViews.h"
#include "ui/rateus/RateUsSettings.h"
#include "ui/rateus/RateUsUserConfigs.h"

namespace AppUpdateUrlResolver = CV::Framework::Core::ApplicationInfo::AppUpdateUrlResolver;
namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using CV::Framework::NonExistentFeatureHandling;
using CV::Framework::Core::ApplicationInfo::TargetDeviceType;
using CV::Framework::Core::ConfigParser::TypeHandlers::TypeHandlerInstaller;
using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;
using CV::Framework::Core::Timers::TimerPool;
using CV::Framework::Core::Url::UrlHelper;
using CV::Framework::Notifications::Settings::NotificationsSettings;
using CV::Framework::Notifications::Settings::NotificationsSettingsData;
using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;
using CV::Framework::UserConfig::PropertyBased::Installers::UserConfigInstaller;
using Plumtide::Scenes::Project::LoggerInstaller;

namespace Plumtide {
namespace {

// In frames per second: at 60, a frame has about 16.7 ms (1000 / 60) for all its work.
constexpr int TargetFrameRate = 60;

void BindSceneLoader(Container& container) { container.Bind<Engine::PTDSceneLoader>().NonLazy(); }

void BindResourceManager(Container& container) {
  container.Bind<BundledAssets>();
  container.Bind<Engine::ResourceManager::PtdResourceManager>();
}

// The two proxies are bound well ahead of the services of their areas: gifts follow in BindInbox,
// friends in BindFeatures.
void InstallHttp(Container& container) {
  Accounts::InstallAccountsWeb(container);

  container.Bind<CV::Framework::Friends::FriendListProxy>();
  container.Bind<CV::Framework::Gifts::GiftProxy>();
}

// The player records that are kept as whole objects are not here but in BindPTDUserConfigs, which
// runs later, as part of BindFeatures.
void BindConfigs(Container& container) {
  CV::Framework::Configs::Configs::ConfigInstaller::InstallBindings(container);
  UserConfigInstaller::InstallBindings(container);
  container.Bind<CV::Framework::SharedUserConfigs::LoginPropertyUserConfig>();
  container.Bind<CV::Framework::RateUs::RateUsPropertyUserConfig>();
  container.Bind<Scenes::Generic::RateUsPopUp::RateUsDataUserConfig>();
  container.Bind<CV::Framework::RegistrationBonus::RegistrationBonusPropertyUserConfig>();
  TypeHandlerInstaller::InstallBindings(container);
  // This installer is an object made by the container, where its neighbours are static functions.
  // Nothing here keeps it once its bindings are made.
  container.Create<Services::Localization::LocalizationInstaller>()->InstallBindings(container);
}

// Loads on the spot, unlike the shop's icons below, so the settings are already bound when the
// container starts.
void LoadLevelUpRewardConfig(Container& container) {
  container.BindInstance(LoadConfigAsset<CV::Framework::LevelUpUI::LevelUpUISettings>(
      CV::Framework::LevelUpUI::LevelUpUISettings::AssetAddress));
}

/// Returns at once: the shop's bundle icons are bound a frame later, once loaded, since only the shop's screens, built
/// long after the start, take them. A load that fails leaves them unbound.
Task<> LoadShopBundleConfig(Ref<Container> container) {
  using Scenes::Clubhouse::UI::Shop::PTDShopBundleIconsConfig;
  // The load below is a plain call that holds up the frame it runs in. Waiting here moves that
  // cost out of the frame in which all the bindings are made.
  co_await NextFrame();
  // The game may have closed during the wait, and the container with it. The Ref is the
  // coroutine's own copy, so it can still be tested then, where a plain reference would dangle.
  if (!container) co_return;
  // By now StartProject has already started the container, so a service built during the start
  // can't take the icons; they are there only for what is built afterwards.
  if (auto config = LoadConfigAsset<PTDShopBundleIconsConfig>(PTDShopBundleIconsConfig::AssetAddress))
    container->BindInstance(std::move(config));
}

/// The rate-us prompt's settings, the server's parameters for it and the store's review form.
void BindRateUs(Container& container) {
  container.BindInstance(
      LoadConfigAsset<CV::Framework::RateUs::RateUsSettings>(CV::Framework::RateUs::RateUsSettings::AssetAddress));
  container.Bind<CV::Framework::RateUs::RateUsDataConfig>();
  container.Bind<CV::Framework::RateUs::RateUsConfig>();
  container.Bind<LocalReviewManager>();
}

void BindNotifications(Container& container) {
  CV::Framework::Notifications::Installers::PTDNotificationsInstaller::InstallBindings(container);
  container.Bind<Scenes::Generic::PushNotifications::Domain::CardReplenishConfig>();
  container.Bind<Scenes::Generic::PushNotifications::PTDNotificationsManager>().NonLazy();
  // The asset holds plain data, while the services ask for NotificationsSettings, so the next line
  // wraps the one in the other.
  const auto settings = LoadConfigAsset<NotificationsSettingsData>(NotificationsSettings::AssetAddress);
  // If the asset can't be loaded, default data takes its place, so NotificationsSettings is bound
  // in either case. The shop's bundle icons work the other way and stay unbound after a failed
  // load.
  container.BindInstance(std::make_shared<NotificationsSettings>(settings ? *settings : NotificationsSettingsData()));
}

void BindInbox(Container& container) {
  // Gifts, then deliveries, then the inbox: the order of these three lines is also the order in
  // which their services are initialised.
  Social::Gifts::BindGiftService(container);
  container.Bind<Services::Clubhouse::Delivery::DeliveryItemsService>().NonLazy();
  Social::Inbox::BindInboxService(container);
}

// The settings come first and the account services last. The steps between them mix whole
// installers with single bindings, and their sequence is part of the start order, so sorting them
// by kind would change it.
void FrameworkBinding(Container& container) {
  Services::Settings::InstallSettings(container);

  Services::CacheSystem::Installer::CacheSystemInstaller::InstallBindings(container);

  Services::Shop::PtdShopInstaller::InstallBindings(container);

  BindConfigs(container);

  CV::Framework::Customization::CustomizationInstaller::InstallBindings(container);

  Plumtide::Profile::InstallAvatars(container);
  container.Bind<Profile::Avatars::PtdBotAvatarService>().NonLazy();

  // The mapper gets the complete signal table as its constructor argument. It is bound under these
  // three interfaces and not under its own class: other services ask for IAudioMapper, and the
  // container uses the other two to start and end it.
  container.Bind<Engine::Audio::AudioMapper>(AllAudioSignals())
      .Only<Engine::Audio::IAudioMapper, IInitializable, IDisposable>()
      .NonLazy();

  CV::Framework::SessionInfoProvider::SessionInfoProviderInstaller::InstallBindings(container);
  Services::Analytics::PtdAnalyticsInstaller::InstallBindings(container);
  container.Bind<UrlHelper>().NonLazy();

  LoadLevelUpRewardConfig(container);
  // The task is dropped rather than awaited, so the bindings below go on at once while the icons
  // wait for their frame. Code further down must not count on them being bound.
  LoadShopBundleConfig(&container);
  BindNotifications(container);
  BindRateUs(container);

  BindInbox(container);

  Services::Missions::BindMissionService(container);

  CV::Framework::RegistrationBonus::BindRegistrationBonus(container);

  // Other code has to ask for ISsoInfoService, since the class itself is not among the bound
  // types. The matching ISsoController is bound later, at the end of BindFeatures.
  container.Bind<CV::Framework::Users::SsoInfoService>()
      .Only<CV::Framework::Users::ISsoInfoService, CV::Framework::Clearable::IClearable, IInitializable>();
  Accounts::InstallAccountServices(container);
}

void BindPurchasing(Container& container) {
  Services::Shop::PtdPurchasingInstaller::InstallBindings(container);
  // The store's own purchase dialog, in which the player buys, cancels or declines. Without it the store pays at once.
  container.Bind<Services::Shop::StoreSheet>();
}

void BindGame(Container& container) {
  Scenes::Project::PlumtideInstaller::InstallBindings(container);
  // The preloading screen's text from the server.
  container.Bind<CV::Framework::SplashScreen::Preloading::Configs::PreloadingConfig>();
}

/// The records that the server keeps of the player for the lobby, the tutorial, the round and the town.
void BindPTDUserConfigs(Container& container) {
  // Each record type makes its own ObjectUserConfig class, and that class is what other services
  // ask for. A new record therefore needs a line of its own here, even though the template is the
  // same.
  container.Bind<ObjectUserConfig<Scenes::Lobby::Domain::SelectedCardsData>>().NonLazy();
  container.Bind<ObjectUserConfig<Scenes::Onboarding::Domain::OnboardingSaveData>>().NonLazy();
  container.Bind<ObjectUserConfig<Services::FTUE::Domain::FtueSaveData>>().NonLazy();
  container.Bind<ObjectUserConfig<Services::Game::Domain::GamesPlayedData>>().NonLazy();
  container.Bind<ObjectUserConfig<Scenes::Clubhouse::UI::HUD::Own::Components::ViewedNewNotificationsData>>().NonLazy();
  container
      .Bind<ObjectUserConfig<Scenes::Clubhouse::UI::Town::PopUps::GameModes::Domain::ViewedGameModeDescriptionsData>>()
      .NonLazy();
}

void BindProfile(Container& container) {
  Plumtide::Profile::InstallAccountInfo(container);
  Plumtide::Profile::InstallProfile(container);
}

// Called from BindFeatures just before the onboarding is installed, so the tutorial's services
// come ahead of those of the onboarding in the start order.
void BindFTUE(Container& container) {
  Services::FTUE::InstallFtueManager(container);
  Services::FTUE::InstallFtueService(container);
  container.Bind<Scenes::FTUE::FtueFactory>().NonLazy();
}

// Single bindings and whole installers alternate here, and the sequence is also that of their
// initialisation. To add a feature, place it after those it relies on when it is initialised.
void BindFeatures(Container& container) {
  container.Bind<CV::Framework::Clearable::ClearableManager>().NonLazy();

  BindProfile(container);

  container.Bind<Services::Clubhouse::Catalog::CatalogService>().NonLazy();
  container.Bind<Services::Clubhouse::Catalog::CatalogServiceModel>().NonLazy();
  container.Bind<Services::Clubhouse::Catalog::Proxy::CatalogProxy>().NonLazy();
  container.Bind<Services::ItemProgress::ItemProgressProxy>().NonLazy();

  Services::Friends::InstallFriends(container);

  container.Bind<Engine::Audio::MusicManager>().NonLazy();

  container.Bind<TimerPool>().NonLazy();

  Scenes::Generic::InstallSharedUi(container);
  container.Bind<Scenes::Generic::Factories::ClubItemFactory>().NonLazy();
  // Not marked NonLazy, unlike the bindings around it, so it is left until something asks for it.
  container.Bind<TopBarFeed>();

  BindFTUE(container);
  Scenes::Onboarding::InstallOnboarding(container);

  container.Bind<Scenes::Generic::GameEvents::GameEventManager>().NonLazy();
  container.Bind<Scenes::Generic::GameEvents::GameEventMapper>().NonLazy();

  Services::Clubhouse::InstallClubhouseServices(container);

  Plumtide::Clubhouse::Town::InstallTownMap(container);

  BindPTDUserConfigs(container);

  container.Bind<Services::NPC::NpcFactory>().NonLazy();

  container.Bind<Engine::GameInfo>().NonLazy();

  // Bound under the interface alone, so callers don't depend on the default class, and what
  // StartProject's overrides bind can take its place without a change to them.
  container.Bind<CV::Framework::Users::Common::DefaultSsoController>()
      .Only<CV::Framework::Users::Common::ISsoController>();
  container.Bind<CV::Framework::Users::AccountRemoval::FrameworkSignOutManager>();
}

// Comes after most of the other groups, yet logging is still set up before their services are
// initialised: LoggerInstaller gives its initializer an execution order of -1000, which counts for
// more than the place of this call.
void BindCore(Container& container) {
  LoggerInstaller::InstallBindings(container);
  CoreInstaller::InstallBindings(container);

  Engine::Audio::PTDAudioInstaller::InstallBindings(container);
}

/// The message bus with every handler, then the game's client over it.
void NetworkInstaller(Container& container) {
  // The framework's class has the same name as this function, hence the full path.
  CV::Framework::Network::Handlers::NetworkInstaller::InstallBindings(container);
  // Has to stay ahead of the client: handlers bound first are also initialised first, so they are
  // in place when PlumtideNetClient starts.
  BindMessageHandlers(container);
  container.Bind<PlatformClient::PlumtideNetFactory>();
  container.Bind<PlatformClient::PlumtideNetClient>().NonLazy();

  InstallConnectionMonitor(container);

  container.Bind<PlatformClient::PTProtocolVersionProvider>().NonLazy();
}

/// The login, with the app-tracking manager between its Facebook and its Apple sign-in; then what keeps up with each
/// sign-in, and the dialogs of a broken link to the server.
void BindLogin(Container& container) {
  Accounts::InstallLogin(container);
  Scenes::Project::AttInstaller::InstallBindings(container);
  Accounts::InstallAppleLogin(container);
  Accounts::InstallSignInUpkeep(container);

  // Bound under nothing but the two lifecycle interfaces, so no other service can ask for it. The
  // container starts it and ends it, and in between it works by itself.
  container.Bind<Scenes::Project::ConnectionController>().Only<IInitializable, IDisposable>();
}

void BindOutsideServices(Container& container) {
  // Firebase itself goes first, because remote config and cloud messaging are parts of it and need
  // its app to be set up before they are used.
  CV::Framework::Firebase::FirebaseInstaller::InstallBindings(container);
  CV::RemoteConfig::RemoteConfigInstaller::InstallBindings(container);
  CV::Framework::Firebase::CloudMessagingInstaller::InstallBindings(container);

  Services::Helpshift::PTDHelpshiftInstaller::InstallBindings(container);
  container.Bind<CV::Framework::Packages::Support::Runtime::Source::SupportConfig>();
  container.Create<Scenes::Shared::PtdSupportInstaller>()->InstallBindings(container);
}

void BindPersonalPromotions(Container& container) {
  Services::PersonalPromotions::PTDPersonalPromotionsInstaller::InstallBindings(container);
}

void BindGameAnnouncement(Container& container) {
  container.Bind<Services::GameAnnouncement::Domain::GameAnnouncementConfig>();
  container.Bind<Services::GameAnnouncement::GameAnnouncementService>().NonLazy();
}

/// The notifications have their own question, but the device asks once at the start where it must. The answer is
/// not awaited.
void AskPermissions() {
  const std::string_view permission =
      CV::Framework::Notifications::Providers::AndroidPermissionsRequestProvider::NotificationPermission;
  // A permission that is already held is not requested again, so the question doesn't return at
  // each start once the player has agreed. The empty callback drops the answer, and the start goes
  // on the same way after a yes or a no.
  if (!DevicePermissions::Holds(permission)) DevicePermissions::Request(permission, {});
}

std::string StoreLink() {
#ifdef __ANDROID__
  return "market://details?id=" + Application::Identifier();
#else
  return AppUpdateUrlResolver::DefaultUrl();
#endif
}

}  // namespace

void GlobalInstaller::InstallBindings(Container& container) {
  // Comes before all the bindings, so that an installer which asks for a feature finds the
  // configuration ready. No features are listed, and the second argument has unlisted ones count
  // as enabled.
  FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);

  CV::Framework::PlatformNetClient::Installer::PlatformNetInstaller::InstallBindings(container);
  // The container hands out shared objects, so the plain enum value is wrapped in one. A service
  // that asks for the device type gets Mobile, whatever platform the game runs on.
  container.BindInstance(std::make_shared<TargetDeviceType>(TargetDeviceType::Mobile));
  DefaultPersistenceDataInstaller::InstallBindings(container);
  BindSceneLoader(container);
  container.Bind<CV::Framework::Login::FSM::Dispatcher>().NonLazy();
  BindResourceManager(container);
  InstallHttp(container);
  // Not a binding: this takes effect right here, before the container has started.
  Application::SetTargetFrameRate(TargetFrameRate);
  FrameworkBinding(container);
  BindPurchasing(container);
  BindGame(container);
  BindFeatures(container);
  BindCore(container);
  NetworkInstaller(container);
  BindLogin(container);
  BindOutsideServices(container);
  BindPersonalPromotions(container);
  container.Bind<CV::Framework::Crashlytics::CrashlyticsManager>().NonLazy();
  BindGameAnnouncement(container);
  // Runs while the bindings are still being made, so no service is started yet. AskPermissions can
  // work here because it takes no container and calls only static functions.
  AskPermissions();
  container.Bind<Engine::SceneNameConfig>();
}

// Needs no container, which lets StartProject call it before there is one. A new feature with
// views of its own needs its register function called here, or templates won't know them.
void RegisterViews() {
  RegisterCoreViews();
  RegisterAppViews();
  Scenes::Clubhouse::RegisterClubhouseViews();
  Social::Inbox::PtdInboxInstaller::RegisterViews();
  Scenes::Clubhouse::UI::Town::RegisterTownViews();
  Accounts::RegisterAccountViews();
  CV::Framework::Audio::RegisterAudioViews();
  Engine::RegisterEngineViews();
  Engine::RegisterCurrencyViews();
  Scenes::Generic::LevelUp::RegisterLevelUpViews();
  Scenes::Generic::RateUsPopUp::RegisterRateUsViews();
  Services::NPC::RegisterNpcViews();
  Scenes::Clubhouse::RegisterAmbientViews();
  Services::Friends::RegisterSocialViews();
  Scenes::Game::RegisterRoundViews();
  Scenes::Generic::RegisterSharedUiViews();
  Scenes::Game::RegisterRoundScreenViews();
  Scenes::Results::RegisterResultsViews();
  Services::Friends::RegisterFriendLevelUpViews();
  Scenes::Lobby::RegisterLobbyViews();
  Scenes::Clubhouse::UI::Shop::RegisterShopViews();
  Scenes::Clubhouse::UI::PersonalPromotions::RegisterPromotionViews();
  Scenes::Generic::Missions::RegisterMissionViews();
  // The framework's own daily missions screens, which no scene of the game installs.
  CV::Framework::Missions::Daily::UI::RegisterDefaultDailyMissionViews();
  Services::Helpshift::RegisterHelpDeskViews();
  Scenes::Generic::Settings::RegisterSettingsWindowViews();
  Profile::Screen::RegisterProfileScreenViews();
  Scenes::Onboarding::RegisterOnboardingViews();
  Scenes::FTUE::RegisterFtueStageViews();
  Scenes::FTUE::RegisterTutorialOpeningViews();
  Scenes::FTUE::RegisterRoundScriptViews();
}

Container& StartProject(const Callback<void(Container&)>& overrides) {
  // The views go first, so that templates know them by the time the scenes are composed.
  RegisterViews();
  Composition::ComposeScenes();
  const auto container = Make<Container>();
  // Set before the bindings are made, so that code which reaches for the project's container
  // meanwhile finds this one. The project scene also has to hold on to it, since the reference
  // returned below outlives the local pointer.
  Scene::Project()->SetContainer(container);
  GlobalInstaller::InstallBindings(*container);
  // The place between these two calls matters. After InstallBindings, an override is the later
  // binding of its type and replaces the game's own; before Start, the replaced service has not
  // been initialised yet. The default, empty callback replaces nothing.
  overrides(*container);
  container->Start();
  // StoreLink is passed as a function and not as its result, so the link is put together when the
  // resolver wants it. The lifetime never ends, in keeping with a resolver that is not a service
  // of the container. A service that asks for the link while it is being initialised comes before
  // this line.
  AppUpdateUrlResolver::Init({Lifetime::Forever(), StoreLink});
  return *container;
}

}  // namespace Plumtide
