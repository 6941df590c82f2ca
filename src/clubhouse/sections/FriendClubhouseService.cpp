/*
 * Builds the friend's sections once, when the injected members are there. It takes the
 * configuration of each of the player's own sections, makes a new section from it, and fills that
 * from the friend's records and items.
 */
#include "clubhouse/sections/FriendClubhouseService.h"

#include "framework/core/shared/IUserModel.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemState;

namespace Plumtide::Services::Clubhouse {

void FriendClubhouseService::OnInjected() {
  const auto sections = std::make_shared<SectionMap>();
  for (const auto& [type, own] : OwnModel->SectionEntities()) {
    // The configuration is shared but the spots are new, so placing the friend's items leaves the
    // player's own spots alone.
    const auto section = Make<PtdSectionEntity>(own->Data(), ProfileModel->Level(), *InventoryService);
    SetFriendData(*section);
    sections->emplace(type, section);
  }
  _model.SetSectionConfig(sections);
}

void FriendClubhouseService::SetFriendData(PtdSectionEntity& section) const {
  const auto record = RecordOf(section, _playerData);
  // Must come before the loop: it links the spots to the slot records that ItemOn reads.
  section.SetIsUnlocked(record != nullptr, record);
  for (const auto& spot : section.AllSpotEntities()) spot->SetNewItem(ItemOn(*spot));
}

std::shared_ptr<ClubItemEntity> FriendClubhouseService::ItemOn(const ItemSpotEntity& spot) const {
  // A spot without a record counts as instance 0, which ends in null and so in a placeholder.
  const std::int64_t instanceId = spot.PlayerDataDto ? spot.PlayerDataDto->GameItemInstanceId : 0;
  const std::int64_t* itemId = instanceId > 0 ? Find(_playerItems, instanceId) : nullptr;
  const auto item = itemId != nullptr ? InventoryService->GetItemById(*itemId) : nullptr;
  return item ? std::make_shared<ClubItemEntity>(item, instanceId, ClubItemState::Placed) : nullptr;
}

}  // namespace Plumtide::Services::Clubhouse
