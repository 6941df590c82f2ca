/*
 * Each function pairs a getter and a setter of a node or widget with an end value and hands them
 * to Tween, which reads and writes the target through them. Plain moves to an end value go through
 * Of, while paths, punches and shakes call their own Tween factories. Nothing is stored here: the
 * returned Tween is the caller's handle on the motion.
 */
#include "platform/animation/Tweens.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Platform::Tweens {
namespace {

// Target and T are deduced from several arguments that must agree exactly. Both accessors must
// therefore be declared in Target itself, not inherited, and the end must already have the type
// that they use: an int end for a float property does not compile.
template <class Target, class T>
Tween Of(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, Seconds duration) {
  return Tween::To<T>({&target, get}, {&target, set}, end, duration);
}

}  // namespace

Tween Move(Node& node, Vector2 world, Seconds duration) {
  return Of(node, &Node::Position, &Node::SetPosition, world, duration);
}

Tween LocalMove(Node& node, Vector2 position, Seconds duration) {
  return Of(node, &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween AnchorPos(Node& node, Vector2 position, Seconds duration) {
  return Of(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, duration);
}

// The points are taken by value and moved on, so a caller that gives up its vector pays for no
// copy.
Tween LocalPath(Node& node, std::vector<Vector2> points, Seconds duration, bool smooth) {
  return Tween::Path({&node, &Node::LocalPosition}, {&node, &Node::SetLocalPosition}, std::move(points), duration,
                     smooth);
}

Tween SizeDelta(Node& node, Vector2 delta, Seconds duration) {
  return Of(node, &Node::SizeDelta, &Node::SetSizeDelta, delta, duration);
}

Tween Scale(Node& node, Vector2 scale, Seconds duration) {
  return Of(node, &Node::Scale, &Node::SetScale, scale, duration);
}

Tween Rotate(Node& node, float degrees, Seconds duration) {
  return Of(node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween Fade(Node& node, float alpha, Seconds duration) {
  return Of(node, &Node::Alpha, &Node::SetAlpha, alpha, duration);
}

Tween Tint(Node& node, Color tint, Seconds duration) { return Of(node, &Node::Tint, &Node::SetTint, tint, duration); }

// There is no end value to deduce a type from, so this bypasses Of. The punch is handed on beside
// the getter for the scale, not as a scale to arrive at.
Tween PunchScale(Node& node, Vector2 punch, Seconds duration, int vibrato, float elasticity) {
  return Tween::Punch({&node, &Node::Scale}, {&node, &Node::SetScale}, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Node& node, float strength, Seconds duration, int vibrato) {
  return Tween::Shake({&node, &Node::LocalPosition}, {&node, &Node::SetLocalPosition}, strength, duration, vibrato);
}

Tween Fill(Image& image, float amount, Seconds duration) {
  return Of(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween Recolor(Image& image, Color color, Seconds duration) {
  return Of(image, &Image::GetColor, &Image::SetColor, color, duration);
}

// The widget's type picks the overload, and each names the accessors of its own class, as Of
// requires.
Tween Recolor(Label& label, Color color, Seconds duration) {
  return Of(label, &Label::GetColor, &Label::SetColor, color, duration);
}

}  // namespace Platform::Tweens
