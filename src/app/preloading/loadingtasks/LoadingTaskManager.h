#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/preloading/loadingtasks/ILoadingProgressElement.h"

namespace CV::Framework::AssetsManager {
class IResourceManager;
}

namespace CV::Framework::SplashScreen::Preloading::Domain {

/// Runs loading tasks one after another, and reports each one's own progress.
class LoadingTaskManager : public Object {
 public:
  using Element = std::shared_ptr<ILoadingProgressElement>;
  using Progress = Callback<void(float progress, const std::string& text)>;

  explicit LoadingTaskManager(Ref<AssetsManager::IResourceManager> resourceManager)
      : _resourceManager(std::move(resourceManager)) {}

  /// A task that cannot be initialised is logged, and is run all the same.
  Task<> RegisterTask(Element element);
  /// Gives the task that has failed, after which none is run, or null if all have succeeded.
  Task<Element> Run(Progress progress);
  /// In whole megabytes, rounded down.
  Task<std::int64_t> GetDownloadingSize();

 protected:
  /// For how long a task's progress is held back, so that the bar does not flicker for a quick one.
  virtual Seconds ProgressUpdateTime() const { return 100ms; }

 private:
  Task<bool> RunTask(Element element, Progress progress);

  Ref<AssetsManager::IResourceManager> _resourceManager;
  std::vector<Element> _elements;
};

}  // namespace CV::Framework::SplashScreen::Preloading::Domain
