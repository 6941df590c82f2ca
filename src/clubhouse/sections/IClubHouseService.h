#pragma once

#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "platform/tasks/Task.h"
#include "ui/events/GameEventSignal.h"

namespace Plumtide::Services::Clubhouse {

using Catalog::Domain::ClubItemEntity;
using Scenes::Generic::GameEvents::GameEventSignal;

/// A request to build a section has ended.
struct SectionBought : GameEventSignal {
  DESCRIBE(SectionBought, (GameEventSignal), (SectionType, IsSuccess))
  int SectionType = 0;
  bool IsSuccess = false;
};

/// Asks the HUD to go to a section and offer to build it.
struct StartUnlockSectionSignal : Signal {
  DESCRIBE_BASES(StartUnlockSectionSignal, Signal)
  std::shared_ptr<PtdSectionEntity> SectionEntity;
};

class IClubhouseServiceModel {
 public:
  virtual ~IClubhouseServiceModel() = default;

  virtual const SectionMap& SectionEntities() const = 0;
  // These give null if there is none.
  virtual std::shared_ptr<PtdSectionEntity> FindSection(int sectionType) const = 0;
  virtual std::shared_ptr<PtdSectionEntity> FindSectionOfRecord(std::int64_t groupRecordId) const = 0;
  virtual std::shared_ptr<ItemSpotEntity> GetItemSpotForItem(int itemSpotId, int sectionType) const = 0;
  virtual std::shared_ptr<ItemSpotEntity> FindItemSpotWithItemInstance(std::int64_t itemInstanceId) const = 0;
};

/// The sections of a clubhouse and its town, and the requests that change them.
class IClubHouseService {
 public:
  virtual ~IClubHouseService() = default;

  virtual bool IsFriendClubhouse() const = 0;
  /// Whether the sections of this session are built. Never for a friend's clubhouse.
  virtual bool IsInitialized() const = 0;
  virtual const IClubhouseServiceModel& Model() const = 0;

  /// These give true if the server has agreed within three seconds; the spot has then changed already.
  virtual Task<bool> NotifyItemSwapped(int spotId, const ClubItemEntity& newItemData) = 0;
  virtual Task<bool> NotifyItemRemoved(int spotId, const ClubItemEntity& oldItemData) = 0;
  /// The outcome comes as a SectionBought and then to the callback, after a minute at the latest.
  virtual void BuildSection(const PtdSectionData& sectionData, Callback<void(bool)> callback = {}) = 0;
};

}  // namespace Plumtide::Services::Clubhouse
