#pragma once

#include <compare>

#include "platform/reflection/Describe.h"

namespace Platform {

/// The layers of the screen from back to front: three for the 2D world, one for each window layer, and two on top.
enum class SortingLayer {
  Ground,
  World,
  Sky,
  Default,
  Screen,
  PopUp,
  Dialog,
  Notification,
  Tooltip,
  System,
  Debug,
  Foreground,
  Transition
};
DESCRIBE_ENUM(SortingLayer, Ground, World, Sky, Default, Screen, PopUp, Dialog, Notification, Tooltip, System, Debug,
              Foreground, Transition)

struct Sorting {
  SortingLayer Layer = SortingLayer::Default;
  int Order = 0;

  auto operator<=>(const Sorting&) const = default;
};

}  // namespace Platform
