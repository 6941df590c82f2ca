/*
 * Binds the notification services into the container, in two variants that differ only in the
 * factory for local notifications. Both go through one template, which adds the device and push
 * services, the shared core, the two factories and the classes for external identifiers. The
 * manager collects the bound factories and asks each for its adapter when it initializes. The
 * network handler has a function of its own, which the installers do not call.
 */
#include "services/notifications/NotificationsInstaller.h"

#include "net/codec/Protocol.h"
#include "net/codec/ValueMsg.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "net/handlers/MessageHandler.h"
#include "platform/host/Application.h"
#include "platform/outside/LocalNotifications.h"
#include "platform/outside/PushService.h"
#include "services/notifications/ExternalIdentifiers.h"
#include "services/notifications/NotificationManager.h"

using CV::Framework::Notifications::Factories::AndroidNotificationsFactory;
using CV::Framework::Notifications::Factories::OneSignalNotificationsFactory;
using CV::Framework::Notifications::Managers::NotificationManager;
using CV::Framework::Notifications::PlatformClient::Messages::Sync::LoadedSync;
using CV::Framework::Notifications::Providers::AndroidPermissionsRequestProvider;
using CV::Framework::Notifications::Proxy::ExternalIdentifiersProxy;
using CV::Framework::Notifications::Queue::NotificationQueue;
using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Mappers::BindHandlers;
using CV::Framework::Source::Observers::OneSignalExternalIdObserver;
using Plumtide::Scenes::Generic::PushNotifications::Factories::PTDAndroidNotificationsFactory;

namespace CV::Framework::Notifications::PlatformClient::Handlers::Sync {

using LoadedSyncHandler = CopySyncHandler<LoadedSync, Nio::Msg::Bool, Nio::Protocol::S_LOADED,
                                          Copy<&Nio::Msg::Bool::value, &LoadedSync::RestoreGame>>;

}  // namespace CV::Framework::Notifications::PlatformClient::Handlers::Sync

namespace CV::Framework::Notifications::Installers {
namespace {

// LocalFactory must be the only factory in the container whose adapter has the type Local, because
// NotificationManager::Initialize throws on two adapters of one type. For the same reason a
// container takes only one of the two installers below: both would also bind the push factory.
template <class LocalFactory>
void InstallWithLocalFactory(Container& container) {
  // The pause event is passed by reference, so the binding gets the application's own event and
  // not a copy.
  container.Bind<LocalNotifications>(std::cref(Application::PauseChanged()));
  container.Bind<LocalPushService>();
  NotificationsInstaller::InstallBindings(container);
  container.Bind<LocalFactory>().NonLazy();
  container.Bind<OneSignalNotificationsFactory>().NonLazy();
  container.Bind<ExternalIdentifiersProxy>().NonLazy();
  container.Bind<OneSignalExternalIdObserver>().NonLazy();
}

}  // namespace

// Binds no factory, so on its own it brings the manager no adapter to send with; the template
// above adds them.
void NotificationsInstaller::InstallBindings(Container& container) {
  container.Bind<NotificationQueue>().NonLazy();
  container.Bind<NotificationManager>().NonLazy();
  container.Bind<AndroidPermissionsRequestProvider>().NonLazy();
}

void DefaultNotificationsInstaller::InstallBindings(Container& container) {
  InstallWithLocalFactory<AndroidNotificationsFactory>(container);
}

void PTDNotificationsInstaller::InstallBindings(Container& container) {
  InstallWithLocalFactory<PTDAndroidNotificationsFactory>(container);
}

// The handler copies the value of a Bool message under S_LOADED into LoadedSync::RestoreGame.
void BindNotificationsHandlers(Container& container) {
  BindHandlers<PlatformClient::Handlers::Sync::LoadedSyncHandler>(container);
}

}  // namespace CV::Framework::Notifications::Installers
