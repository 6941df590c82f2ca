#include "engine/extensions/TweenExtensions.h"

namespace Plumtide::Engine::Core::Extensions::TweenExtensions {
namespace {

/// `axes` is 1 for each coordinate that follows.
Tween Chase(Node& node, Ref<Node> target, Seconds duration, Vector2 axes) {
  const auto step = [&node, target, axes, reached = 0.0f](float progress) mutable {
    if (!target) return;
    const Vector2 position = node.LocalPosition();
    const Vector2 gap = node.Parent()->ScreenToLocal(target->ScreenPosition()) - position;
    // Covers as much of the present gap as the ease covers of what it has left.
    const float left = 1 - reached;
    const float share = std::abs(left) < 1e-6f ? 1 : (progress - reached) / left;
    node.SetLocalPosition(position + gap * axes * share);
    reached = progress;
  };
  return Tween(&node, duration, {&node, step});
}

}  // namespace

Tween DOLocalMove(Node& node, Node& target, Seconds duration) { return Chase(node, &target, duration, {1, 1}); }
Tween DOLocalMoveX(Node& node, Node& target, Seconds duration) { return Chase(node, &target, duration, {1, 0}); }
Tween DOLocalMoveY(Node& node, Node& target, Seconds duration) { return Chase(node, &target, duration, {0, 1}); }

}  // namespace Plumtide::Engine::Core::Extensions::TweenExtensions
