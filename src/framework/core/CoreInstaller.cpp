/*
 * Fills a container with the core services and hands the core's scene components to ViewTypes.
 * InstallBindings passes one container through the pause, signal and injection-extension
 * installers and binds the remaining services itself. RegisterCoreViews works apart from it and
 * needs no container.
 */
#include "framework/core/CoreInstaller.h"

#include "framework/core/application/AdvertisingIdProvider.h"
#include "framework/core/application/SessionInfo.h"
#include "framework/core/features/FeatureComponents.h"
#include "framework/core/logging/CommonLogCatcher.h"
#include "framework/core/pause/ApplicationPauseHandler.h"
#include "framework/core/pause/PauseManager.h"
#include "framework/core/signals/SignalManager.h"
#include "framework/core/time/ServerTime.h"
#include "framework/core/ui/InputFieldWithError.h"
#include "framework/core/ui/SafeAreaAutoFitContainer.h"
#include "platform/container/Container.h"
#include "platform/host/Application.h"
#include "platform/outside/AdvertisingIdClient.h"
#include "platform/outside/EngineAnalytics.h"
#include "platform/scene/ViewTypes.h"

using CV::Framework::Core::ApplicationInfo::AdvertisingIdProvider;
using CV::Framework::Core::ApplicationInfo::SessionInfo;
using CV::Framework::Core::InjectionExtension::InjectionExtensionInstaller;
using CV::Framework::Core::Pause::PauseInstaller;
using CV::Framework::Core::UI::InputFieldWithError;

namespace CV::Framework::Core {

void CoreInstaller::InstallBindings(Container& container) {
  PauseInstaller::InstallBindings(container);
  SignalInstaller::InstallBindings(container);
  // NonLazy asks for the session to be made without waiting for a first user, so its id exists
  // early.
  container.Bind<SessionInfo>().NonLazy();
  InjectionExtensionInstaller::InstallBindings(container);
  container.Bind<ServerTime>();

  // The event goes in by reference, so the analytics gets the application's own event and not a
  // copy. PauseChanged must keep returning an lvalue, since std::cref does not accept a temporary.
  container.Bind<LocalEngineAnalytics>(std::cref(Application::PauseChanged())).NonLazy();
  container.Bind<LocalAdvertisingIdClient>();
  container.Bind<AdvertisingIdProvider>();
}

void RegisterCoreViews() {
  ViewTypes::Register<ActivationByFeatureState, CommonLogCatcher, FeatureStateHandler, InputFieldWithError,
                      SafeAreaAutoFitContainer>();
}

}  // namespace CV::Framework::Core
