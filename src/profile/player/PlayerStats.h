/*
 * Plain records that carry a player's balances and account flags from the network handlers to the
 * model.
 */
#pragma once

#include <cstdint>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Profile {

// The handlers fill it by position, so a change in the order of fields must be made there too.
struct PlayerStats {
  int UserID = 0;
  std::int64_t Rating = 0;
  std::int64_t Balance = 0;
  /// In hundredths of a point.
  std::int64_t Experience = 0;
  int Energy = 0;
  int Gems = 0;
  int Tokens = 0;
  DESCRIBE(PlayerStats, (), (UserID, Rating, Balance, Experience, Energy, Gems, Tokens))
};

// Filled by position as well.
struct PlayerAttributes {
  bool Vip = false;
  bool SVip = false;
  bool Admin = false;
  bool Employee = false;
  bool Guest = false;
  DESCRIBE(PlayerAttributes, (), (Vip, SVip, Admin, Employee, Guest))
};

}  // namespace CV::Framework::Profile
