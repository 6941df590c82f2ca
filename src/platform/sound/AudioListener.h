#pragma once

#include "platform/math/Geometry.h"

/// The point of the world from which placed sounds are heard. The enabled `Listener` puts it where it hears.
namespace Platform::AudioListener {

Vector2 Position();
void SetPosition(Vector2 position);

}  // namespace Platform::AudioListener
