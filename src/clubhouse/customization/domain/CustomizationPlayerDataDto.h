#pragma once

// What a player has built and placed, as the customization client holds it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/reflection/Describe.h"

namespace Nio {
struct CustomizationGroupPlayerData;
}

namespace CV::Framework::Customization {

using CustomizationParams = OrderedMap<int, std::string>;

struct CustomizationSlotPlayerDataDto {
  std::int64_t Id = 0;
  /// The slot of the configuration that this one fills.
  std::int64_t SlotId = 0;
  /// 0 while the slot is empty.
  std::int64_t GameItemInstanceId = 0;
  std::optional<CustomizationParams> Params;
  DESCRIBE(CustomizationSlotPlayerDataDto, (), (Id, SlotId, GameItemInstanceId, Params))
};

struct CustomizationGroupPlayerDataDto {
  /// The id of this record.
  std::int64_t Id = 0;
  /// The group of the configuration that it is an instance of.
  std::int64_t GroupId = 0;
  std::optional<CustomizationParams> Params;
  OrderedMap<std::int64_t, std::shared_ptr<CustomizationSlotPlayerDataDto>> CustomizationSlots;
  DESCRIBE(CustomizationGroupPlayerDataDto, (), (Id, GroupId, Params, CustomizationSlots))
};

/// By record id. A record that the server has sent as absent is null.
using CustomizationPlayerData = OrderedMap<std::int64_t, std::shared_ptr<CustomizationGroupPlayerDataDto>>;

/// Null for an absent record.
std::shared_ptr<CustomizationGroupPlayerDataDto> ParsePlayerData(
    std::int64_t id, const std::optional<Nio::CustomizationGroupPlayerData>& record);

}  // namespace CV::Framework::Customization
