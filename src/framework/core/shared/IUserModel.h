/*
 * Gives features a read-only view of the player's state. Each value except the level progress is a
 * const reference to a ReactiveProperty, so a reader follows the live value without being able to
 * assign it. The caller holds a reference, not a copy, and must not use it after the property is
 * gone.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::SharedModels::User {

/// The signed-in player, as the features may see them. The profile service keeps it up to date.
class IUserModel {
 public:
  virtual ~IUserModel() = default;

  virtual const ReactiveProperty<std::string>& UserName() const = 0;
  // An int here, while UserIdentifiedSignal carries a 64-bit UserId: going from that to this one
  // narrows.
  virtual const ReactiveProperty<int>& UserId() const = 0;
  virtual const ReactiveProperty<std::string>& Email() const = 0;
  virtual const ReactiveProperty<std::int16_t>& Level() const = 0;
  virtual const ReactiveProperty<int>& AvatarVersion() const = 0;
  virtual const ReactiveProperty<std::int64_t>& Rating() const = 0;
  virtual const ReactiveProperty<std::int64_t>& Balance() const = 0;
  virtual const ReactiveProperty<std::int64_t>& Experience() const = 0;
  virtual const ReactiveProperty<int>& Energy() const = 0;
  virtual const ReactiveProperty<int>& Gems() const = 0;
  virtual const ReactiveProperty<int>& Tokens() const = 0;
  virtual const ReactiveProperty<int>& EnergyBonusNum() const = 0;
  virtual const ReactiveProperty<int>& EnergyNextRecoveryInSec() const = 0;
  virtual const ReactiveProperty<bool>& Vip() const = 0;
  virtual const ReactiveProperty<bool>& SVip() const = 0;
  virtual const ReactiveProperty<bool>& Admin() const = 0;
  virtual const ReactiveProperty<bool>& Employee() const = 0;
  virtual const ReactiveProperty<bool>& Guest() const = 0;

  // A plain value, not a property: the caller gets a snapshot and asks again to see a change.
  virtual std::int16_t GetLevelProgress() const = 0;
};

}  // namespace CV::Framework::SharedModels::User
