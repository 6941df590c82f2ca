/*
 * Measures the active children, then places the movable ones from the top down and takes on the
 * resulting height. Two passes are needed because the first child's position depends on the total
 * height. Align settles each child's x.
 */
#include "ui/layout/CustomVerticalLayout.h"

#include <vector>

using Platform::Node;
using Platform::Ref;

void CustomVerticalLayout::RebuildLayout() {
  Node& node = GetNode();
  // Nested layouts change their own heights, which the sums below read. The test against this
  // keeps the method from calling itself endlessly.
  for (const auto& nested : node.GetComponentsInChildren<CustomVerticalLayout>()) {
    if (nested.Get() != this && nested->GetNode().IsActiveInHierarchy()) nested->RebuildLayout();
  }

  std::vector<Ref<Node>> stacked;
  float stackHeight = 0;
  float reach = 0;
  for (const Ref<Node>& child : node.Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    const auto element = child->GetComponent<CustomLayoutElement>();
    if (!element || !*element->Immovable) {
      stacked.push_back(child);
      stackHeight += std::abs(child->SizeDelta().Y) + *_spacing;
    } else if (*element->ExpandsParent) {
      // The distance down to the child's lower edge: height 40, pivot 0.5 and y -100 give 20 + 100
      // = 120.
      reach = std::max(reach, child->Size().Y * child->Pivot().Y - child->AnchoredPosition().Y);
    }
  }
  const float height = std::max(stackHeight, reach) - *_spacing;

  // Two children of height 30 with spacing 10 give a height of 70, so top starts at 35. With
  // pivots of 0.5 they land at 20 and -20.
  float top = height / 2;
  for (const Ref<Node>& child : stacked) {
    // Comes before the position is set, because Align may move the anchors from which that
    // position counts.
    const float x = Align(*child);
    child->SetAnchoredPosition({x, top - child->Size().Y * (1 - child->Pivot().Y)});
    top -= child->Size().Y + *_spacing;
  }
  node.SetSizeDelta({node.SizeDelta().X, height});
}

float CustomVerticalLayout::RebuildAndGetHeight() {
  RebuildLayout();
  return GetNode().SizeDelta().Y;
}

float CustomVerticalLayout::Align(Node& child) const {
  using enum CustomLayoutElement::ElementAlignment;
  const auto element = child.GetComponent<CustomLayoutElement>();
  if (!element) return child.AnchoredPosition().X;

  const auto anchorAt = [&child](float minX, float maxX) { child.SetAnchors({minX, 0.5f}, {maxX, 0.5f}); };
  const float inset = child.Size().X / 2 + element->Padding->X;
  switch (*element->Alignment) {
    case Left:
      anchorAt(0, 0);
      return inset + _padding->X;
    case Center:
      anchorAt(0.5f, 0.5f);
      return 0;
    case Right:
      anchorAt(1, 1);
      return -inset - _padding->Y;
    case None:
      break;
  }
  anchorAt(child.AnchorMin().X, child.AnchorMax().X);
  return child.AnchoredPosition().X;
}
