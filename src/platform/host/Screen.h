#pragma once

#include "platform/assets/Sprite.h"
#include "platform/core/Event.h"
#include "platform/math/Geometry.h"

/// The game's window. Screen positions are pixels from its lower left corner.
namespace Platform::Screen {

/// Before the window opens, and in a program without one, size and dpi are those of the display; zero without any.
Vector2 Size();
/// The part that no notch or system bar covers. On a desktop, that is all of it.
Rect SafeArea();
float Dpi();
const Event<>& Resized();
/// What the window shows now.
Sprite Capture();

}  // namespace Platform::Screen
