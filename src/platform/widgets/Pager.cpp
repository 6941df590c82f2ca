#include "platform/widgets/Pager.h"

namespace Platform {

void Pager::Awake() {
  Forward("currentPageChanged", "currentPage", PageChanged);
  Forward("dragStarted", DragStarted);
  Forward("positionChanged", Scrolled);
  Forward("settled", Settled);
}

void Pager::GoToPage(int page) {
  Node::ForceLayout();
  Set("currentPage", std::clamp(page, 0, std::max(PageCount() - 1, 0)));
  Call("snap");
}

void Pager::JumpToPage(int page) {
  const int before = CurrentPage();
  GoToPage(page);
  Call("finishSnap");
  // A jump is reported even when it stays, so that a listener always hears where the pager is.
  if (CurrentPage() == before) PageChanged.Raise(before);
}

}  // namespace Platform
