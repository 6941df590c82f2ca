/*
 * Tells the window system how to create the view for each controller registered here. Initialize
 * only hands over creators; a creator runs when its window is wanted, gets the parent node, and
 * passes the finished view on through a callback. Some views are also kept in fields on the way,
 * for later use. Creators from IClubhouseFactory go through the Register helper, while those of
 * the other factories go to the registration directly.
 */
#include "clubhouse/ClubhouseUIMapper.h"

#include "clubhouse/catalog/CatalogFactory.h"
#include "clubhouse/catalog/ui/CatalogPopUp.h"
#include "clubhouse/factory/IClubhouseFactory.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/hud/FriendClubhouseHud.h"
#include "clubhouse/hud/GameAnnouncement.h"
#include "clubhouse/hud/SectionUnlockDialogPresenter.h"
#include "clubhouse/townmap/ITownMapUiFactory.h"
#include "clubhouse/townmap/popups/TownTradePopUp.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "ui/bag/InventoryPopUpController.h"
#include "ui/bag/InventoryPopUpView.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogInstaller.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/rewardoverview/PtdGiftRewardOverviewController.h"

namespace Plumtide::Scenes::Clubhouse::Mapper {

void ClubhouseUIMapper::Initialize() {
  Register<ClubhouseHudPresenter>(&IClubhouseFactory::CreateMainHud, &_clubhouseHudView);
  Register<SectionUnlockDialogPresenter>(&IClubhouseFactory::CreateUnlockDialogPresenter, &_sectionUnlockDialogView);
  _windowRegistration->Register<CatalogPopUpPresenter>(_catalogFactory.Get(),
                                                       &Factory::Catalog::ICatalogFactory::GetCatalogPopUp);
  // Both dialog controllers share one view creator; each needs an entry of its own because entries
  // go by controller type.
  _windowRegistration->Register<CV::Framework::UI::DialogController>(_dialogViewFactory.Get(),
                                                                     &CV::Framework::UI::DialogViewFactory::CreateView);
  _windowRegistration->Register<Generic::UI::Dialog::TopBarHidingDialogController>(
      _dialogViewFactory.Get(), &CV::Framework::UI::DialogViewFactory::CreateView);
  _windowRegistration->Register<Generic::UI::Inventory::InventoryPopUpController>(
      _genericUiFactory.Get(), &Generic::Factories::IGenericUiFactory::CreateInventoryPopUp);
  // No field is given, so the mapper does not keep this view.
  Register<FriendClubhouseHudPresenter>(&IClubhouseFactory::CreateFriendMainHud);
  Register<PtdGiftRewardOverviewController>(&IClubhouseFactory::CreateGiftRewardOverview);
  // Guest registration and the e-mail-and-password window come with the account flows, and the account settings
  // with the profile screen, in the lobby as here.
  // The town's pop-ups are registered by the town's own mapper (UI::Town::InstallTownMapUi), which the clubhouse binds
  // and so initialises first. The trade pop-up is registered again here, as a later creator replaces an earlier one,
  // so that its view is kept for the town's onboarding.
  _windowRegistration->Register<UI::Town::TownTradePopUpPresenter>(
      {this, [this](Ref<Node> parent, CV::Framework::Core::WindowSystem::ViewCallback onCreated) {
         // Written out in full because this factory is not an IClubhouseFactory, which the
         // Register helper requires.
         _townMapUiFactory->CreateTradePopUpPresenter(std::move(parent),
                                                      {this, [this, onCreated](Ref<IWindowView> view) {
                                                         // Kept before onCreated runs, so that whatever the
                                                         // callback sets off already finds the view.
                                                         _townTradePopUpView = view;
                                                         onCreated(view);
                                                       }});
       }});
  Register<GameAnnouncementPresenter>(&IClubhouseFactory::CreateGameAnnouncementView);
}

// The catalog's view is kept by its factory, so it is asked for there and not in a field of the
// mapper.
Ref<IWindowView> ClubhouseUIMapper::CatalogPopUpView() const { return _catalogFactory->PopUpView().Get(); }

// Wraps a factory method so that the view it makes can be noted in passing. A null kept means that
// nobody needs the view afterwards.
template <class TController>
void ClubhouseUIMapper::Register(void (IClubhouseFactory::*create)(Ref<Node>, IClubhouseFactory::WindowCallback),
                                 Ref<IWindowView>* kept) {
  // The creator outlives this call, so it copies create and kept. What kept points to must
  // therefore live as long as the creator does, as a field of this mapper would.
  _windowRegistration->Register<TController>(
      {this, [this, create, kept](Ref<Node> parent, CV::Framework::Core::WindowSystem::ViewCallback onCreated) {
         ((*_clubhouseFactory).*create)(std::move(parent), {this, [kept, onCreated](Ref<IWindowView> view) {
                                                              if (kept != nullptr) *kept = view;
                                                              onCreated(view);
                                                            }});
       }});
}

}  // namespace Plumtide::Scenes::Clubhouse::Mapper
