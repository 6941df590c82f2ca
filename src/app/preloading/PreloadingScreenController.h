/*
 * Drives the preloading window from the moment its view is applied: OnApplyView starts Prepare,
 * and the private steps from there on share one LoadingTaskManager. The protected virtual methods
 * supply what varies: scene names, login template paths, texts, the task manager and the tasks
 * themselves. The asynchronous steps return Task<>, so an override may wait without blocking the
 * frame.
 */
#pragma once

#include "accounts/ui/config/LoginTemplates.h"
#include "app/preloading/PreloadingScreenView.h"
#include "app/preloading/loadingtasks/LoadingTaskManager.h"
#include "framework/core/ISceneNamesConfig.h"
#include "framework/core/windows/WindowController.h"
#include "ui/dialogs/DialogParameters.h"

namespace CV::Framework::SplashScreen::Preloading::Factories {
class ILoadingProgressElementFactory;
}  // namespace CV::Framework::SplashScreen::Preloading::Factories

namespace CV::Framework::SplashScreen::Preloading::UI {

using Domain::LoadingTaskManager;

/// Registers the loading tasks, asks before it downloads a megabyte or more, and runs them. A product derives its own
/// to change the texts, the tasks, and what comes afterwards.
class PreloadingScreenController
    : public WindowSystem::Windows::WindowController<PreloadingScreenView, PreloadingScreenModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Screen; }

 protected:
  // Both scene names are read from the injected config on each call, so neither method may be
  // called before injection, for instance from a derived constructor.
  virtual std::string LoginSceneName() const { return _sceneNamesConfig->Login(); }
  virtual std::string LobbySceneName() const { return _sceneNamesConfig->Game(); }

  virtual std::string CreateCorvanePath() const { return Login::UI::LoginTemplates::CreateCorvane; }
  virtual std::string CreateGuestUserPath() const { return Login::UI::LoginTemplates::CreateGuestUser; }
  virtual std::string ForgotPasswordPath() const { return Login::UI::LoginTemplates::ForgotPassword; }
  virtual std::string LoginCVPath() const { return Login::UI::LoginTemplates::LoginCV; }
  virtual std::string LoginHolderPath() const { return Login::UI::LoginTemplates::LoginHolder; }
  virtual std::string LoginMainPath() const { return Login::UI::LoginTemplates::LoginMain; }

  // These defaults are fixed English and do not pass through localization; a product that needs
  // translated texts overrides them.
  virtual std::string RegisteringTaskText() const { return "Registering tasks"; }
  virtual std::string CalculatingAssetsText() const { return "Calculating assets"; }
  virtual std::string ExecutingTasksText() const { return "Executing tasks"; }

  // An override can return a subclass of LoadingTaskManager, for example to change how long a
  // task's progress is held back.
  virtual std::shared_ptr<LoadingTaskManager> CreateLoadingTaskManager(AssetsManager::IResourceManager& resources);
  /// The size is in megabytes.
  virtual CV::Framework::UI::Dialog::Configuration::DialogParameters GetPreloadingDialogParameters(int size) const;
  virtual Task<> RegisterStandardTasks();
  // Asynchronous because registering an element in the task manager waits for the element's
  // Initialize.
  virtual Task<> RegisterLoadingTask(LoadingTaskManager::Element element);
  virtual void FinishPreloadingScreen();
  virtual void DownloadingAssetsFailed();

  Inject<Factories::ILoadingProgressElementFactory> ProgressElementFactory;

 private:
  // The returned task is not awaited, so this returns while Prepare may still be under way.
  void OnApplyView(PreloadingScreenView&) override { Prepare(); }
  Task<> Prepare();
  void OnConsentAnswered(CV::Framework::UI::DialogButton answer);
  Task<> Execute();
  // The parameters match LoadingTaskManager::Progress: a share from 0 to 1 and the line of text to
  // go with it.
  void SetProgress(float progress, const std::string& text);

  Inject<Container> _container;
  Inject<ISceneNamesConfig> _sceneNamesConfig;
  Inject<SharedModels::Login::ISharedLoginModel> _sharedLoginModel;
  Inject<AssetsManager::IResourceManager> _resourceManager;
  // Not injected, unlike the fields above, so it is null until it is assigned.
  std::shared_ptr<LoadingTaskManager> _loadingTaskManager;
};

}  // namespace CV::Framework::SplashScreen::Preloading::UI
