/*
 * Holds the section map of a clubhouse service and offers it to readers through the interface. The
 * service hands in a whole map with SetSectionConfig, and lookups then run on that one.
 */
#pragma once

#include "clubhouse/sections/IClubHouseService.h"

namespace Plumtide::Services::Clubhouse {

class ClubhouseServiceModel final : public IClubhouseServiceModel {
 public:
  DESCRIBE_BASES(ClubhouseServiceModel, IClubhouseServiceModel)

  void SetSectionConfig(std::shared_ptr<const SectionMap> sections) { _entities = std::move(sections); }

  const SectionMap& SectionEntities() const override { return *_entities; }
  std::shared_ptr<PtdSectionEntity> FindSection(int sectionType) const override;
  std::shared_ptr<PtdSectionEntity> FindSectionOfRecord(std::int64_t groupRecordId) const override;
  std::shared_ptr<ItemSpotEntity> GetItemSpotForItem(int itemSpotId, int sectionType) const override;
  std::shared_ptr<ItemSpotEntity> FindItemSpotWithItemInstance(std::int64_t itemInstanceId) const override;

 private:
  // Starts as an empty map, so lookups before the first SetSectionConfig find nothing instead of
  // dereferencing null.
  std::shared_ptr<const SectionMap> _entities = std::make_shared<SectionMap>();
};

}  // namespace Plumtide::Services::Clubhouse
