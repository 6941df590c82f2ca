#include "clubhouse/ClubhouseInstaller.h"

#include "accounts/AccountsInstaller.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "engine/core/Bootstrap.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "platform/scene/ViewTypes.h"
#include "ui/dialogs/DialogInstaller.h"

namespace Plumtide::Scenes::Clubhouse {
namespace {

class ClubhouseBootstrap final : public Engine::Bootstrap {
 public:
  void Initialize() override {
    Bootstrap::Initialize();
    // TODO(clubhouse): build the world and open the HUD; the world then sends this signal
    _signalSender->SendEmpty<Engine::ClubhouseLoadedSignal>();
  }

  void Dispose() override {}

 private:
  Inject<ISignalSender> _signalSender;
};

}  // namespace

void ClubhouseInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  InstallWindowSystem(container);
  InstallDialogs(container);
  Services::Npc::InstallNpcDialogs(container);
  Accounts::InstallAccountFlows(container);
  container.Bind<ClubhouseBootstrap>();
}

void RegisterClubhouseViews() { ViewTypes::Register<ClubhouseInstaller>(); }

}  // namespace Plumtide::Scenes::Clubhouse
