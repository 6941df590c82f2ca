#include "services/notifications/NotificationsInstaller.h"

#include "net/codec/Protocol.h"
#include "net/codec/ValueMsg.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "net/handlers/MessageHandler.h"
#include "platform/host/Application.h"
#include "platform/json/ConfigAsset.h"
#include "platform/outside/LocalNotifications.h"
#include "platform/outside/PushService.h"
#include "services/notifications/ExternalIdentifiers.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/RetentionNotifications.h"

using CV::Framework::Notifications::Factories::AndroidNotificationsFactory;
using CV::Framework::Notifications::Factories::OneSignalNotificationsFactory;
using CV::Framework::Notifications::Managers::NotificationManager;
using CV::Framework::Notifications::PlatformClient::Messages::Sync::LoadedSync;
using CV::Framework::Notifications::Providers::AndroidPermissionsRequestProvider;
using CV::Framework::Notifications::Proxy::ExternalIdentifiersProxy;
using CV::Framework::Notifications::Queue::NotificationQueue;
using CV::Framework::Notifications::Settings::NotificationsSettings;
using CV::Framework::Notifications::Settings::NotificationsSettingsData;
using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;
using CV::Framework::Source::Observers::OneSignalExternalIdObserver;
using Plumtide::Scenes::Generic::PushNotifications::PTDNotificationsManager;
using Plumtide::Scenes::Generic::PushNotifications::Domain::CardReplenishConfig;
using Plumtide::Scenes::Generic::PushNotifications::Factories::PTDAndroidNotificationsFactory;

namespace CV::Framework::Notifications::PlatformClient::Handlers::Sync {

using LoadedSyncHandler = CopySyncHandler<LoadedSync, Nio::Msg::Bool, Nio::Protocol::S_LOADED,
                                          Copy<&Nio::Msg::Bool::value, &LoadedSync::RestoreGame>>;

}  // namespace CV::Framework::Notifications::PlatformClient::Handlers::Sync

namespace CV::Framework::Notifications::Installers {
namespace {

template <class LocalFactory>
void InstallWithLocalFactory(Container& container) {
  InstallNotifications(container);
  container.Bind<LocalFactory>().NonLazy();
  container.Bind<OneSignalNotificationsFactory>().NonLazy();
  container.Bind<ExternalIdentifiersProxy>().NonLazy();
  container.Bind<OneSignalExternalIdObserver>().NonLazy();
  HandlerInstaller::InstallBindings<PlatformClient::Handlers::Sync::LoadedSyncHandler>(container);
}

}  // namespace

void InstallNotifications(Container& container) {
  container.Bind<NotificationQueue>().NonLazy();
  container.Bind<NotificationManager>().NonLazy();
  container.Bind<AndroidPermissionsRequestProvider>().NonLazy();
}

void InstallDefaultNotifications(Container& container) {
  InstallWithLocalFactory<AndroidNotificationsFactory>(container);
}

void InstallPTDNotifications(Container& container) {
  const auto data = LoadConfigAsset<NotificationsSettingsData>(NotificationsSettings::AssetAddress);
  container.BindInstance(std::make_shared<NotificationsSettings>(data ? *data : NotificationsSettingsData()));
  container.Bind<LocalNotifications>(std::cref(Application::PauseChanged()));
  container.Bind<LocalPushService>();
  InstallWithLocalFactory<PTDAndroidNotificationsFactory>(container);
  container.Bind<CardReplenishConfig>();
  container.Bind<PTDNotificationsManager>().NonLazy();
}

}  // namespace CV::Framework::Notifications::Installers
