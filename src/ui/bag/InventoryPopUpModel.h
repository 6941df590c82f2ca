/*
 * Holds the state of the inventory pop-up, which the controller writes and the view observes: the
 * chosen tab and one dictionary of entries for each tab.
 */
#pragma once

#include <memory>

#include "framework/core/windows/WindowModel.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "ui/bag/ClubItemData.h"
#include "ui/currency/ReactiveCostData.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Scenes::Generic::UI::Inventory {

// The values serve as indexes into the view's toggles, titles and colours, so all of them must
// keep this order.
enum class InventoryTab { Currencies, ClubItems };

class InventoryPopUpModel final : public WindowSystem::Windows::WindowModel {
 public:
  struct Parameters : IWindowParameters {
    std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> CustomTopBarSettings;
  };

  // One kind of item, with the number of its instances in storage.
  struct ClubItemStack {
    std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> Item;
    int Count = 0;
  };

  void SetParameters(const WindowParameters& parameters) override {
    // With no parameters, or those of another window, the cast gives null and the settings stay as
    // they were.
    if (const auto* own = dynamic_cast<Parameters*>(parameters.get()))
      TopBarAttachmentSettings = own->CustomTopBarSettings;
  }

  /// The items that stand on no spot, by their ids.
  ReactiveDictionary<std::int64_t, ClubItemStack> ClubItemEntities;
  /// Those of which the player has any.
  ReactiveDictionary<Services::Clubhouse::Catalog::Domain::CurrencyType,
                     Services::Clubhouse::Catalog::Domain::LiveAmount>
      Currencies;
  ReactiveProperty<InventoryTab> CurrentTab;
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> TopBarAttachmentSettings;
};

}  // namespace Plumtide::Scenes::Generic::UI::Inventory
