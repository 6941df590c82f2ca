/*
 * Declares one function for each common motion, all taking their target by reference and returning
 * the Tween that drives it, so a caller can go on to configure or pause it.
 */
#pragma once

#include "platform/tweens/Tween.h"

namespace Platform {

// Declarations are enough for reference parameters, so those who include this do not pull in the
// widgets.
class Image;
class Label;
class Node;

/// The usual tweens of nodes and widgets. Each belongs to what it moves, and ends with it.
namespace Tweens {

Tween Move(Node& node, Vector2 world, Seconds duration);
Tween LocalMove(Node& node, Vector2 position, Seconds duration);
Tween AnchorPos(Node& node, Vector2 position, Seconds duration);
Tween LocalPath(Node& node, std::vector<Vector2> points, Seconds duration, bool smooth = false);
Tween SizeDelta(Node& node, Vector2 delta, Seconds duration);
Tween Scale(Node& node, Vector2 scale, Seconds duration);
Tween Rotate(Node& node, float degrees, Seconds duration);
Tween Fade(Node& node, float alpha, Seconds duration);
Tween Tint(Node& node, Color tint, Seconds duration);
// The defaults stand only here; the definitions take whatever count and elasticity arrive.
Tween PunchScale(Node& node, Vector2 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Node& node, float strength, Seconds duration, int vibrato = 10);
Tween Fill(Image& image, float amount, Seconds duration);
Tween Recolor(Image& image, Color color, Seconds duration);
Tween Recolor(Label& label, Color color, Seconds duration);

}  // namespace Tweens
}  // namespace Platform
