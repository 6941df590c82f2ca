/*
 * Looks the containers up afresh on each call and keeps nothing, so the answer follows whichever
 * scene is active at that moment.
 */
#include "engine/core/DynamicInjection.h"

#include "framework/core/logging/PTDLogType.h"
#include "platform/host/Stage.h"
#include "platform/scene/Scene.h"

namespace Plumtide::Engine::Core::DynamicInjection {

Container* GetProjectContainer() { return Stage::Exists() ? Scene::Project()->GetContainer() : nullptr; }

Container* GetSceneContainer() {
  // While the project scene itself is active the answer is null, not the project's container.
  if (!Stage::Exists() || Scene::Active() == Scene::Project()) return nullptr;
  return Scene::Active()->GetContainer();
}

void Inject(Object& object) {
  if (Container* container = GetSceneContainer()) return container->InjectInto(object);
  CVLog::LogError(PTDLogType::Generic, "Can not resolve scene container");
}

}  // namespace Plumtide::Engine::Core::DynamicInjection
