/*
 * Answers lookups in the section map that the model holds at the moment. A section type is found
 * directly by its key, while a record id or an item instance takes a walk over the sections. A
 * miss gives null at each step.
 */
#include "clubhouse/sections/ClubhouseServiceModel.h"

namespace Plumtide::Services::Clubhouse {

std::shared_ptr<PtdSectionEntity> ClubhouseServiceModel::FindSection(int sectionType) const {
  const auto* section = Find(*_entities, sectionType);
  return section != nullptr ? *section : nullptr;
}

std::shared_ptr<PtdSectionEntity> ClubhouseServiceModel::FindSectionOfRecord(std::int64_t groupRecordId) const {
  for (const auto& [type, section] : *_entities) {
    // A section without a record is passed over, even one that counts as unlocked because it needs
    // no level.
    if (section->PlayerDataDto() && section->PlayerDataDto()->Id == groupRecordId) return section;
  }
  return nullptr;
}

std::shared_ptr<ItemSpotEntity> ClubhouseServiceModel::GetItemSpotForItem(int itemSpotId, int sectionType) const {
  const auto section = FindSection(sectionType);
  return section ? section->GetItemSpotEntity(itemSpotId) : nullptr;
}

std::shared_ptr<ItemSpotEntity> ClubhouseServiceModel::FindItemSpotWithItemInstance(std::int64_t itemInstanceId) const {
  for (const auto& [type, section] : *_entities) {
    if (auto spot = section->GetItemSpotEntityWithItemInstance(itemInstanceId)) return spot;
  }
  return nullptr;
}

}  // namespace Plumtide::Services::Clubhouse
