#pragma once

#include "framework/assets/ViewFactory.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::UI {

class DialogView;

class DialogViewFactory final : public AssetsManager::ViewFactory {
 public:
  Task<Ref<DialogView>> CreateView(Ref<Node> parent);
};

}  // namespace CV::Framework::UI

namespace CV::Framework::UI::Dialog {

/// Lets a scene with a window system open `DialogController` and `TopBarHidingDialogController`: the dialog's view
/// factory, and the mapper that registers both with the scene's window system when the scene starts.
struct DialogInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::UI::Dialog

namespace Plumtide {
using CV::Framework::UI::Dialog::DialogInstaller;
}
