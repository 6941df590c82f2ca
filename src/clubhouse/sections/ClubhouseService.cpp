/*
 * Keeps the sections and their item spots in step with the player's customization records, and
 * asks the server to change those records. When the client has loaded, the section configs go into
 * the model and recorded items onto their spots; later record events repeat all or part of this. A
 * request goes through CustomizationManager and then waits for a record event or a timeout, while
 * the handlers set in Initialize update the model. Illegal items are reported and removed, and
 * free sections are built unasked.
 */
#include "clubhouse/sections/ClubhouseService.h"

#include "clubhouse/customization/CustomizationManager.h"
#include "clubhouse/sections/domain/SectionConfigHelper.h"
#include "clubhouse/world/StartCameraPosition.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Strings.h"
#include "services/crashlytics/ICrashlyticsManager.h"

using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemState;

namespace Plumtide::Services::Clubhouse {
namespace {

using namespace CV::Framework::Customization;

constexpr Seconds ChangeTimeout = 3s;
constexpr Seconds BuildTimeout = 60s;

// Gives 0 for a spot without a record; callers take ids of 0 or less to mean that no item is
// recorded.
std::int64_t RecordedInstanceId(const ItemSpotEntity& spot) {
  return spot.PlayerDataDto ? spot.PlayerDataDto->GameItemInstanceId : 0;
}

}  // namespace

void ClubhouseService::Initialize() {
  _signalSubscriber->Subscribe<ClientLoadedSignal>(_listening, this, &ClubhouseService::InitializeConfigs);
  _customizationManager->AddNewPlayerDataEvent.Subscribe(_listening, [this] { PlaceAllItems(); });
  _customizationManager->RemovePlayerDataEvent.Subscribe(_listening, [this] { PlaceAllItems(); });
  _customizationManager->PlayerDataEvent.Subscribe(_listening, [this] { OnRecordsReplaced(); });
  _customizationManager->OnePlayerDataUpdateEvent.Subscribe(_listening, [this](std::int64_t recordId) {
    if (const auto section = OwnModel->FindSectionOfRecord(recordId)) UpdateSpots(*section);
  });
}

void ClubhouseService::Dispose() {
  _listening.Renew();
  SectionConfigHelper::ClearAll();
}

void ClubhouseService::InitializeConfigs() {
  Scenes::Clubhouse::StartCameraPosition.reset();
  OwnModel->SetSectionConfig(
      SectionConfigHelper::GetConfigs(*_shopModel, *_customizationManager, *InventoryService, *ProfileModel));
  // Must come before PlaceAllItems: a free section still unlocked from the last session would
  // otherwise be passed over when free sections are built.
  LockUnbuiltSections();
  PlaceAllItems();
  // Set last, so that whoever checks it finds the sections already filled.
  _isInitialized = true;
}

std::shared_ptr<CustomizationGroupPlayerDataDto> ClubhouseService::RecordOf(const PtdSectionEntity& section,
                                                                            const CustomizationPlayerData& records) {
  // A linear search, because the records are matched by group id and not by the map's key. A null
  // result means that the player hasn't built the section.
  for (const auto& [id, record] : records) {
    if (record && record->GroupId == section.Data()->Dto->GroupId) return record;
  }
  return nullptr;
}

// The sections outlast a session, and may have been built by the player of the last one.
void ClubhouseService::LockUnbuiltSections() {
  for (const auto& [type, section] : OwnModel->SectionEntities()) {
    if (!RecordOf(*section, _customizationManager->PlayerData())) section->Lock();
  }
}

void ClubhouseService::PlaceAllItems() {
  Spots illegal;
  for (const auto& [type, section] : OwnModel->SectionEntities()) {
    if (const auto record = RecordOf(*section, _customizationManager->PlayerData()))
      section->SetIsUnlocked(true, record);
    for (const auto& spot : section->AllSpotEntities()) {
      if (!PlaceItem(*spot)) illegal.push_back(spot);
    }
  }
  // Not awaited, so the check for free sections doesn't wait for the server's replies.
  RemoveAllItemsFromSpots(std::move(illegal));
  CheckForFreeLockedSections();
}

bool ClubhouseService::PlaceItem(ItemSpotEntity& spot) {
  const auto item = TakeRecordedItem(spot);
  spot.SetNewItem(item);
  if (!item) return RecordedInstanceId(spot) <= 0;
  // The item is already on the spot by now. If its catalog id isn't among the spot's placeable
  // items, the caller has it removed.
  return std::ranges::count(spot.ItemSpotData->PlacableItems(), item->Data->Id, &ClubItemData::Id) > 0;
}

// More than a lookup: the item it finds is also marked as placed.
std::shared_ptr<ClubItemEntity> ClubhouseService::TakeRecordedItem(const ItemSpotEntity& spot) {
  const std::int64_t instanceId = RecordedInstanceId(spot);
  auto item = instanceId > 0 ? InventoryService->GetItemInstanceById(instanceId) : nullptr;
  if (item) item->ChangeState(ClubItemState::Placed);
  return item;
}

// Takes the list by value, because the coroutine goes on after its caller has returned.
Task<> ClubhouseService::RemoveAllItemsFromSpots(Spots spots) {
  if (spots.empty()) co_return;
  std::vector<std::string> lines;
  for (const auto& spot : spots) {
    lines.push_back(fmt::format("({}, {})", spot->SpotId(), spot->ItemEntity().Value()->Data->Id));
  }
  if (_crashlytics) _crashlytics->LogException(std::runtime_error("Illegal items placed:\n" + Join(lines, "\n")));

  for (const auto& spot : spots) {
    // Looked up anew for each spot, since the records may have changed while the last removal was
    // awaited.
    const auto section = OwnModel->FindSection(spot->ItemSpotData->SectionType);
    if (!section || !section->PlayerDataDto() || RecordedInstanceId(*spot) <= 0) continue;
    // One at a time, because RequestChange takes any record update as its reply and couldn't tell
    // two requests apart.
    co_await NotifyItemRemoved({section->PlayerDataDto()->Id, spot->PlayerDataDto->Id, RecordedInstanceId(*spot)});
  }
}

// Builds spread from parent to child: the record of a new section leads to PlaceAllItems and back
// here, where its free children now have an unlocked parent.
void ClubhouseService::CheckForFreeLockedSections() {
  for (const auto& [type, section] : OwnModel->SectionEntities()) {
    const bool isFree = section->Data()->Dto->PriceProductId < 1;
    if (!isFree || *section->IsUnlocked() || !*section->IsParentUnlocked()) continue;
    // Each build that is answered leads here again, while the others are still under way.
    if (!_freeBuildsUnderWay.insert(type).second) continue;
    // The type is released after a failure as well, so a later check can try again.
    BuildSection(*section->Data(), {this, [this, type] { _freeBuildsUnderWay.erase(type); }});
  }
}

// This follows every refusal, so it must ask the server for nothing: that could be refused again.
void ClubhouseService::OnRecordsReplaced() {
  // Records that come before the client has loaded are taken up by InitializeConfigs.
  if (!_isInitialized) return;
  LockUnbuiltSections();
  for (const auto& [type, section] : OwnModel->SectionEntities()) {
    if (const auto record = RecordOf(*section, _customizationManager->PlayerData()))
      section->SetIsUnlocked(true, record);
    // Used instead of PlaceItem, which would also find illegal items that need a request to
    // remove.
    UpdateSpots(*section);
  }
}

void ClubhouseService::UpdateSpots(const PtdSectionEntity& section) {
  for (const auto& spot : section.AllSpotEntities()) {
    const auto item = TakeRecordedItem(*spot);
    const std::shared_ptr<ClubItemEntity> current = *spot->ItemEntity();
    if (item ? item->InstanceId == current->InstanceId : !spot->HasItem()) continue;
    spot->SetNewItem(item);
    // It may have moved to a spot that was looked at before this one.
    const auto elsewhere = OwnModel->FindItemSpotWithItemInstance(current->InstanceId);
    // The old item is freed unless another spot both holds and records it. Say an item moves from
    // A to B. If B comes first, it already holds the item, which stays Placed. If A comes first,
    // the item turns Unlocked, and then Placed again when B is read.
    if (!elsewhere || RecordedInstanceId(*elsewhere) != current->InstanceId)
      current->ChangeState(ClubItemState::Unlocked);
  }
}

// Gathers the three ids a request needs: the section's record, the spot's record and the item
// instance. The section is found through the item, so a spot id from another section gives no
// result.
std::optional<ClubhouseService::Change> ClubhouseService::GetCustomizationGameItemChangeDto(
    int spotId, const ClubItemEntity& item) const {
  const auto section = Model().FindSection(item.Data->SectionType);
  const auto spot = section ? section->GetItemSpotEntity(spotId) : nullptr;
  if (!spot) {
    CVLog::LogError(PTDLogType::Clubhouse, "Can't find config spot ID: {0}", spotId);
    return std::nullopt;
  }
  if (!section->PlayerDataDto() || !spot->PlayerDataDto) {
    CVLog::LogError(PTDLogType::Clubhouse, "No group player data for group id {0} and spot id {1}",
                    section->Data()->Dto->GroupId, spotId);
    return std::nullopt;
  }
  return Change{section->PlayerDataDto()->Id, spot->PlayerDataDto->Id, item.InstanceId};
}

Task<bool> ClubhouseService::NotifyItemSwapped(int spotId, const ClubItemEntity& newItemData) {
  return RequestChange(&CustomizationManager::SetGameItem, GetCustomizationGameItemChangeDto(spotId, newItemData));
}

Task<bool> ClubhouseService::NotifyItemRemoved(int spotId, const ClubItemEntity& oldItemData) {
  return RequestChange(&CustomizationManager::RemoveGameItem, GetCustomizationGameItemChangeDto(spotId, oldItemData));
}

Task<bool> ClubhouseService::NotifyItemRemoved(Change changeDto) {
  return RequestChange(&CustomizationManager::RemoveGameItem, changeDto);
}

Task<bool> ClubhouseService::RequestChange(Request request, std::optional<Change> change) {
  // Ids that couldn't be found end here as a plain failure, with nothing sent.
  if (!change) co_return false;
  bool replied = false;
  // Ends with the coroutine, so the handler can't outlive the local flag it refers to. Subscribing
  // before the request means that even an immediate reply is noticed.
  const Scope waiting(this);
  _customizationManager->OnePlayerDataUpdateEvent.Subscribe(waiting, [&replied] { replied = true; });
  try {
    std::invoke(request, *_customizationManager, *change);
  } catch (const std::runtime_error& error) {
    CVLog::LogException(error);
    co_return false;
  }
  const Deadline deadline(ChangeTimeout, TimeKind::Unscaled);
  co_await WaitUntil([&] { return replied || deadline.HasPassed(); });
  // False means only that no update came within three seconds, not that the server did nothing.
  co_return replied;
}

void ClubhouseService::BuildSection(const PtdSectionData& sectionData, Callback<void(bool)> callback) {
  Build(sectionData.Type, std::move(callback));
}

Task<> ClubhouseService::Build(int sectionType, Callback<void(bool)> callback) {
  const auto groups = _customizationManager->GetAllConfigsWithType(sectionType);
  // Only the first config of the type is used. Without one, the short circuit keeps front() off an
  // empty list and the build fails at once.
  const bool isSuccess = !groups.empty() && co_await RequestGroup(groups.front()->GroupId);
  // Sent for failures too, and before the callback runs.
  _signalSender->Send(SectionBought{.SectionType = sectionType, .IsSuccess = isSuccess});
  callback(isSuccess);
}

Task<bool> ClubhouseService::RequestGroup(std::int64_t groupId) {
  // Empty while undecided, true once built, false once refused.
  std::optional<bool> result;
  const Scope waiting(this);
  // Only a record of the requested group settles the wait, since other sections may be built at
  // the same time.
  _customizationManager->AddNewPlayerDataEvent.Subscribe(waiting, [&](std::int64_t recordId) {
    if (_customizationManager->GetGroupPlayerData(recordId)->GroupId == groupId) result = true;
  });
  // A refusal has all records sent again.
  _customizationManager->PlayerDataEvent.Subscribe(waiting, [&result] { result = result.value_or(false); });
  _customizationManager->AddNewPlayerDataGroup(groupId);

  const Deadline deadline(BuildTimeout, TimeKind::Unscaled);
  co_await WaitUntil([&] { return result || deadline.HasPassed(); });
  // Still empty when the sixty seconds have run out, which counts as a failure.
  co_return result.value_or(false);
}

}  // namespace Plumtide::Services::Clubhouse
