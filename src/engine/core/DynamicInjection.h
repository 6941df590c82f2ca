#pragma once

#include <memory>

#include "platform/container/Container.h"

/// Services for code that no container has built, and scene services for those of the project.
namespace Plumtide::Engine::Core::DynamicInjection {

/// The container that lasts as long as the process, and is the parent of every scene's.
Container* GetProjectContainer();
/// The active scene's container. Null before the first scene, and while none is active.
Container* GetSceneContainer();

/// Logs an error, and leaves the object as it is, if there is no scene container.
void Inject(Object& object);

/// Null if there is no scene container, or nothing is bound as a T.
template <class T>
std::shared_ptr<T> TryResolve() {
  Container* container = GetSceneContainer();
  return container != nullptr ? container->TryResolve<T>() : nullptr;
}

}  // namespace Plumtide::Engine::Core::DynamicInjection
