/*
 * Makes the overlay on first demand, under the main canvas and sorted to the foreground, and has
 * it hidden when an exception is logged.
 */
#include "framework/core/windows/FullscreenLoader.h"

#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/widgets/Canvas.h"

namespace CV::Framework::Core::WindowSystem::FullscreenLoader {

Ref<Node> DefaultLoadersFactory::GetFullscreenLoader() {
  constexpr std::string_view FullscreenLoaderPath = "Prefabs/Windows/FullscreenLoader";

  // HideLoader comes through here too, so a hide before the first show also makes the overlay.
  if (!_fullscreenLoader) {
    _fullscreenLoader = CreateObject<Node>(FullscreenLoaderPath, &_windowManagerFactory->GetMainCanvas()->GetNode());
    _fullscreenLoader->OverrideSorting(SortingLayer::Foreground);
  }
  return _fullscreenLoader;
}

void FullscreenLoaderExceptionHandler::Initialize() {
  // Tied to _listening like the listener itself, so that a hide already posted ends with Dispose
  // as well.
  const Action hide(_listening, [this] { _fullscreenLoaderManager->HideLoader(); });
  // The line may be logged on any thread.
  EngineLog::Listen({_listening, [hide](LogSeverity severity, std::string_view) {
                       if (severity == LogSeverity::Exception) FrameLoop::Post(hide);
                     }});
}

}  // namespace CV::Framework::Core::WindowSystem::FullscreenLoader
