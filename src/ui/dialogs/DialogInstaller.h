#pragma once

#include "framework/core/factories/Factory.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::AssetsManager {
class IResourceManager;
}

namespace CV::Framework::UI {

class DialogView;

class DialogViewFactory final : public Factory {
 public:
  Task<Ref<DialogView>> CreateView(Ref<Node> parent);

 private:
  Inject<AssetsManager::IResourceManager> _resourceManager;
};

/// Lets a scene with a window system open `DialogController` and `TopBarHidingDialogController`.
void InstallDialogs(Container& container);

}  // namespace CV::Framework::UI

namespace Plumtide {
using CV::Framework::UI::InstallDialogs;
}
