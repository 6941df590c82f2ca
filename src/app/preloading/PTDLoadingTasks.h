#pragma once

// The game's loading tasks: the framework's, in the player's language, and with a guest account on the first run.

#include "app/preloading/loadingtasks/LoadingProgressElementFactory.h"
#include "app/preloading/loadingtasks/LoadingTaskManager.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::RemoteConfig::Core {
class IRemoteConfigManager;
}
namespace Plumtide::Services::FTUE {
class IFtueService;
}

namespace Plumtide::Scenes::Preloading {

namespace SplashScreen = CV::Framework::SplashScreen;

class PTDLoadingTaskManager final : public SplashScreen::Preloading::Domain::LoadingTaskManager {
 public:
  using LoadingTaskManager::LoadingTaskManager;

 private:
  Seconds ProgressUpdateTime() const override { return 300ms; }
};

namespace Factories {

class PTDDownloadFile final : public SplashScreen::Preloading::Domain::DownloadFile {
 public:
  PTDDownloadFile(std::string id, Loader loader);

 private:
  std::string NotifyNothingToDownload() const override;
  std::string BuildProgressText(const Figures& figures) const override;
};

/// Spares a new player the login screen by making them a guest, unless the remote config says not to.
class PTDLoginManagerInitializeAndRestoreProgress final
    : public SplashScreen::Preloading::Domain::LoginManagerInitializeAndRestoreProgress {
 private:
  Task<bool> OnFinishedWaiting() override;
  std::string GetTitleForState(CV::Framework::SharedModels::Login::LoginState loginState) const override;

  bool WantsGuest() const;
  Task<bool> CreateGuest();

  Inject<Services::FTUE::IFtueService> _ftueService;
  Inject<CV::Framework::RemoteConfig::Core::IRemoteConfigManager> _remoteConfigManager;
};

}  // namespace Factories

class PTDLoadingProgressElementFactory final
    : public SplashScreen::Preloading::Factories::ILoadingProgressElementFactory {
 public:
  DESCRIBE_BASES(PTDLoadingProgressElementFactory, ILoadingProgressElementFactory)

  std::shared_ptr<SplashScreen::Preloading::Domain::LoginManagerInitializeAndRestoreProgress>
  GetLoginManagerInitializeAndRestoreProgressElement() override;

 private:
  /// Always loads to memory.
  std::shared_ptr<SplashScreen::Preloading::Domain::DownloadFile> CreateDownload(
      std::string path, SplashScreen::Preloading::Domain::DownloadFile::Loader loader, bool) override;
};

}  // namespace Plumtide::Scenes::Preloading
