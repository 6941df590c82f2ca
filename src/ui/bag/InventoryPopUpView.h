#pragma once

#include <vector>

#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Toggle.h"
#include "ui/bag/InventoryItemComponentView.h"
#include "ui/bag/InventoryPopUpModel.h"

namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories

namespace Plumtide::Scenes::Generic::UI::Inventory {

using Components::InventoryItemComponentView;
using Domain::IInventoryItemInfo;

/// A grid of slots under two tabs. It starts with the slots of its template, and adds whole rows as they are needed.
class InventoryPopUpView final : public WindowSystem::Windows::WindowView<InventoryPopUpModel> {
 public:
  Event<int> TabClicked;
  Event<Ref<InventoryItemComponentView>> ItemClicked;

 private:
  void OnApplyModel(InventoryPopUpModel& model) override;
  void OnTabChanged(InventoryTab tab);
  Task<> OnCurrencyAdded(Services::Clubhouse::Catalog::Domain::CurrencyType currency, std::int64_t amount);
  void OnClubItemAdded(const InventoryPopUpModel::ClubItemStack& stack);
  void AddItemInfo(std::shared_ptr<IInventoryItemInfo> info);

  Task<> AddSlot();
  void ListenTo(Ref<InventoryItemComponentView> slot);
  std::size_t ShownSlotCount() const;
  void RefreshSlots();

  Inject<Factories::IClubItemFactory> _clubItemFactory;
  Inject<Factories::IGenericUiFactory> _genericUiFactory;
  Wired<Label> _titleLocaText{this, "titleLocaText"};
  Wired<Node> _currencyContainer{this, "currencyContainer"};
  Wired<int> _itemsPerRow{this, "itemsPerRow"};
  WiredList<Toggle> _tabToggles{this, "tabToggles"};
  WiredList<Color> _tabColors{this, "tabColors"};
  WiredList<Node> _coloredUiGraphics{this, "coloredUiGraphics"};
  /// Says why the furniture tab is empty, where it is.
  Wired<Node> _noFurnitureText{this, "noFurnitureText", nullptr};

  /// The entries of the present tab.
  std::vector<std::shared_ptr<IInventoryItemInfo>> _infos;
  /// None for a slot that is still being made.
  std::vector<Ref<InventoryItemComponentView>> _itemComponentViews;
  std::size_t _presetCount = 0;
  Scope _tabSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Generic::UI::Inventory
