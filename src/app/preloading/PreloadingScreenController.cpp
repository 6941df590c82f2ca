/*
 * Drives the preloading screen from task registration to the next scene. Prepare creates the task
 * manager, registers the tasks and measures the download; Execute runs them and ends in
 * FinishPreloadingScreen or, for a failed download, DownloadingAssetsFailed. Texts, the task list
 * and both endings can be overridden, and the versions here are plain defaults.
 */
#include "app/preloading/PreloadingScreenController.h"

#include "app/preloading/loadingtasks/LoadingProgressElementFactory.h"
#include "engine/scenes/SceneTransitionUtils.h"
#include "platform/container/Container.h"
#include "platform/host/Application.h"
#include "ui/dialogs/DialogController.h"

using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SplashScreen::Preloading::Domain::DownloadFileBase;

namespace CV::Framework::SplashScreen::Preloading::UI {
namespace {

constexpr float ProgressWhilePreparing = 0.5f;

}  // namespace

Task<> PreloadingScreenController::Prepare() {
  SetProgress(ProgressWhilePreparing, RegisteringTaskText());
  // Gives the text a frame to appear before the work begins.
  co_await NextFrame();
  // Must exist before a task is registered, as RegisterLoadingTask passes the element to it.
  _loadingTaskManager = CreateLoadingTaskManager(*_resourceManager);
  co_await RegisterStandardTasks();

  SetProgress(ProgressWhilePreparing, CalculatingAssetsText());
  co_await NextFrame();
  const std::int64_t size = co_await _loadingTaskManager->GetDownloadingSize();
  // Nothing to fetch means nothing to ask. Otherwise this coroutine ends with the dialog open, and
  // OnConsentAnswered carries on from there.
  if (size == 0) co_return co_await Execute();

  WindowManager->Open<CV::Framework::UI::DialogController>(GetPreloadingDialogParameters(static_cast<int>(size)))
      ->SetResultCallback({this, &PreloadingScreenController::OnConsentAnswered});
}

void PreloadingScreenController::OnConsentAnswered(CV::Framework::UI::DialogButton answer) {
  // An answer other than the first button closes the application.
  if (answer == CV::Framework::UI::DialogButton::First) {
    Execute();
  } else {
    Application::Quit();
  }
}

Task<> PreloadingScreenController::Execute() {
  SetProgress(0, ExecutingTasksText());
  // A null result means that no task failed; otherwise it is the one that did.
  const auto failed = co_await _loadingTaskManager->Run({this, &PreloadingScreenController::SetProgress});
  if (!failed) {
    FinishPreloadingScreen();
  } else if (std::dynamic_pointer_cast<DownloadFileBase>(failed)) {
    // A failure of another kind, such as the login, gets no dialog here; the game's login task
    // sends its own signal when a guest is refused.
    DownloadingAssetsFailed();
  }
}

void PreloadingScreenController::SetProgress(float progress, const std::string& text) {
  Model->Progress = progress;
  Model->ProgressText = text;
}

std::shared_ptr<LoadingTaskManager> PreloadingScreenController::CreateLoadingTaskManager(IResourceManager& resources) {
  return Make<LoadingTaskManager>(&resources);
}

CV::Framework::UI::Dialog::Configuration::DialogParameters PreloadingScreenController::GetPreloadingDialogParameters(
    int size) const {
  return CV::Framework::UI::Dialog::Configuration::DialogParameters()
      .WithTitle("Download Required")
      .WithMessage(
          fmt::format("The game requires you to download {}MB of additional assets. Do you wish to continue?", size))
      .WithButton("Confirm");
}

Task<> PreloadingScreenController::RegisterStandardTasks() {
  const std::vector<std::string> paths{CreateCorvanePath(), CreateGuestUserPath(), ForgotPasswordPath(),
                                       LoginCVPath(),       LoginHolderPath(),     LoginMainPath()};
  for (const std::string& path : paths) {
    co_await RegisterLoadingTask(ProgressElementFactory->GetDownloadFileElement<Template>(path, /*loadToMemory=*/true));
  }
  co_await RegisterLoadingTask(ProgressElementFactory->GetLoginManagerInitializeAndRestoreProgressElement());
}

Task<> PreloadingScreenController::RegisterLoadingTask(LoadingTaskManager::Element element) {
  // Injection has to come first, because the next statement moves the element away.
  _container->InjectInto(*element);
  return _loadingTaskManager->RegisterTask(std::move(element));
}

void PreloadingScreenController::FinishPreloadingScreen() {
  // Signed in means this exact state: a player still at WaitForSignInWeb, for example, goes to the
  // login scene.
  const bool isSignedIn = *_sharedLoginModel->State() == LoginState::SignedInGameServerIdle;
  SceneTransitionUtils::MakeTransition(_sceneNamesConfig->Preloading(),
                                       isSignedIn ? LobbySceneName() : LoginSceneName());
}

void PreloadingScreenController::DownloadingAssetsFailed() {
  const auto dialog =
      CV::Framework::UI::Dialog::Configuration::DialogParameters()
          .WithTitle("Error")
          .WithMessage("Failed to download assets. Please check your internet connection and try again.")
          .WithButton("Retry");
  const auto startOver = [this] {
    // Goes back to the splash scene, so a retry starts the loading over instead of repeating just
    // the failed download.
    SceneTransitionUtils::MakeTransition(_sceneNamesConfig->Preloading(), _sceneNamesConfig->Splash());
  };
  WindowManager->Open<CV::Framework::UI::DialogController>(dialog)->SetResultCallback({this, startOver});
}

}  // namespace CV::Framework::SplashScreen::Preloading::UI
