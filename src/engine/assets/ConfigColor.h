#pragma once

#include "platform/json/Json.h"
#include "platform/math/Geometry.h"

namespace Plumtide::Engine {

/// A colour in a config asset, where it is written "#RRGGBB" or "#RRGGBBAA".
struct ConfigColor : Color {
  void FromJson(const Json& json);
};

}  // namespace Plumtide::Engine
