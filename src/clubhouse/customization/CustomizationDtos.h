#pragma once

// Customization as the server describes it: groups of slots, and the changes that can be asked for.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clubhouse/customization/domain/CustomizationPlayerDataDto.h"
#include "framework/core/Namespaces.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Customization {

struct CustomizationSlotDto {
  std::int64_t GroupId = 0;
  /// The slot's number within the game, not its key.
  int SlotId = 0;
  OrderedMap<int, std::optional<std::string>> Attributes;
  std::vector<std::int64_t> AvailableGameItemTypes;
  std::vector<std::int64_t> AvailableGameItems;
  DESCRIBE(CustomizationSlotDto, (), (GroupId, SlotId, Attributes, AvailableGameItemTypes, AvailableGameItems))
};

struct CustomizationGroupDto {
  std::int64_t GroupId = 0;
  bool IsLockObjects = false;
  /// The slots by their keys.
  OrderedMap<std::int64_t, CustomizationSlotDto> CustomizationObjects;
  int Type = 0;
  /// Groups of the same configuration, which owns them.
  std::vector<std::weak_ptr<const CustomizationGroupDto>> Children;
  std::int64_t PriceProductId = 0;
  DESCRIBE(CustomizationGroupDto, (), (GroupId, IsLockObjects, CustomizationObjects, Type, PriceProductId))
};

/// By group id.
using CustomizationConfigMap = OrderedMap<std::int64_t, std::shared_ptr<const CustomizationGroupDto>>;

// In a change, `GroupId` is the id of the player's group record and `SlotId` the key of a slot record in it.

struct CustomizationGameItemChangeDto {
  std::int64_t GroupId = 0;
  std::int64_t SlotId = 0;
  std::int64_t GameItemInstanceId = 0;
  DESCRIBE(CustomizationGameItemChangeDto, (), (GroupId, SlotId, GameItemInstanceId))
};

struct CustomizationParamChangeDto {
  std::int64_t GroupId = 0;
  int ParamId = 0;
  std::string ParamValue;
  DESCRIBE(CustomizationParamChangeDto, (), (GroupId, ParamId, ParamValue))
};

struct CustomizationSlotParamChangeDto : CustomizationParamChangeDto {
  std::int64_t SlotId = 0;
  DESCRIBE(CustomizationSlotParamChangeDto, (CustomizationParamChangeDto), (SlotId))
};

}  // namespace CV::Framework::Customization
