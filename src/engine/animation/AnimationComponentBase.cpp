/*
 * Drops every subscriber, those for completion included, while the map keeps its ids.
 */
#include "engine/animation/AnimationComponentBase.h"

namespace Plumtide::Engine {

void AnimationComponentBase::ClearActions() {
  for (auto& [id, actions] : _frameActions) actions.Clear();
}

}  // namespace Plumtide::Engine
