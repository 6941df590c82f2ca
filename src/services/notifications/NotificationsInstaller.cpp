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

using CV::Framework::Notifications::Proxy::ExternalIdentifiersProxy;
using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Mappers::BindHandlers;
using CV::Framework::Source::Observers::OneSignalExternalIdObserver;

namespace CV::Framework::Notifications {
namespace {

using namespace Nio::Protocol;

using LoadedSyncHandler =
    CopySyncHandler<LoadedSync, Nio::Msg::Bool, S_LOADED, Copy<&Nio::Msg::Bool::value, &LoadedSync::RestoreGame>>;

template <class LocalFactory>
void InstallWithLocalFactory(Container& container) {
  InstallNotifications(container);
  container.Bind<LocalFactory>().NonLazy();
  container.Bind<OneSignalNotificationsFactory>().NonLazy();
  container.Bind<ExternalIdentifiersProxy>().NonLazy();
  container.Bind<OneSignalExternalIdObserver>().NonLazy();
  BindHandlers<LoadedSyncHandler>(container);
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

}  // namespace CV::Framework::Notifications

namespace Plumtide::Scenes::Generic::PushNotifications {

void InstallPTDNotifications(Container& container) {
  using namespace CV::Framework::Notifications;
  const auto data = LoadConfigAsset<NotificationsSettingsData>(NotificationsSettings::AssetAddress);
  container.BindInstance(std::make_shared<NotificationsSettings>(data ? *data : NotificationsSettingsData()));
  container.Bind<LocalNotifications>(std::cref(Application::PauseChanged()));
  container.Bind<LocalPushService>();
  InstallWithLocalFactory<Factories::PTDAndroidNotificationsFactory>(container);
  container.Bind<CardReplenishConfig>();
  container.Bind<PTDNotificationsManager>().NonLazy();
}

}  // namespace Plumtide::Scenes::Generic::PushNotifications
