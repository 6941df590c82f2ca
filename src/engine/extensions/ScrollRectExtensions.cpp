/*
 * Measures how far a child's top left corner lies from that of the scrolled content.
 */
#include "engine/extensions/ScrollRectExtensions.h"

namespace Plumtide::Engine::Core::Extensions::ScrollRectExtensions {
namespace {

// Relative to the pivot, with Y upwards: a 200 by 100 node with a central pivot gives (-100, 50).
Vector2 TopLeftOf(const Node& node) { return node.Size() * (Vector2{0, 1} - node.Pivot()); }

}  // namespace

Vector2 GetSnapToPositionToBringChildIntoView(const ScrollView& instance, const Node& child) {
  Node::ForceLayout();
  const Node& content = *instance.Content();
  const Vector2 corner = content.ScreenToLocal(child.LocalToScreen(TopLeftOf(child))) - TopLeftOf(content);
  // A child 300 below the content's top has a corner Y of -300, which becomes an offset of 300.
  return {corner.X, -corner.Y};
}

}  // namespace Plumtide::Engine::Core::Extensions::ScrollRectExtensions
