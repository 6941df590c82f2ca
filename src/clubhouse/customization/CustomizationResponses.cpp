/*
 * Applies replies to the player's records and words their errors. TryToSyncData refuses error
 * replies, then Apply checks that the required group and slot records exist, and last the
 * subclass's SyncDataInternal makes its change. The subclasses therefore use at() without checks
 * of their own.
 */
#include "clubhouse/customization/CustomizationResponses.h"

#include <stdexcept>

namespace CV::Framework::Customization {
namespace {

using Error = CustomizationResponse::Error;

/// Makes the slot's record if the group's has none yet.
CustomizationSlotPlayerDataDto& SlotOf(CustomizationGroupPlayerDataDto& group, std::int64_t key) {
  auto& slot = group.CustomizationSlots[key];
  // Indexing with a new key inserts a null pointer, which has to be filled before it is
  // dereferenced.
  if (!slot) slot = std::make_shared<CustomizationSlotPlayerDataDto>();
  return *slot;
}

// Serves groups and slots alike. The parameters are unset until the first change, and an existing
// value for the same id is overwritten.
void SetParam(std::optional<CustomizationParams>& params, const CustomizationParamChangeDto& change) {
  if (!params) params.emplace();
  (*params)[change.ParamId] = change.ParamValue;
}

}  // namespace

// The response's own text wins over the enum's name. Status 3 reads GroupAlreadyExist for an added
// record but UnknownSlot for a removed item.
std::string CustomizationResponse::ErrorMessage() const {
  if (!IsError()) return "";
  // Each response has its own upper bound: status 5 is unknown when removing an item, yet
  // GameItemLocked when setting one.
  if (StatusCode < 0 || StatusCode > MaxPossibleStatusCode()) {
    return fmt::format("[{}] Unknown status code: {}", Name(), StatusCode);
  }
  const std::string name = EnumName(static_cast<StatusCodeValues>(StatusCode));
  return fmt::format("[{}] {}", Name(), GetCustomErrorMessage(StatusCode).value_or(name));
}

Error CustomizationResponse::TryToSyncData(ICustomizationPlayerData& data) const {
  if (IsError()) throw std::logic_error("[CustomizationResponse] check IsError property before TryToSyncData() call");
  const Error error = Apply(data.PlayerData());
  return error ? Error(fmt::format("[{}] {}", Name(), *error)) : std::nullopt;
}

// A slot is looked up only inside a required group, so a subclass that requires a slot must
// require its group too.
Error CustomizationResponse::Apply(CustomizationPlayerData& playerData) const {
  if (const auto id = GetRequiredId()) {
    if (!playerData.contains(*id)) return fmt::format("Don't have player data: {}", *id);
    const auto slot = GetRequiredSlotId();
    if (slot && !playerData.at(*id)->CustomizationSlots.contains(*slot)) {
      return fmt::format("Don't have slot: {}", *slot);
    }
  }
  return SyncDataInternal(playerData);
}

Error AddNewPlayerDataResponse::GetCustomErrorMessage(std::int8_t status) const {
  return status == GroupAlreadyExistCode ? Error("GroupAlreadyExist") : std::nullopt;
}

Error AddNewPlayerDataResponse::SyncDataInternal(CustomizationPlayerData& playerData) const {
  if (!AddedPlayerData) return "the reply has no player data";
  // An existing record is not overwritten; emplace reports it, and the caller gets an error.
  if (playerData.emplace(AddedPlayerData->Id, AddedPlayerData).second) return std::nullopt;
  return fmt::format("already has player data: {}", AddedPlayerData->Id);
}

Error RemovePlayerDataResponse::SyncDataInternal(CustomizationPlayerData& playerData) const {
  playerData.erase(Id);
  return std::nullopt;
}

Error SetGameItemResponse::SyncDataInternal(CustomizationPlayerData& playerData) const {
  SlotOf(*playerData.at(ChangeDto.GroupId), ChangeDto.SlotId).GameItemInstanceId = ChangeDto.GameItemInstanceId;
  return std::nullopt;
}

// Apply has made sure that the slot's record exists, so SlotOf adds none here. An item id of 0
// means an empty slot and is refused before anything is written.
Error RemoveGameItemResponse::SyncDataInternal(CustomizationPlayerData& playerData) const {
  CustomizationSlotPlayerDataDto& slot = SlotOf(*playerData.at(ChangeDto.GroupId), ChangeDto.SlotId);
  if (slot.GameItemInstanceId == 0) return fmt::format("Don't have item in slot: {}", ChangeDto.SlotId);
  // The slot's record stays in the group with its parameters; just the item id changes.
  slot.GameItemInstanceId = ChangeDto.GameItemInstanceId;
  return std::nullopt;
}

Error SetGroupParamResponse::SyncDataInternal(CustomizationPlayerData& playerData) const {
  SetParam(playerData.at(ChangeDto.GroupId)->Params, ChangeDto);
  return std::nullopt;
}

Error SetSlotParamResponse::SyncDataInternal(CustomizationPlayerData& playerData) const {
  // A slot without a record gets one here, since this response doesn't require it.
  SetParam(SlotOf(*playerData.at(ChangeDto.GroupId), ChangeDto.SlotId).Params, ChangeDto);
  return std::nullopt;
}

}  // namespace CV::Framework::Customization
