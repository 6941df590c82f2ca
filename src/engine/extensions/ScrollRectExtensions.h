#pragma once

#include "platform/widgets/ScrollView.h"

namespace Plumtide::Engine::Core::Extensions::ScrollRectExtensions {

/// What to give `ScrollView::SetOffset` so that the child, which may lie at any depth of the content, comes to the
/// top left corner of the viewport. Pending layout work is done first.
Vector2 GetSnapToPositionToBringChildIntoView(const ScrollView& instance, const Node& child);

}  // namespace Plumtide::Engine::Core::Extensions::ScrollRectExtensions
