#pragma once

#include <map>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/ScrollView.h"

namespace CV::Framework::UI::VirtualList {

struct RectOffset {
  DESCRIBE(RectOffset, (), (Left, Right, Top, Bottom))

  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
};

enum class RectEdge { Left, Right, Top, Bottom };

/// The geometry of a ListController: rows of any height in a scroll view, of which only those in and near the viewport
/// have a node. One row can be sticky, and then stays at the viewport's edge when it is scrolled out of sight.
class VirtualList : public Component {
 public:
  static constexpr int NoRow = -1;

  /// A position in the list, which inserting and removing rows does not move.
  void SetStickyItem(int stickyItemIndex);

  /// A `position.Y` of 0 brings the row to the viewport's top, and one of 1 to its bottom. The index is clamped.
  void ScrollToItem(int itemIndex, Vector2 position, RectOffset padding = {});
  float GetItemNormalizedPosition(int itemIndex, Vector2 position, RectOffset padding = {}) const;
  Vector2 ScrollPosition() const { return _scrollRect->NormalizedPosition(); }
  void SetScrollPosition(Vector2 position) { _scrollRect->SetNormalizedPosition(position); }
  const RectOffset& Padding() const { return *_padding; }

  /// Moves the top or bottom edge of the mask inwards, while what it holds stays where it is.
  void SetContentMaskMargin(RectEdge edge, float margin);

 protected:
  virtual void OnScrollPositionChanged(Vector2) {}
  void Awake() override;

  /// For a change of the rows: ResetState, the same change in Heights, then CalculateContentSize.
  void ResetState();
  std::vector<float>& Heights() { return _heights; }
  void CalculateContentSize();
  void UpdateVisibleItems();

  /// None unless the row is near the viewport.
  Ref<Node> NodeAt(int index) const;

 private:
  struct ShownRow {
    Ref<Node> View;
    Subscription Measuring;
  };

  /// Gives the row a view, under the parent.
  virtual Node& Acquire(int index, Node& parent) = 0;
  virtual void Release(Node& view) = 0;

  int Count() const { return static_cast<int>(_heights.size()); }
  /// The first and the last row that the viewport touches.
  std::pair<int, int> VisibleRange() const;
  Vector2 GetItemPosition(int index) const { return {0, -_tops[index] - _heights[index] / 2}; }
  void ShowRow(int index);
  void HideRow(int index);
  void Measure(int index, const Node& view);
  void PinStickyRow();

  Wired<ScrollView> _scrollRect{this, "scrollRect"};
  Wired<Node> _contentMaskRect{this, "contentMaskRect", nullptr};
  Wired<RectOffset> _padding{this, "padding", {}};
  Wired<float> _spacing{this, "spacing", 0};

  std::vector<float> _heights;
  /// How far each row's top edge is below the content's.
  std::vector<float> _tops;
  std::map<int, ShownRow> _visibleItems;
  int _stickyItemIndex = NoRow;
  bool _contentSizeChanged = false;
};

}  // namespace CV::Framework::UI::VirtualList
