/*
 * Connects two dialog controllers to one view factory, so both open the same template.
 * InstallBindings puts the factory and the mapper into the container; the mapper's Initialize then
 * registers each controller, handing over the factory and the method that builds the view.
 */
#include "ui/dialogs/DialogInstaller.h"

#include "framework/assets/IResourceManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "ui/dialogs/DialogController.h"

namespace CV::Framework::UI {
namespace {

constexpr auto DialogWindowKey = "UI/DialogConfirm";

}  // namespace

Task<Ref<DialogView>> DialogViewFactory::CreateView(Ref<Node> parent) {
  return ViewFactory::CreateView<DialogView>(DialogWindowKey, std::move(parent));
}

}  // namespace CV::Framework::UI

namespace CV::Framework::UI::Dialog {
namespace {

class WindowMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    Register<DialogController>();
    Register<Plumtide::Scenes::Generic::UI::Dialog::TopBarHidingDialogController>();
  }

 private:
  // One body serves both types: the controller is the only thing that differs, and the view comes
  // from CreateView either way.
  template <class TController>
  void Register() {
    _windowRegistration->Register<TController>(_dialogViewFactory.Get(), &DialogViewFactory::CreateView);
  }

  Inject<DialogViewFactory> _dialogViewFactory;
  Inject<IWindowRegistration> _windowRegistration;
};

}  // namespace

void DialogInstaller::InstallBindings(Container& container) {
  container.Bind<DialogViewFactory>();
  container.Bind<WindowMapper>();
}

}  // namespace CV::Framework::UI::Dialog
