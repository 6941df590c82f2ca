#pragma once

#include "framework/core/windows/WindowController.h"
#include "ui/bag/InventoryPopUpView.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::Generic::UI::Inventory {

/// Lists what the player owns: collectable currencies, and the club items that are not placed.
class InventoryPopUpController final
    : public WindowSystem::Windows::WindowController<InventoryPopUpView, InventoryPopUpModel>,
      public UI::TopBar::Attaching::ITopBarCustomAttachable {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

  std::shared_ptr<UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> GetTopBarAttachmentSettings()
      const override {
    return Model->TopBarAttachmentSettings;
  }

 private:
  void OnApplyView(InventoryPopUpView& view) override;
  void OnDispose() override { _untilClosed.End(); }

  void FollowCurrencies();
  void ListClubItems();
  void OnCurrencyChanged(Services::Clubhouse::Catalog::Domain::CurrencyType currency,
                         const Services::Clubhouse::Catalog::Domain::LiveAmount& amount);
  void ViewOnTabClicked(int tabIndex);
  Task<> ViewOnItemClicked(Ref<InventoryItemComponentView> slot);

  Inject<Factories::IGenericUiFactory> _genericUiFactory;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<ISignalSender> _signalSender;
  Scope _untilClosed{this};
};

/// Lets a scene open the pop-up, as every scene with a top bar must.
void InstallInventoryPopUp(Container& container);

}  // namespace Plumtide::Scenes::Generic::UI::Inventory
