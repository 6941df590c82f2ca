#pragma once

#include "platform/reflection/Describe.h"

namespace Plumtide::Engine {

/// A set of sorting layers, in which bit n stands for the layer with the number n.
struct SortingLayerMask {
  /// Positions wrap around, so -1 is bit 31.
  bool IsBitPositionSet(int bitPosition) const { return ((LayerMask >> (bitPosition & 31)) & 1) != 0; }

  int LayerMask = 0;
  DESCRIBE(SortingLayerMask, (), (LayerMask))
};

}  // namespace Plumtide::Engine
