/*
 * Shows one tab of the inventory at a time, in a grid of slots that both tabs share. A tab change
 * clears the infos, refills them from the model and listens for additions to that tab's
 * dictionary. RefreshSlots then gives info i to slot i and empties the slots beyond the last info.
 * Missing slots are created asynchronously and kept for reuse, hidden while they are not needed.
 * Pictures arrive later, through each info's own sprite property.
 */
#include "ui/bag/InventoryPopUpView.h"

#include <array>

#include "ui/factories/IClubItemFactory.h"
#include "ui/factories/IGenericUiFactory.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Generic::UI::Inventory {
namespace {

constexpr std::array TitleLocaKeys{"inventory_header_collectibles", "inventory_header_clubitems"};

}  // namespace

void InventoryPopUpView::OnApplyModel(InventoryPopUpModel& model) {
  for (int index = 0; index < std::ssize(*_tabToggles); ++index) {
    (*_tabToggles)[index]->ValueChanged.Subscribe(this, [this, index](bool isOn) {
      // The toggle that goes off reports a change too, and must not raise a click.
      if (isOn) TabClicked.Raise(index);
    });
  }
  _itemComponentViews = _currencyContainer->GetComponentsInChildren<InventoryItemComponentView>();
  // The layout's own slots are the least that is shown, even when they are empty.
  _presetCount = _itemComponentViews.size();
  for (const auto& slot : _itemComponentViews) ListenTo(slot);
  // This comes last because OnTabChanged uses the slots and the preset count gathered above.
  model.CurrentTab.Subscribe(this, &InventoryPopUpView::OnTabChanged);
}

void InventoryPopUpView::OnTabChanged(InventoryTab tab) {
  const auto index = static_cast<std::size_t>(tab);
  _titleLocaText->SetTextKey(TitleLocaKeys.at(index));
  for (const Ref<Node>& graphic : *_coloredUiGraphics) graphic->SetTint(_tabColors->at(index));

  // Ends the previous tab's subscription; otherwise its additions would land among this tab's
  // infos.
  _tabSubscriptions.Renew();
  _infos.clear();
  if (tab == InventoryTab::Currencies) {
    for (const auto& [currency, amount] : Model->Currencies) OnCurrencyAdded(currency, amount->Value());
    Model->Currencies.Added.Subscribe(_tabSubscriptions,
                                      [this](const auto& added) { OnCurrencyAdded(added.Key, added.Value->Value()); });
  } else {
    for (const auto& [id, stack] : Model->ClubItemEntities) OnClubItemAdded(stack);
    Model->ClubItemEntities.Added.Subscribe(_tabSubscriptions,
                                            [this](const auto& added) { OnClubItemAdded(added.Value); });
  }
  // A tab without entries never reaches AddItemInfo, so the old tab's slots are emptied here.
  RefreshSlots();
}

Task<> InventoryPopUpView::OnCurrencyAdded(CurrencyType currency, std::int64_t amount) {
  const auto info = std::make_shared<Domain::CurrencyInventoryItemInfo>(currency, amount);
  // Added before the wait, so the infos keep the model's order however late their pictures come.
  AddItemInfo(info);
  info->Sprite() = co_await _genericUiFactory->GetCurrencySprite(currency);
}

void InventoryPopUpView::OnClubItemAdded(const InventoryPopUpModel::ClubItemStack& stack) {
  const auto info = std::make_shared<Domain::ClubItemInventoryItemInfo>(stack.Item, stack.Count);
  AddItemInfo(info);
  // The callback fills the info, not a slot, so a late picture cannot appear on a slot that has
  // since been given another item.
  _clubItemFactory->GetSprite(stack.Item, {this, [info](Sprite sprite) { info->Sprite() = std::move(sprite); }});
}

void InventoryPopUpView::AddItemInfo(std::shared_ptr<IInventoryItemInfo> info) {
  _infos.push_back(std::move(info));
  while (_itemComponentViews.size() < ShownSlotCount()) AddSlot();
  RefreshSlots();
}

Task<> InventoryPopUpView::AddSlot() {
  const std::size_t index = _itemComponentViews.size();
  // Takes the place before the wait, so that the loop in AddItemInfo comes to an end and slots
  // being created together get different indexes.
  _itemComponentViews.emplace_back();
  const auto slot = co_await _genericUiFactory->CreateInventoryPopUpItem(_currencyContainer);
  // The place then stays null, and RefreshSlots passes over it.
  if (!slot) co_return;
  _itemComponentViews[index] = slot;
  ListenTo(slot);
  RefreshSlots();
}

void InventoryPopUpView::ListenTo(Ref<InventoryItemComponentView> slot) {
  slot->Clicked().Subscribe(this, [this, slot] { ItemClicked.Raise(slot); });
}

std::size_t InventoryPopUpView::ShownSlotCount() const {
  const std::size_t perRow = std::max(*_itemsPerRow, 1);
  // Rounds up to full rows: 7 infos at 4 per row give (7 + 3) / 4 * 4 = 8 slots, or 12 if the
  // layout has 12.
  return std::max((_infos.size() + perRow - 1) / perRow * perRow, _presetCount);
}

void InventoryPopUpView::RefreshSlots() {
  if (_noFurnitureText) _noFurnitureText->SetActive(*Model->CurrentTab == InventoryTab::ClubItems && _infos.empty());
  for (std::size_t i = 0; i < _itemComponentViews.size(); ++i) {
    const auto& slot = _itemComponentViews[i];
    if (!slot) continue;
    slot->SetActive(i < ShownSlotCount());
    // A slot that already has its info is left alone, which keeps its sprite subscription going.
    if (const auto info = i < _infos.size() ? _infos[i] : nullptr; slot->Model != info) slot->ApplyModel(info);
  }
}

}  // namespace Plumtide::Scenes::Generic::UI::Inventory
