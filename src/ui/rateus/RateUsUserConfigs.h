#pragma once

#include "framework/config/user/PropertyUserConfig.h"

namespace CV::Framework::RateUs {

using UserConfig::PropertyBased::Config::PropertyUserConfig;

struct RateUsPropertyUserConfig : PropertyUserConfig {
  DESCRIBE_BASES(RateUsPropertyUserConfig, PropertyUserConfig)
  RateUsPropertyUserConfig() {
    Map("USER_CFG_DONT_SHOW_RATING_POPUP", AppAlreadyRated);
    Map("USER_CFG_PLAYED_GAMES_IN_A_ROW", PlayedGamesInARow);
  }

  ReactiveProperty<bool> AppAlreadyRated;
  ReactiveProperty<int> PlayedGamesInARow;
};

}  // namespace CV::Framework::RateUs

namespace Plumtide::Scenes::Generic::RateUsPopUp {

/// It does not describe the framework's config as a base, since that has an instance of its own.
struct RateUsDataUserConfig final : CV::Framework::RateUs::RateUsPropertyUserConfig {
  DESCRIBE_BASES(RateUsDataUserConfig, CV::Framework::UserConfig::PropertyBased::Config::PropertyUserConfig)
  RateUsDataUserConfig() {
    Map("USER_CFG_LAST_SHOWED_RATE_US_TIME", LastShowedPopUpTimestamp);
    Map("USER_CFG_RAT_US_SHOWED_AMOUNT", PopUpShowedAmount);
  }

  ReactiveProperty<int> LastShowedPopUpTimestamp;
  ReactiveProperty<int> PopUpShowedAmount;
};

}  // namespace Plumtide::Scenes::Generic::RateUsPopUp
