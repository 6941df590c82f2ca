#pragma once

#include "platform/scene/Wired.h"

namespace Plumtide::Engine::Utils {

/// Puts its node on a sorting layer each time it is enabled.
class MeshSortingUtility final : public Component {
 public:
  void Apply() { GetNode().OverrideSorting(*_sortingLayer, *_sortingOrder); }

 private:
  void OnEnable() override { Apply(); }

  Wired<SortingLayer> _sortingLayer{this, "sortingLayer", SortingLayer::Foreground};
  Wired<int> _sortingOrder{this, "sortingOrder", 0};
};

}  // namespace Plumtide::Engine::Utils
