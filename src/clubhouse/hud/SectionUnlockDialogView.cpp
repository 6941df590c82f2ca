/*
 * Fills the unlock dialog with a section's price, the player's items that wait for it and the
 * texts that suit it. The parameters given on opening are copied into the model, and OnApplyModel
 * hands its parts to ShowCosts and ShowItems. Items are grouped by kind, and each group gets an
 * entry that is created asynchronously. The buttons only raise events, so closing and building are
 * decided outside the view.
 */
#include "clubhouse/hud/SectionUnlockDialogView.h"

#include <fmt/format.h>

#include "clubhouse/factory/IClubhouseFactory.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "ui/currency/ReactiveCurrencyView.h"
#include "ui/factories/IClubItemFactory.h"

namespace Plumtide::Scenes::Clubhouse {

using Services::Clubhouse::Catalog::Domain::ClubItemData;
using Services::Clubhouse::Catalog::Domain::ClubItemEntity;

void SectionUnlockDialogModel::SetParameters(const WindowParameters& parameters) {
  // A cast to a reference throws std::bad_cast for parameters of another type, so the dialog has
  // to be opened with its own Parameters.
  const auto& given = dynamic_cast<const Parameters&>(*parameters);
  SectionEntity = given.SectionEntity;
  LockedItems = given.LockedItems;
}

void SectionUnlockDialogItemView::OnModelApplied(const std::pair<std::shared_ptr<ClubItemData>, int>& model) {
  _countText->SetText(fmt::format("x{}", model.second));
  // An empty sprite leaves the image as it was.
  _clubItemFactory->GetSprite(model.first, {ModelSubscriptions, [this](const Sprite& sprite) {
                                              if (sprite) _itemImage->SetSprite(sprite);
                                            }});
}

void SectionUnlockDialogView::OnStartEvent() {
  _closeButton->Clicked.Subscribe(this, [this] { CloseDialogClicked.Raise(); });
  _buildButton->Clicked.Subscribe(this, [this] {
    // Disabled before the event is raised, so that a quick second tap does not ask for the build
    // twice.
    _buildButton->SetInteractable(false);
    BuildClicked.Raise();
  });
}

void SectionUnlockDialogView::OnApplyModel(SectionUnlockDialogModel& model) {
  const auto& section = *model.SectionEntity;
  ShowCosts(section.CostData().value_or(Services::Inventory::Costs{}));
  ShowItems(model.LockedItems);
  // Other sections keep the texts that the view already has.
  if (section.Data()->IsTownSection()) {
    _titleText->SetTextKey("town_unlocksection_header");
    _descriptionText->SetTextKey("town_unlocksection_desc");
    _buildText->SetTextKey("btn_unlockit");
  }
  // A part of town without spots takes no furniture, so the catalog has nothing for it. The plaza and Main Street are
  // such parts too, though they keep a room's title.
  if (section.Data()->AvailableSpotToItemSpots.empty()) _noClubItemsText->SetTextKey("section_unlock_nospots");
}

void SectionUnlockDialogView::ShowCosts(const Services::Inventory::Costs& costs) {
  _currencyContainer->SetActive(!costs.empty());
  if (costs.empty()) return;
  // Runs to the larger of the two sizes. With 2 costs and 3 views the third view gets null; with 4
  // costs and 3 views the fourth cost is only logged.
  for (std::size_t i = 0; i < std::max(costs.size(), _costViews->size()); ++i) {
    if (i < _costViews->size()) {
      (*_costViews)[i]->ApplyModel(i < costs.size() ? costs[i] : nullptr);
    } else {
      CVLog::LogError(PTDLogType::Clubhouse, "Not enough currency views to support section costs in unlock dialog");
    }
  }
  // Looks at the whole price, including a cost that found no view. The field keeps the property
  // alive for its subscription.
  _canAfford = Services::Inventory::InventoryServiceExtension::CanAffordAllReactive(costs);
  _canAfford->Subscribe(this, [this](bool affordable) { _buildButton->SetInteractable(affordable); });
}

void SectionUnlockDialogView::ShowItems(const std::vector<std::shared_ptr<ClubItemEntity>>& items) {
  _hasClubItemsContainer->SetActive(!items.empty());
  _noClubItemsContainer->SetActive(items.empty());
  // Items with the ids 7, 7 and 9 become two groups, 7 with a count of 2 and 9 with a count of 1.
  OrderedMap<std::int64_t, std::pair<std::shared_ptr<ClubItemData>, int>> groups;
  for (const auto& item : items) {
    auto* group = Find(groups, item->Data->Id);
    if (group == nullptr) {
      groups.emplace(item->Data->Id, std::pair(item->Data, 1));
    } else {
      ++group->second;
    }
  }
  for (const auto& [id, group] : groups) AddItem(group.first, group.second);
}

// Takes its own share of the item, because the groups in ShowItems are gone once that method
// returns, which may be before the entry exists.
Task<> SectionUnlockDialogView::AddItem(std::shared_ptr<ClubItemData> item, int count) {
  const Ref<SectionUnlockDialogItemView> entry = co_await _factory->CreateUnlockDialogItem(_clubItemContainer);
  if (entry) entry->ApplyModel({item, count});
}

}  // namespace Plumtide::Scenes::Clubhouse
