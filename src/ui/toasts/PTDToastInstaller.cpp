#include "ui/toasts/PTDToastInstaller.h"

#include "engine/core/PtdFactory.h"
#include "platform/container/Container.h"
#include "ui/toasts/ErrorToast.h"
#include "ui/toasts/ToastManager.h"

namespace Plumtide::Scenes::Generic {
namespace {

constexpr int ToastsShownAtOnce = 3;
constexpr auto ErrorToastPath = "CommonUI/Toasters/ErrorToast";

class ToastFactory final : public Engine::PtdFactory {
 public:
  Task<Ref<ErrorToastView>> CreateErrorToast(Ref<Node> parent) {
    return InstantiateObject<ErrorToastView>(ErrorToastPath, parent);
  }
};

class PTDToastMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    // TODO(social): the game invite toast, and those of opened and sent gifts

    _toastManager->RegisterToast<ErrorToastController, ErrorToastData>(_windowsFactory.Get(),
                                                                       &ToastFactory::CreateErrorToast);

    // TODO(popups): the item and section progress toasts, whose templates go by the catalog's location groups
  }

 private:
  Inject<IToastManager> _toastManager;
  Inject<ToastFactory> _windowsFactory;
};

}  // namespace

void InstallPTDToasts(Container& container) {
  container.Bind<Toasts::ToastManager>().NonLazy();
  container.Bind<ToastFactory>().NonLazy();
  container.Bind<PTDToastMapper>();
  container.Resolve<IToastManager>()->MaxToastCount = ToastsShownAtOnce;
}

}  // namespace Plumtide::Scenes::Generic
