#pragma once

#include "platform/scene/Wired.h"

namespace Platform {

/// `Sorted { layer: "PopUp"; order: 2 }` in a template: gives the enclosing item a sorting of its own.
class SortingGroup final : public Component {
  void Awake() override { GetNode().OverrideSorting(*_layer, *_order); }

  Wired<SortingLayer> _layer{this, "layer"};
  Wired<int> _order{this, "order"};
};

}  // namespace Platform
