/*
 * Builds the game's preloading screen from the framework's parts, with localised text, its own
 * task list and its own ending. The installer binds the factories, the mapper and the bootstrap;
 * the mapper links the controller to the factory method that creates its view, and the bootstrap
 * is typed on the same controller. The controller overrides hooks that the base class calls while
 * it prepares and runs the loading tasks. Success and retry both leave as signals, so no scene is
 * chosen here.
 */
#include "app/preloading/PTDPreloadingScreen.h"

#include "app/preloading/PTDLoadingTasks.h"
#include "app/preloading/PreloadingScreenController.h"
#include "app/preloading/PreloadingScreenFinished.h"
#include "engine/audiosignals/AudioSignals.h"
#include "engine/audiosignals/IMusicManager.h"
#include "engine/connection/ProjectSignals.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"
#include "platform/network/Reachability.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/IAnalyticsSignalSender.h"
#include "ui/dialogs/DialogController.h"

using Plumtide::Scenes::Preloading::Signals::PreloadingScreenFinished;

namespace Plumtide::Scenes::Preloading {
namespace {

using SplashScreen::Preloading::Domain::DownloadFile;

constexpr std::string_view CopyrightLocalizationKey = "lbl_copyright";
constexpr auto DefaultContent = "default";

class PTDPreloadingScreenController final : public SplashScreen::Preloading::UI::PreloadingScreenController {
  std::string RegisteringTaskText() const override { return Localize("loadingscreen_registering_tasks"); }
  std::string CalculatingAssetsText() const override { return Localize("loadingscreen_calculating_assets"); }
  std::string ExecutingTasksText() const override { return Localize("loadingscreen_executing_tasks"); }

  std::shared_ptr<SplashScreen::Preloading::Domain::LoadingTaskManager> CreateLoadingTaskManager(
      IResourceManager& resources) override {
    // Differs from the framework's manager in its progress update time of 300 ms.
    return Make<PTDLoadingTaskManager>(&resources);
  }

  DialogParameters GetPreloadingDialogParameters(int size) const override {
    // Everything but a local network, including no connection at all, gets the second text.
    const bool isOnLan = InternetReachability() == NetworkReachability::ReachableViaLocalAreaNetwork;
    const auto messageKey = isOnLan ? "loadingscreen_downloadpromt_desc_01" : "loadingscreen_downloadpromt_desc_02";
    // A size of 35 fills the message's placeholder 0 with 35. Closing by a click outside is
    // switched off, so the player has to answer, and the base class starts or quits on that
    // answer.
    return DialogParameters()
        .WithTitleKey("loadingscreen_downloadpromt_header")
        .WithMessage(Localize(messageKey, {{"0", size}}))
        .WithLocalizedButton("btn_confirm")
        .WithCloseOnClickOutside(false);
  }

  // Replaces the base list instead of adding to it, so the login screens named there are not
  // registered. Each step is awaited, which keeps the content ahead of the login in the order of
  // registration.
  Task<> RegisterStandardTasks() override {
    co_await RegisterLoadingTask(
        Make<DownloadFile>(DefaultContent, &DownloadFile::As<Template>, /*loadToMemory=*/true));
    co_await RegisterLoadingTask(ProgressElementFactory->GetLoginManagerInitializeAndRestoreProgressElement());
  }

  void FinishPreloadingScreen() override { _signalSender->SendEmpty<PreloadingScreenFinished>(); }

  void DownloadingAssetsFailed() override {
    const auto dialog = DialogParameters()
                            .WithTitleKey("error_assetdownloadfailed_title")
                            .WithMessageKey("error_assetdownloadfailed_desc")
                            .WithLocalizedButton("btn_retry");
    // The callback does not look at the answer, so whichever result arrives asks for a reconnect.
    WindowManager->Open<DialogController>(dialog)->SetResultCallback(
        {this, [this] { _signalSender->SendEmpty<Project::Signals::ReconnectSignal>(); }});
  }

  Inject<ISignalSender> _signalSender;
};

/// The game's screen comes from the framework's template.
class PTDPreloadingScreenFactory final : public SplashScreen::Preloading::Factories::PreloadingScreenFactory {
 public:
  DESCRIBE_BASES(PTDPreloadingScreenFactory, PreloadingScreenFactory)
};

class PTDPreloadingScreenMapper final : public SplashScreen::Preloading::PreloadingScreenMapper {
  void Register() override {
    // Passes the factory and a pointer to its method rather than a finished view.
    WindowRegistration->Register<PTDPreloadingScreenController>(
        Factory.Get(), &SplashScreen::Preloading::Factories::IPreloadingScreenFactory::CreatePreloadingScreenView);
  }
};

class PTDPreloadingScreenBootstrap final
    : public SplashScreen::Preloading::PreloadingScreenBootstrap<PTDPreloadingScreenController> {
  std::string GetCopyrightText() const override { return Localize(CopyrightLocalizationKey); }

  void OnInitialize() override {
    _analyticsManager->Send<Services::Analytics::Signals::AppLoading::AppLoadingPreloadingScreenSignal>();
    _musicManager->PlayMusic<Engine::Audio::Signals::GameStarted>();
  }

  Inject<IAnalyticsSignalSender> _analyticsManager;
  Inject<Engine::Audio::IMusicManager> _musicManager;
};

}  // namespace

void PTDPreloadingScreenInstaller::InstallFactories(Container& container) {
  container.Bind<PTDLoadingProgressElementFactory>();
  container.Bind<PTDPreloadingScreenFactory>();
  container.Bind<PTDPreloadingScreenMapper>();
}

void PTDPreloadingScreenInstaller::BindBootstrap(Container& container) {
  // The class is local to this source file, so the container is the route by which other code
  // obtains it.
  container.Bind<PTDPreloadingScreenBootstrap>();
}

}  // namespace Plumtide::Scenes::Preloading
