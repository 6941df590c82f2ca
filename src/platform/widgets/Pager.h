#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of a `Pager`: a row of equal pages that is dragged sideways and comes to rest on one of them.
class Pager final : public Widget {
 public:
  /// The page that the pager is on, or on its way to.
  Event<int> PageChanged;
  Event<> DragStarted;
  Event<> Scrolled;
  Event<> Settled;

  /// The parent of the pages.
  Ref<Node> Content() const { return Get<Ref<Node>>("content"); }
  int PageCount() const { return Get<int>("pageCount"); }
  int CurrentPage() const { return Get<int>("currentPage"); }
  /// In pages, with a fraction while it moves.
  float Position() const { return Get<float>("position"); }
  void GoToPage(int page);
  /// At once, without a glide. Reports the page also when it was there already.
  void JumpToPage(int page);

  /// Whether the player can drag it.
  bool IsInteractible() const { return Get<bool>("interactable"); }
  void SetInteractible(bool interactible) { Set("interactable", interactible); }
  /// While set, the pager does not snap, and stays wherever SetPosition puts it.
  bool ManualScrolling() const { return Get<bool>("manualScrolling"); }
  void SetManualScrolling(bool manual) { Set("manualScrolling", manual); }
  void SetPosition(float position) { Set("position", position); }

 private:
  void Awake() override;
};

}  // namespace Platform
