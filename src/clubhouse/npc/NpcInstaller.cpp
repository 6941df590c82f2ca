/*
 * Wires the townspeople's dialog into a scene: the container gets the dialog service and a mapper,
 * which on Initialize tells the window registration how to obtain the view for a DialogPresenter.
 * The view types are registered separately, by a function that needs no container.
 */
#include "clubhouse/npc/NpcInstaller.h"

#include "clubhouse/npc/INpcFactory.h"
#include "clubhouse/npc/NpcDialogService.h"
#include "clubhouse/npc/dialog/DialogPresenter.h"
#include "clubhouse/npc/dialog/DialogView.h"
#include "clubhouse/npc/dialog/TextDialogComponent.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"

namespace Plumtide::Services::NPC {
namespace {

class NpcUIMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    // The factory is asked for the view when the lambda is called with a parent, not at
    // registration.
    _windowRegistration->Register<UI::Dialogs::DialogPresenter>(
        this, [this](Ref<Node> parent) { return _npcUiFactory->GetDialogView(parent); });
  }

 private:
  Inject<INpcFactory> _npcUiFactory;
  Inject<IWindowRegistration> _windowRegistration;
};

}  // namespace

void NpcInstaller::InstallBindings(Container& container) {
  container.Bind<NpcUIMapper>();
  container.Bind<NpcDialogService>();
}

void RegisterNpcViews() {
  ViewTypes::Register<UI::Dialogs::DialogView, UI::Dialogs::Components::TextDialogComponent>();
}

}  // namespace Plumtide::Services::NPC
