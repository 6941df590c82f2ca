/*
 * Connects the clubhouse HUD to the container, the window system and the view registry.
 * InstallHudWindows binds the factory and a mapper, whose Initialize ties each presenter type to
 * the factory method that makes its view. The two opening functions then ask the window manager
 * for a HUD by its presenter type, so that type must have been registered before.
 */
#include "clubhouse/hud/HudInstaller.h"

#include "clubhouse/buildmode/BuildModePresenter.h"
#include "clubhouse/compass/Compass.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/hud/FriendClubhouseHud.h"
#include "clubhouse/hud/GameAnnouncement.h"
#include "clubhouse/hud/HudFactory.h"
#include "clubhouse/hud/NotificationMarkerComponent.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/hud/SectionUnlockDialogPresenter.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "clubhouse/utility/UtilityItemBubble.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/scene/ViewTypes.h"
#include "social/friends/IPTDFriendService.h"
#include "social/gifts/GiftConfigs.h"
#include "ui/rewardoverview/PtdGiftRewardOverviewController.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;

namespace Plumtide::Scenes::Clubhouse {
namespace {

// Runs once the container initializes it. The factory is handed over with a member pointer, so
// registering a window makes no view yet.
class HudWindowMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _registration->Register<ClubhouseHudPresenter>(_factory.Get(), &HudFactory::CreateClubhouseHud);
    _registration->Register<FriendClubhouseHudPresenter>(_factory.Get(), &HudFactory::CreateFriendClubhouseHud);
    _registration->Register<SectionUnlockDialogPresenter>(_factory.Get(), &HudFactory::CreateSectionUnlockDialog);
    _registration->Register<GameAnnouncementPresenter>(_factory.Get(), &HudFactory::CreateGameAnnouncement);
    _registration->Register<PtdGiftRewardOverviewController>(_factory.Get(), &HudFactory::CreateGiftRewardOverview);
  }

 private:
  Inject<HudFactory> _factory;
  Inject<IWindowRegistration> _registration;
};

}  // namespace

// Nothing here asks for the manager, so NonLazy is what has it made along with the scene.
void InstallClubhouseHud(Container& container) { container.Bind<GameAnnouncementManager>().NonLazy(); }

void InstallHudWindows(Container& container) {
  container.Bind<HudFactory>();
  container.Bind<HudWindowMapper>();
}

// Lists the component types by which templates find their C++ views; a new HUD view or component
// belongs in one of these groups.
void RegisterHudViews() {
  ViewTypes::Register<ClubhouseHudView, NotificationMarkerComponent, SectionUnlockDialogView,
                      SectionUnlockDialogItemView, FriendClubhouseHudView, GameAnnouncementView,
                      ClubhouseSectionLockedComponent, ClubhouseEmptySectionBox, SpriteParticleEmitterEffect,
                      GiftParticle, SectionRewardComponent>();
  ViewTypes::Register<UnBoxingView, UnboxClubItemComponentView, CompassView, CompassLocationButtonComponent,
                      UtilityItemBubbleView>();
  ViewTypes::Register<BuildModeView, ItemSwapMenuView, ItemSwapMenuItemComponent, ItemSwapMenuSelectionComponent>();
}

std::shared_ptr<IWindowController> OpenOwnClubhouseHud(IWindowManager& windowManager) {
  // The player's own HUD needs no parameters, hence the null; the friend's HUD gets a Parameters
  // object in the same place.
  return windowManager.ForceOpen<ClubhouseHudPresenter>(nullptr, false);
}

std::shared_ptr<IWindowController> OpenFriendClubhouseHud(IWindowManager& windowManager, Container& container) {
  // The visited friend is read at this moment, so the friend service must know of the visit before
  // the HUD is opened.
  return windowManager.ForceOpen<FriendClubhouseHudPresenter>(
      std::make_shared<FriendClubhouseHudModel::Parameters>(
          container.Resolve<Services::Friends::IPTDFriendService>()->GetVisitedFriend(),
          container.Resolve<CV::Framework::Gifts::IGiftServiceModel>(),
          container.Resolve<CV::Framework::Gifts::GiftsConfig>()),
      false);
}

}  // namespace Plumtide::Scenes::Clubhouse
