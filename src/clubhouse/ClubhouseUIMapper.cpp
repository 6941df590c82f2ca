#include "clubhouse/ClubhouseUIMapper.h"

#include "clubhouse/factory/IClubhouseFactory.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogInstaller.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/inventory/InventoryPopUpController.h"
#include "ui/inventory/InventoryPopUpView.h"

namespace Plumtide::Scenes::Clubhouse {

void ClubhouseUIMapper::Initialize() {
  // TODO(hud): the HUD, keeping its view in _clubhouseHudView, and the section unlock dialog, keeping its view in
  // _sectionUnlockDialogView
  // TODO(catalog): the catalog, keeping its view in _catalogPopUpView
  // TODO(shop): the shop window
  _windowRegistration->Register<CV::Framework::UI::DialogController>(_dialogViewFactory.Get(),
                                                                     &CV::Framework::UI::DialogViewFactory::CreateView);
  _windowRegistration->Register<Generic::TopBarHidingDialogController>(
      _dialogViewFactory.Get(), &CV::Framework::UI::DialogViewFactory::CreateView);
  _windowRegistration->Register<Generic::InventoryPopUpController>(_genericUiFactory.Get(),
                                                                   &Generic::IGenericUiFactory::CreateInventoryPopUp);
  // TODO(hud): the friend's HUD, the gift reward overview, guest registration, account settings, e-mail and password
  // The town's pop-ups are registered by the town's own mapper (Town::InstallTownMapUi).
  // TODO(tutorial): keep the trade pop-up's view in _townTradePopUpView, for the town's introduction
  // TODO(hud): the game announcement
}

}  // namespace Plumtide::Scenes::Clubhouse
