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
  GoToPage(page);
  Call("finishSnap");
}

}  // namespace Platform
