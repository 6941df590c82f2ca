#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Profile {

struct LevelUpRewardData {
  bool operator==(const LevelUpRewardData&) const = default;

  /// The id of a currency or of an item.
  std::int64_t Currency = 0;
  std::int64_t Amount = 0;
  DESCRIBE(LevelUpRewardData, (), (Currency, Amount))
};

struct LevelUpParameters {
  int Level = 0;
  /// The gifts of all unclaimed levels, summed up.
  std::vector<LevelUpRewardData> RewardDataList;
  DESCRIBE(LevelUpParameters, (), (Level, RewardDataList))
};

/// Sent again after each change of the level, until its gifts are claimed.
struct LevelUpSignal : Signal {
  DESCRIBE(LevelUpSignal, (Signal), (Parameters))
  LevelUpParameters Parameters;
};

class IProfileService {
 public:
  virtual ~IProfileService() = default;

  /// Sends a LevelUpSignal if there are gifts to claim.
  virtual void CheckNewLevel() = 0;
  /// Claims the gifts up to the present level.
  virtual void ClaimLevelUpGift() = 0;
};

}  // namespace CV::Framework::Profile

namespace Plumtide::Profile {

/// What a player's profile shows.
struct UserProfileData {
  bool IsOwner = false;
  std::int64_t UserId = 0;
  std::string UserName;
  int Level = 0;
  std::string ClubHouseName;
  std::string CupName;
  std::string AboutMe;
  int BingosWon = 0;
  int BingosCalled = 0;
  std::vector<int> LastItemsOwned;
  int ItemsOwned = 0;
  std::int64_t EstimatedWorth = 0;
};

class IPTDProfileService : public virtual CV::Framework::Profile::IProfileService {
 public:
  /// Calls back with none after two seconds without a reply, and not at all for a negative id. The owner's flag and
  /// the two names are the caller's to fill in.
  virtual void GetUserStatistics(std::int64_t userId, Callback<void(std::optional<UserProfileData>)> callback) = 0;
};

}  // namespace Plumtide::Profile
