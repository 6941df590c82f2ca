#pragma once

#include "platform/core/TypeId.h"

namespace Platform {
class Container;
}

/// What a scene holds of the other features. A feature's scene installer binds its own feature and then asks for the
/// rest here; the composition above the features says, once at start, which other features each scene holds, so that
/// no feature needs to know another's installers. A scene that is opened with data of its own, as a friend's clubhouse,
/// is keyed by the request that brings the data: its opener binds the request, then composes.
namespace Plumtide::Engine::SceneComposition {

using Step = void (*)(Platform::Container&);

/// Adds a step to the scenes that this installer sets up. Adding the same step again changes nothing.
void Add(Platform::TypeId installer, Step step);
template <class Installer>
void Add(Step step) {
  Add(Platform::TypeId::Of<Installer>(), step);
}

/// Runs the steps added for this installer, in the order they were added.
void Compose(Platform::TypeId installer, Platform::Container& container);
template <class Installer>
void Compose(Platform::Container& container) {
  Compose(Platform::TypeId::Of<Installer>(), container);
}

}  // namespace Plumtide::Engine::SceneComposition
