/*
 * Picks the stinger for a collected reward from the kind that the signal carries.
 */
#include "engine/audiosignals/GenericAudioSignals.h"

#include <stdexcept>

namespace Plumtide::Scenes::Generic::Signals::Audio::Stingers {

std::string RewardCollected::SettingName() const {
  switch (CollectedRewardType) {
    case CollectedRewardType::Normal:
      return "Stingers/stg_pt_reward_collect_normal.asset";
    case CollectedRewardType::Special:
      return "Stingers/stg_pt_reward_collect_special.asset";
    case CollectedRewardType::VerySpecial:
      return "Stingers/stg_pt_reward_collect_very_special.asset";
  }
  // Reached only by a value outside the three kinds, or by a new one that has been given no case
  // above.
  throw std::out_of_range("Unknown collected reward type " + EnumName(CollectedRewardType));
}

}  // namespace Plumtide::Scenes::Generic::Signals::Audio::Stingers
