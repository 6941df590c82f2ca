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
using CV::Framework::Core::UI::InputFieldWithError;

namespace CV::Framework::Core {

void InstallCore(Container& container) {
  container.Bind<Pause::PauseManager>().NonLazy();
  InstallSignals(container);
  container.Bind<SessionInfo>().NonLazy();
  container.Bind<InjectionExtension::ApplicationPauseHandlerManager>().NonLazy();
  container.Bind<ServerTime>();

  container.Bind<LocalEngineAnalytics>(std::cref(Application::PauseChanged())).NonLazy();
  container.Bind<LocalAdvertisingIdClient>();
  container.Bind<AdvertisingIdProvider>();
}

void RegisterCoreViews() {
  ViewTypes::Register<ActivationByFeatureState, CommonLogCatcher, FeatureStateHandler, InputFieldWithError,
                      SafeAreaAutoFitContainer>();
}

}  // namespace CV::Framework::Core
