/*
 * Extends the profile service with a lookup of any player's statistics, which answers through a
 * callback.
 */
#pragma once

#include "profile/player/ProfileService.h"

namespace CV::Framework::Profile {
class ILevelStrategy;
}

namespace Plumtide::Profile {

class PTDProfileService final : public CV::Framework::Profile::ProfileService, public IPTDProfileService {
 public:
  DESCRIBE_BASES(PTDProfileService, ProfileService, IPTDProfileService)

  void GetUserStatistics(std::int64_t userId, Callback<void(std::optional<UserProfileData>)> callback) override;

 private:
  // Runs on after the call returns, until the answer or the timeout.
  Task<> FetchStatistics(int userId, Callback<void(std::optional<UserProfileData>)> callback);
  UserProfileData Read(const CV::Framework::Profile::StatisticsSync& sync) const;
  template <class Number>
  Number NumberOf(const std::string* text) const;

  // Works out the level of the player asked about; the model has its own injected strategy for the
  // signed-in one.
  Inject<CV::Framework::Profile::ILevelStrategy> _levelStrategy;
};

}  // namespace Plumtide::Profile
