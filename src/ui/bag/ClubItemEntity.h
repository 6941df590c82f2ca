#pragma once

#include <cstdint>
#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Services::Clubhouse::Catalog::Domain {

/// An item is Unlocked while it stands on no spot. None is the state of a placeholder.
enum class ClubItemState { None, Unlocked, Placed, Locked };
DESCRIBE_ENUM(ClubItemState, None, Unlocked, Placed, Locked)

/// One instance of a club item that the player owns, or the placeholder of an empty spot.
class ClubItemEntity {
 public:
  static constexpr std::int64_t PlaceholderId = -1;

  ClubItemEntity(std::shared_ptr<ClubItemData> data, std::int64_t instanceId, ClubItemState itemState)
      : Data(std::move(data)), InstanceId(instanceId), _itemState(itemState) {}

  const ReactiveProperty<ClubItemState>& ItemState() const { return _itemState; }
  void ChangeState(ClubItemState state) { _itemState = state; }

  const std::shared_ptr<ClubItemData> Data;
  const std::int64_t InstanceId;

 private:
  ReactiveProperty<ClubItemState> _itemState;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain
