#pragma once

#include <set>

#include "clubhouse/sections/ClubhouseServiceModel.h"
#include "framework/core/clearable/IClearable.h"
#include "platform/container/Inject.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Core::Signals {
class ISignalSender;
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Crashlytics {
class ICrashlyticsManager;
}
namespace CV::Framework::Customization {
class CustomizationManager;
}
namespace CV::Framework::Shop {
class IShopModel;
}

namespace Plumtide::Services::Clubhouse {
using CV::Framework::Clearable::IClearable;

using Catalog::Domain::ClubItemEntity;

/// The player's own clubhouse. After each login it builds the sections, puts the placed items on their spots, has
/// those taken back that do not belong there, and builds every free section whose parent is built.
///
/// It must hear of the login after the UtilityItemService, which has the club items rebuilt.
class ClubhouseService : public Object,
                         public IClubHouseService,
                         public IClearable,
                         public IInitializable,
                         public IDisposable {
 public:
  DESCRIBE_BASES(ClubhouseService, IClubHouseService, IClearable)

  void Initialize() override;
  void Dispose() override;
  void Clear() override { _isInitialized = false; }

  bool IsFriendClubhouse() const override { return false; }
  bool IsInitialized() const override { return _isInitialized; }
  const IClubhouseServiceModel& Model() const override { return *OwnModel; }

  Task<bool> NotifyItemSwapped(int spotId, const ClubItemEntity& newItemData) override;
  Task<bool> NotifyItemRemoved(int spotId, const ClubItemEntity& oldItemData) override;
  Task<bool> NotifyItemRemoved(CV::Framework::Customization::CustomizationGameItemChangeDto changeDto);
  void BuildSection(const PtdSectionData& sectionData, Callback<void(bool)> callback = {}) override;

 protected:
  static std::shared_ptr<CustomizationGroupPlayerDataDto> RecordOf(
      const PtdSectionEntity& section, const CV::Framework::Customization::CustomizationPlayerData& records);

  Inject<ClubhouseServiceModel> OwnModel;
  Inject<IInventoryService> InventoryService;
  Inject<IUserModel> ProfileModel;

 private:
  using Change = CV::Framework::Customization::CustomizationGameItemChangeDto;
  using Request = void (CV::Framework::Customization::CustomizationManager::*)(const Change&);
  using Spots = std::vector<std::shared_ptr<ItemSpotEntity>>;

  void InitializeConfigs();
  void LockUnbuiltSections();
  void PlaceAllItems();
  /// Whether the spot accepts what its record names.
  bool PlaceItem(ItemSpotEntity& spot);
  std::shared_ptr<ClubItemEntity> TakeRecordedItem(const ItemSpotEntity& spot);
  Task<> RemoveAllItemsFromSpots(Spots spots);
  void CheckForFreeLockedSections();
  void OnRecordsReplaced();
  void UpdateSpots(const PtdSectionEntity& section);

  std::optional<Change> GetCustomizationGameItemChangeDto(int spotId, const ClubItemEntity& item) const;
  Task<bool> RequestChange(Request request, std::optional<Change> change);
  Task<> Build(int sectionType, Callback<void(bool)> callback);
  Task<bool> RequestGroup(std::int64_t groupId);

  Inject<CV::Framework::Customization::CustomizationManager> _customizationManager;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  InjectOptional<CV::Framework::Crashlytics::ICrashlyticsManager> _crashlytics;
  Scope _listening{this};
  /// By section type.
  std::set<int> _freeBuildsUnderWay;
  bool _isInitialized = false;
};

}  // namespace Plumtide::Services::Clubhouse
