/*
 * Puts the level-up pop-up's parts into a container and ties the window type to the method that
 * builds its view. NonLazy has all three made without waiting for a request, which FriendMapper
 * depends on because its work lies wholly in Initialize.
 */
#include "social/friends/FriendInstaller.h"

#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"
#include "social/friends/FriendLevelUpService.h"
#include "social/friends/ui/FriendFactory.h"

namespace Plumtide::Services::Friends {
namespace {

/// Lets the window system make the level-up pop-up from its template.
class FriendMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    WindowRegistration->Register<FriendLevelUpPopUpController>(Factory.Get(),
                                                               &IFriendFactory::CreateFriendLevelUpPopUp);
  }

  Inject<IFriendFactory> Factory;
  Inject<IWindowRegistration> WindowRegistration;
};

}  // namespace

void FriendInstaller::InstallBindings(Container& container) {
  container.Bind<FriendFactory>().NonLazy();
  container.Bind<FriendLevelUpService>().NonLazy();
  container.Bind<FriendMapper>().NonLazy();
}

// Takes no container and is not called by InstallBindings, so a caller has to run it separately.
void RegisterFriendLevelUpViews() { ViewTypes::Register<FriendLevelUpPopUpView>(); }

}  // namespace Plumtide::Services::Friends
