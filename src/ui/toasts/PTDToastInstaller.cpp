/*
 * Binds the toast services in a container and registers the controllers and views for game invites
 * and errors. InstallPTDToasts makes the bindings; PTDToastMapper gets the manager and the factory
 * injected and registers both toasts in Initialize. A further toast needs a path, a method in
 * ToastFactory and a registration there.
 */
#include "ui/toasts/PTDToastInstaller.h"

#include "engine/core/PtdFactory.h"
#include "platform/container/Container.h"
#include "social/party/GameInviteToast.h"
#include "ui/toasts/ErrorToast.h"
#include "ui/toasts/ToastManager.h"

namespace Plumtide::Scenes::Generic {
namespace {

using namespace Services::Friends;

constexpr int ToastsShownAtOnce = 3;
constexpr auto ErrorToastPath = "CommonUI/Toasters/ErrorToast";
constexpr auto GameInviteToastPath = "CommonUI/Toasters/GameInviteToast.prefab";

class ToastFactory final : public Engine::PtdFactory {
 public:
  // Takes the parent alone, so the view creator calls it without the open data.
  Task<Ref<GameInviteToastView>> CreateGameInviteToast(Ref<Node> parent) {
    return InstantiateObject<GameInviteToastView>(GameInviteToastPath, parent);
  }

  Task<Ref<ErrorToastView>> CreateErrorToast(Ref<Node> parent) {
    return InstantiateObject<ErrorToastView>(ErrorToastPath, parent);
  }
};

class PTDToastMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _toastManager->RegisterToast<GameInviteToastController, GameInviteToastData>(_windowsFactory.Get(),
                                                                                 &ToastFactory::CreateGameInviteToast);

    // TODO(friend list): the toasts of opened and sent gifts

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
  // Has to follow the binding of the manager, which it resolves. It raises the default of 1: of
  // five toasts opened together, three show and two wait.
  container.Resolve<IToastManager>()->MaxToastCount = ToastsShownAtOnce;
}

}  // namespace Plumtide::Scenes::Generic
