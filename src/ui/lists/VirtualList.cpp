/*
 * Turns row heights into positions and gives views to the rows in the viewport, some spares around
 * them and the sticky row. CalculateContentSize derives _tops from _heights; each late update then
 * finds the visible range in _tops, hides the rows that left it and shows those that entered. A
 * shown row's real height replaces the assumed one and sets _contentSizeChanged, which leads to a
 * new layout. _tops must have an entry for each of _heights whenever a range or position is asked
 * for.
 */
#include "ui/lists/VirtualList.h"

#include <algorithm>
#include <ranges>

#include "ui/layout/RectTransformExtensions.h"

using CV::UI::Utils::GetWorldRect;

namespace CV::Framework::UI::VirtualList {
namespace {

/// Rows that have a view on each side of those in the viewport.
constexpr int SpareRows = 5;
constexpr Vector2 TopCenter{0.5f, 1};

void AnchorChildrenAt(const Node& parent, float y) {
  for (const Ref<Node>& child : parent.Children()) {
    const Vector2 position = child->Position();
    const Vector2 size = child->Size();
    // New anchors can move or resize the child, so its size and position are put back after them.
    child->SetAnchors({child->AnchorMin().X, y}, {child->AnchorMax().X, y});
    child->SetSize(size);
    child->SetPosition(position);
  }
}

/// Stretches the node over its parent's height, but for these insets.
void SetInsets(Node& node, float top, float bottom) {
  node.SetAnchors({node.AnchorMin().X, 0}, {node.AnchorMax().X, 1});
  node.SetSizeDelta({node.SizeDelta().X, -top - bottom});
  node.SetAnchoredPosition({node.AnchoredPosition().X, bottom - (top + bottom) * node.Pivot().Y});
}

float TopInsetOf(const Node& node) {
  return node.Parent()->Size().Y * (1 - node.Parent()->Pivot().Y) - node.LocalPosition().Y -
         node.Size().Y * (1 - node.Pivot().Y);
}

}  // namespace

void VirtualList::Awake() {
  _scrollRect->Scrolled.Subscribe(this, [this] { OnScrollPositionChanged(ScrollPosition()); });
  EachFrame(Phase::LateUpdate, {this, &VirtualList::UpdateVisibleItems});
}

void VirtualList::SetStickyItem(int stickyItemIndex) {
  // The sticky row has another parent than the others, so both rows get their views anew.
  HideRow(std::exchange(_stickyItemIndex, stickyItemIndex));
  HideRow(stickyItemIndex);
}

void VirtualList::ResetState() {
  while (!_visibleItems.empty()) HideRow(_visibleItems.begin()->first);
}

Ref<Node> VirtualList::NodeAt(int index) const {
  const auto row = _visibleItems.find(index);
  return row == _visibleItems.end() ? nullptr : row->second.View;
}

void VirtualList::CalculateContentSize() {
  _tops.clear();
  auto top = static_cast<float>(_padding->Top);
  for (const float height : _heights) {
    _tops.push_back(top);
    top += height + *_spacing;
  }
  Node& content = *_scrollRect->Content();
  // The loop adds a space after the last row too, which is taken off here. Rows of 100 and 50 with
  // spacing 10 and padding 20 have tops 20 and 130 and leave top at 190, so the content is 190 -
  // 10 + 20 = 200 high.
  content.SetSize({content.Size().X, std::max(top - *_spacing + static_cast<float>(_padding->Bottom), 0.0f)});
}

std::pair<int, int> VirtualList::VisibleRange() const {
  // The viewport in the content's own units, measured down from the content's top edge.
  const Node& content = *_scrollRect->Content();
  const Rect whole = GetWorldRect(content);
  const float scale = whole.Size.Y / content.Size().Y;
  // Nothing is seen of a content without height or drawn at no size.
  if (!(scale > 0)) return {0, 0};
  const Rect viewport = GetWorldRect(_scrollRect->GetNode());
  const float top = (whole.Max().Y - viewport.Max().Y) / scale;
  const float bottom = top + viewport.Size.Y / scale;
  // Rows of 100 with spacing 10 have tops 0, 110 and 220. For a viewport from 105 to 305 the
  // search gives row 0, which ends at 100 and is passed over, so the range is 1 to 2.
  int first = std::max(static_cast<int>(std::ranges::lower_bound(_tops, top) - _tops.begin()) - 1, 0);
  if (_tops[first] + _heights[first] < top) ++first;
  const int last = static_cast<int>(std::ranges::upper_bound(_tops, bottom) - _tops.begin()) - 1;
  return first <= last ? std::pair(first, last) : std::pair(0, 0);
}

void VirtualList::UpdateVisibleItems() {
  if (_heights.empty()) return;
  const auto [first, last] = VisibleRange();
  const int start = std::max(0, first - SpareRows);
  const int end = std::min(Count() - 1, last + SpareRows);

  for (auto row = _visibleItems.begin(); row != _visibleItems.end();) {
    // Stepped on before HideRow, which takes the row out of the map and would leave the iterator
    // invalid.
    const int index = row++->first;
    if (index != _stickyItemIndex && (index < start || index > end)) HideRow(index);
  }
  for (int index = start; index <= end; ++index) ShowRow(index);
  ShowRow(_stickyItemIndex);

  // A new height moves the rows below it, so each shown row is placed again by the new tops.
  if (std::exchange(_contentSizeChanged, false)) {
    CalculateContentSize();
    for (const auto& [index, row] : _visibleItems) row.View->SetAnchoredPosition(GetItemPosition(index));
  }
  PinStickyRow();
}

void VirtualList::ShowRow(int index) {
  if (index < 0 || index >= Count() || _visibleItems.contains(index)) return;
  Node& view = Acquire(index, index == _stickyItemIndex ? _scrollRect->GetNode() : *_scrollRect->Content());
  view.SetAnchors(TopCenter, TopCenter);
  Measure(index, view);
  view.SetAnchoredPosition(GetItemPosition(index));
  _visibleItems[index] = {&view, view.SizeChanged.Subscribe(this, [this, index, &view] { Measure(index, view); })};
}

void VirtualList::HideRow(int index) {
  auto row = _visibleItems.extract(index);
  if (!row) return;
  // Before the view goes to another row, or its size changes would still be written to this index.
  row.mapped().Measuring.Dispose();
  if (row.mapped().View) Release(*row.mapped().View);
}

void VirtualList::Measure(int index, const Node& view) {
  constexpr float tolerance = 1e-3f;
  if (std::abs(view.Size().Y - _heights[index]) < tolerance) return;
  _heights[index] = view.Size().Y;
  _contentSizeChanged = true;
}

void VirtualList::PinStickyRow() {
  const Ref<Node> view = NodeAt(_stickyItemIndex);
  if (!view) return;
  const float halfHeight = _heights[_stickyItemIndex] / 2;
  const float y = GetItemPosition(_stickyItemIndex).Y + _scrollRect->Offset().Y;
  // In a viewport of 600, a sticky row of 100 is held between -550 at the bottom and -50 at the
  // top. The top limit is applied last, so a row taller than the viewport keeps its top in sight.
  view->SetAnchoredPosition({0, std::min(std::max(y, halfHeight - _scrollRect->GetNode().Size().Y), -halfHeight)});
}

float VirtualList::GetItemNormalizedPosition(int itemIndex, Vector2 position, RectOffset padding) const {
  const float viewport = _scrollRect->GetNode().Size().Y;
  const float travel = _scrollRect->Content()->Size().Y - viewport;
  if (travel <= 0) return 1;
  // With a viewport of 600, content of 1600 and a row of 100 at 800, position 0 gives 1 - 800 /
  // 1000 = 0.2. Position 1 leaves the room of 500 above the row and gives 1 - 300 / 1000 = 0.7.
  const float room = viewport - static_cast<float>(padding.Top + padding.Bottom) - _heights.at(itemIndex);
  const float offset = _tops[itemIndex] - static_cast<float>(padding.Top) - Clamp01(position.Y) * room;
  return Clamp01(1 - offset / travel);
}

void VirtualList::ScrollToItem(int itemIndex, Vector2 position, RectOffset padding) {
  if (_heights.empty()) return;
  const int index = std::clamp(itemIndex, 0, Count() - 1);
  SetScrollPosition({ScrollPosition().X, GetItemNormalizedPosition(index, position, padding)});
}

void VirtualList::SetContentMaskMargin(RectEdge edge, float margin) {
  Node& mask = *_contentMaskRect;
  const float top = edge == RectEdge::Top ? margin : 0;
  // The bottom inset as it is now, so that the first SetInsets moves just the top edge.
  const float bottom = mask.Parent()->Size().Y - mask.Size().Y - TopInsetOf(mask);
  // Each edge moves while the children hang on the other.
  AnchorChildrenAt(mask, 0);
  SetInsets(mask, top, bottom);
  AnchorChildrenAt(mask, 1);
  SetInsets(mask, top, edge == RectEdge::Bottom ? margin : 0);
}

}  // namespace CV::Framework::UI::VirtualList
