#pragma once

#include "platform/math/Geometry.h"

/// The point of the world from which placed sounds are heard. It goes with the world's camera.
namespace Platform::AudioListener {

Vector2 Position();
void SetPosition(Vector2 position);

}  // namespace Platform::AudioListener
