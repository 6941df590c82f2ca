#pragma once

#include "framework/assets/ViewFactory.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::UI {

class DialogView;

class DialogViewFactory final : public AssetsManager::ViewFactory {
 public:
  Task<Ref<DialogView>> CreateView(Ref<Node> parent);
};

/// Lets a scene with a window system open `DialogController` and `TopBarHidingDialogController`.
void InstallDialogs(Container& container);

}  // namespace CV::Framework::UI

namespace Plumtide {
using CV::Framework::UI::InstallDialogs;
}
