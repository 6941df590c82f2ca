#pragma once

#include "platform/assets/Sprite.h"
#include "platform/core/Event.h"
#include "platform/math/Geometry.h"

/// The game's window. Screen positions are pixels from its lower left corner.
namespace Platform::Screen {

/// Before the window opens, and in a program without one, size and dpi are those of the display; zero without any.
///
/// Sizes and positions are in the window's own pixels, which are `DevicePixelRatio()` of the display's.
Vector2 Size();
/// The part that no notch or system bar covers. On a desktop, that is all of it.
Rect SafeArea();
/// Dots per inch, counted in the window's pixels.
float Dpi();
/// How many of the display's pixels make one of the window's: 1 on most desktops, 2 on a doubled one.
float DevicePixelRatio();
/// A length given in the display's pixels, as a length on the screen. The one conversion between the two.
float FromDevicePixels(float devicePixels);
const Event<>& Resized();
/// What the window shows now.
Sprite Capture();

}  // namespace Platform::Screen
