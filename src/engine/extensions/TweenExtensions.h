#pragma once

#include "platform/scene/Node.h"
#include "platform/tweens/Tween.h"

/// Tweens that lead a node to another, and end exactly on it even if that moves meanwhile.
namespace Plumtide::Engine::Core::Extensions::TweenExtensions {

Tween DOLocalMove(Node& node, Node& target, Seconds duration);
Tween DOLocalMoveX(Node& node, Node& target, Seconds duration);
Tween DOLocalMoveY(Node& node, Node& target, Seconds duration);

}  // namespace Plumtide::Engine::Core::Extensions::TweenExtensions
