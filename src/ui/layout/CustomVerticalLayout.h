#pragma once

#include "platform/scene/Wired.h"

/// How a CustomVerticalLayout treats the child that this is on.
class CustomLayoutElement final : public Platform::Component {
 public:
  enum class ElementAlignment { None, Left, Center, Right };
  DESCRIBE_NESTED_ENUM(ElementAlignment, None, Left, Center, Right)

  /// The layout neither moves the child nor counts its height.
  Platform::Wired<bool> Immovable{this, "immovable", false};
  /// An immovable child makes the layout reach down to its lower edge.
  Platform::Wired<bool> ExpandsParent{this, "expandsParent", true};
  /// Its x is the child's own inset.
  Platform::Wired<Platform::Vector2> Padding{this, "padding", {}};
  Platform::Wired<ElementAlignment> Alignment{this, "alignment", ElementAlignment::None};
};

/// Stacks its active children from the top when it is told to, and takes their height.
class CustomVerticalLayout final : public Platform::Component {
 public:
  /// Nested layouts first.
  void RebuildLayout();
  float RebuildAndGetHeight();

 private:
  /// Anchors the child to the layout's middle height, and gives its x.
  float Align(Platform::Node& child) const;

  /// The left and the right inset.
  Platform::Wired<Platform::Vector2> _padding{this, "padding", {}};
  Platform::Wired<float> _spacing{this, "spacing", 0};
};
