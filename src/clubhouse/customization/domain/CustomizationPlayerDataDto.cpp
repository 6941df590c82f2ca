/*
 * Turns a customization record from the server, with its slots and parameters, into the shared
 * objects that the client holds.
 */
#include "clubhouse/customization/domain/CustomizationPlayerDataDto.h"

#include "protocol/common/CustomizationCommands.h"

namespace CV::Framework::Customization {
namespace {

// Keeps an absent map apart from an empty one: the first gives nullopt, the second an empty
// CustomizationParams. A value that is absent inside the map becomes an empty string, so its id is
// kept.
std::optional<CustomizationParams> ParseParams(const Nio::Map<std::int32_t, Nio::String>& params) {
  if (!params) return std::nullopt;
  CustomizationParams parsed;
  for (const auto& [id, value] : *params) parsed[id] = value.value_or("");
  return parsed;
}

}  // namespace

std::shared_ptr<CustomizationGroupPlayerDataDto> ParsePlayerData(
    std::int64_t id, const std::optional<Nio::CustomizationGroupPlayerData>& record) {
  if (!record) return nullptr;
  CustomizationGroupPlayerDataDto group{.Id = id, .GroupId = record->groupId, .Params = ParseParams(record->params)};
  for (const auto& [key, slot] : Nio::OrEmpty(record->customizationSlots)) {
    group.CustomizationSlots[key] = std::make_shared<CustomizationSlotPlayerDataDto>(
        CustomizationSlotPlayerDataDto{slot.id, slot.slotId, slot.gameItemInstanceId, ParseParams(slot.params)});
  }
  return std::make_shared<CustomizationGroupPlayerDataDto>(std::move(group));
}

}  // namespace CV::Framework::Customization
