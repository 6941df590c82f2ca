#include "engine/EngineViews.h"

#include "engine/core/Loader.h"
#include "engine/extensions/MeshSortingUtility.h"
#include "engine/scenes/SceneTransitionController.h"
#include "engine/windows/TweenTransitionHandler.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "platform/scene/ViewTypes.h"

namespace Plumtide::Engine {

void RegisterEngineViews() {
  RegisterWindowSystemViews();
  ViewTypes::Register<Loader, MeshSortingUtility, SceneTransitionController, TweenTransitionHandler>();
}

}  // namespace Plumtide::Engine
