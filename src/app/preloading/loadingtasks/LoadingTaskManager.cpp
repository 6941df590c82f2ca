/*
 * Keeps the registered elements in order, runs them one by one and passes their progress to a
 * callback. Run stops at the first failure, and RunTask polls each element once a frame while its
 * work proceeds. GetDownloadingSize sums up only the elements that download content.
 */
#include "app/preloading/loadingtasks/LoadingTaskManager.h"

#include "framework/assets/IResourceManager.h"

namespace CV::Framework::SplashScreen::Preloading::Domain {

using enum SplashScreenLogType;

Task<> LoadingTaskManager::RegisterTask(Element element) {
  // Added before Initialize is awaited, so the running order is the order of registration however
  // long that takes.
  _elements.push_back(element);
  if (!co_await element->Initialize()) {
    CVLog::LogError(SplashScreenLoading, "Failed to initialize loading task: {0}", element->ToString());
  }
}

Task<LoadingTaskManager::Element> LoadingTaskManager::Run(Progress progress) {
  for (std::size_t index = 0; index < _elements.size(); ++index) {
    const Element element = _elements[index];
    if (co_await RunTask(element, progress)) continue;
    CVLog::LogError(SplashScreenLoading, "Failed to complete loading task with index {0}: {1}", index,
                    element->ToString());
    co_return element;
  }
  // Also the result when no task was registered.
  co_return nullptr;
}

Task<bool> LoadingTaskManager::RunTask(Element element, Progress progress) {
  // The work is started but not awaited, which leaves the loop below free to poll the element
  // between frames.
  const Task<bool> work = element->DoWork();
  const UtcTime start = Time::UtcNow();
  progress(element->Progress(), element->ProgressTitle());
  while (!work.IsCompleted()) {
    // With the default 100 ms, a task that takes 60 ms reports only its opening value and then 1.
    if (Time::UtcNow() - start > ProgressUpdateTime()) progress(element->Progress(), element->ProgressTitle());
    co_await NextFrame();
  }
  if (!work.Result()) co_return false;
  progress(1, element->ProgressTitle());
  co_return true;
}

Task<std::int64_t> LoadingTaskManager::GetDownloadingSize() {
  std::vector<std::string> ids;
  for (const Element& element : _elements) {
    if (const auto* download = dynamic_cast<const DownloadFileBase*>(element.get())) ids.push_back(download->Id());
  }
  // One query covers all keys.
  const std::int64_t bytes = co_await _resourceManager->GetSize(std::move(ids));
  // The cast drops the fraction: 1572864 bytes are 1.5 MB and give 1, and anything below a full
  // megabyte gives 0.
  co_return static_cast<std::int64_t>(DownloadFileBase::Megabytes(static_cast<float>(bytes)));
}

}  // namespace CV::Framework::SplashScreen::Preloading::Domain
