/*
 * Replaces one scene by another without a loader object or any state kept between calls. The
 * opening scene is activated before the closing one is unloaded, so that the old scene stays until
 * the new one is there.
 */
#include "engine/scenes/SceneTransitionUtils.h"

#include <algorithm>

#include "platform/core/EngineLog.h"
#include "platform/scene/Scene.h"

namespace CV::Framework::SplashScreen::SceneTransitionUtils {
namespace {

/// A prepared scene lacks nothing but its activation.
constexpr float PreparedProgress = 0.9f;

void UnloadOldest(const std::string& sceneName) {
  const auto scenes = Scene::All();
  const auto found = std::ranges::find(scenes, sceneName, [](const Ref<Scene>& scene) { return scene->Name(); });
  // Unloads only the first scene of that name; if there is none, nothing happens.
  if (found != scenes.end()) (*found)->Unload();
}

}  // namespace

Task<> MakeTransition(std::string closingSceneName, std::string openingSceneName) {
  co_await LoadAdditiveAndActivate(openingSceneName);
  UnloadOldest(closingSceneName);
}

// The names are taken by value because the coroutine still reads them after the delay.
Task<> MakeTransition(std::string closingSceneName, std::string openingSceneName, Seconds minDelay) {
  const Ref<Scene> opening = Scene::Prepare(openingSceneName);
  co_await Delay(minDelay);
  // The progress logged is the constant 0.9, not a measured value.
  EngineLog::Info(fmt::format("{0} preloading complete: {1}", openingSceneName, PreparedProgress));
  EngineLog::Info("activating preloaded scene " + openingSceneName);
  opening->Activate();
  EngineLog::Info(openingSceneName + " scene activated");
  UnloadOldest(closingSceneName);
}

Task<> LoadAdditiveAndActivate(std::string sceneName) {
  const Ref<Scene> scene = Scene::Prepare(sceneName);
  co_await NextFrame();
  scene->Activate();
}

}  // namespace CV::Framework::SplashScreen::SceneTransitionUtils
