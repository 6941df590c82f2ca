#pragma once

#include <map>

#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/ScrollView.h"

namespace Plumtide::Engine::Components::UI {

/// Where a ScrollSelectionView gets its elements, all of which are equally wide.
class IListController {
 public:
  virtual ~IListController() = default;
  virtual void GetElementAtIndex(int index, Callback<void(Ref<Node>)> callback) = 0;
  virtual void ReturnElement(Ref<Node> element) = 0;
  virtual int MaximumElements() const = 0;
};

/// A carousel over a horizontal scroll view. It snaps to one element, and keeps only those around it alive.
class ScrollSelectionView final : public Component {
 public:
  void Initialize(Ref<IListController> listController);
  void CenterOn(int index);

  bool CanSwipeLeft() const { return _currentIndex > 0; }
  bool CanSwipeRight() const { return _listController && _currentIndex < _listController->MaximumElements() - 1; }

  /// At the end of each drag: 1 towards the next element, -1 towards the previous one, 0 if it was too weak. The
  /// listener decides whether to move.
  Event<int> Swiped;

 private:
  void Start() override;
  void OnDragEnded(Vector2 travel);
  void OnSwipe(int direction);
  void SwipeRight();
  void SwipeLeft();
  void GetElement(int index);
  void Place(int index, const Ref<Node>& element);
  void ReturnElement(int index);
  int ActiveCount() const { return static_cast<int>(_activeElements.size()); }

  Wired<ScrollView> _scrollView{this, "scrollView"};
  Wired<float> _minSwipeDistance{this, "minSwipeDistance", 50};
  Wired<Seconds> _animationDuration{this, "animationDuration", 500ms};
  Wired<int> _maxVisibleElements{this, "maxVisibleElements", 3};
  /// By list position, from `_elementOffset` on. One that has not arrived yet is empty.
  std::map<int, Ref<Node>> _activeElements;
  int _currentIndex = 0;
  int _elementOffset = 0;
  float _elementWidth = 0;
  Ref<IListController> _listController;
  Tween _snap;
};

}  // namespace Plumtide::Engine::Components::UI
