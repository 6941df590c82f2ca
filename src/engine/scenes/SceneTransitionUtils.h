#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/tasks/Task.h"

/// How the framework's own screens replace one scene by the next, in a product without a scene loader.
namespace CV::Framework::SplashScreen::SceneTransitionUtils {

Task<> MakeTransition(std::string closingSceneName, std::string openingSceneName);
/// Loads the opening scene at once, but does not show it before the delay is over.
Task<> MakeTransition(std::string closingSceneName, std::string openingSceneName, Seconds minDelay);
Task<> LoadAdditiveAndActivate(std::string sceneName);

}  // namespace CV::Framework::SplashScreen::SceneTransitionUtils
