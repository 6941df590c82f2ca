/*
 * Moves a window of live elements along a list and glides the scroll view to the chosen one. A
 * drag's end becomes a direction that listeners hear of; when CenterOn is called, it shifts the
 * window step by step and starts the snap. Elements arrive through callbacks, so a slot is
 * reserved before each request and filled in Place.
 */
#include "engine/views/ScrollSelectionView.h"

namespace Plumtide::Engine::Components::UI {

void ScrollSelectionView::Start() {
  _scrollView->DragStarted.Subscribe(this, [this] { _snap.Kill(); });
  _scrollView->DragEnded.Subscribe(this, &ScrollSelectionView::OnDragEnded);
}

void ScrollSelectionView::Initialize(Ref<IListController> listController) {
  _listController = std::move(listController);
  // One short of the full window, since the first element has no left neighbour: with 3 allowed, 0
  // and 1 are fetched.
  const int count = std::min(_listController->MaximumElements(), *_maxVisibleElements - 1);
  for (int index = 0; index < count; ++index) GetElement(index);
}

void ScrollSelectionView::OnDragEnded(Vector2 travel) {
  const float strength = travel.X * std::abs(_scrollView->Velocity().X);
  // Distance is weighted by speed: with a limit of 50, a travel of 4 at speed 20 gives 80 and
  // counts as 1, while 2 gives 40 and counts as 0.
  OnSwipe(std::abs(strength) < *_minSwipeDistance ? 0 : static_cast<int>(std::clamp(strength, -1.0f, 1.0f)));
}

void ScrollSelectionView::OnSwipe(int direction) {
  if (direction == 0) CenterOn(_currentIndex);
  Swiped.Raise(direction);
}

void ScrollSelectionView::CenterOn(int index) {
  if (!_listController) return;
  // The outer max makes an empty list give 0 instead of -1.
  const int target = std::max(0, std::min(index, _listController->MaximumElements() - 1));
  for (; _currentIndex < target; ++_currentIndex) SwipeRight();
  for (; _currentIndex > target; --_currentIndex) SwipeLeft();

  const auto scrollTo = [this](float x) {
    // The scroll view's own inertia would fight the snap.
    _scrollView->StopMovement();
    _scrollView->SetOffset({x, _scrollView->Offset().Y});
  };
  _snap.Kill();
  _snap = Tween::To<float>({this, [this] { return _scrollView->Offset().X; }}, {this, scrollTo},
                           _elementWidth * static_cast<float>(target), *_animationDuration);
}

void ScrollSelectionView::SwipeRight() {
  while (ActiveCount() > 0 && ActiveCount() >= *_maxVisibleElements) ReturnElement(_elementOffset++);
  // With 3 allowed and 0 to 2 active, 0 has just been returned and the offset is 1, so 1 + 2 asks
  // for 3.
  const int next = _elementOffset + ActiveCount();
  if (next < _listController->MaximumElements()) GetElement(next);
}

void ScrollSelectionView::SwipeLeft() {
  while (ActiveCount() > 0 && ActiveCount() >= *_maxVisibleElements) ReturnElement(_elementOffset + ActiveCount() - 1);
  if (_elementOffset > 0) GetElement(--_elementOffset);
}

void ScrollSelectionView::GetElement(int index) {
  _activeElements[index] = nullptr;
  _listController->GetElementAtIndex(index, {this, [this, index](Ref<Node> element) { Place(index, element); }});
}

void ScrollSelectionView::Place(int index, const Ref<Node>& element) {
  if (!element) return;
  const auto slot = _activeElements.find(index);
  // A late arrival goes back if its slot has left the window, or if an earlier request for the
  // same index has filled it.
  if (slot == _activeElements.end() || slot->second) return _listController->ReturnElement(element);
  slot->second = element;

  // The content has room for the whole list, so nothing shifts when an element is recycled.
  Node& content = *_scrollView->Content();
  _elementWidth = element->Size().X;
  content.SetAnchors({0, 1}, {0, 1});
  content.SetPivot({0, 1});
  content.SetSize({_elementWidth * static_cast<float>(_listController->MaximumElements()), content.Size().Y});
  content.SetAnchoredPosition({});

  element->SetParent(content);
  element->SetRotation(0);
  element->SetScale({1, 1});
  element->SetAnchors({0, 0.5f}, {0, 0.5f});
  // At width 200 and pivot 0.5, index 3 sits at 700.
  element->SetAnchoredPosition({_elementWidth * (static_cast<float>(index) + element->Pivot().X), 0});
}

void ScrollSelectionView::ReturnElement(int index) {
  // The index must have a slot, as mapped() needs a node that extract has found.
  const Ref<Node> element = _activeElements.extract(index).mapped();
  if (element) _listController->ReturnElement(element);
}

}  // namespace Plumtide::Engine::Components::UI
