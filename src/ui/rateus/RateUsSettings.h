/*
 * Holds the values that steer rating and feedback: a settings struct with its asset address, and
 * two configs that tie named keys to their fields. The fields get their initial values before the
 * constructors map them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/params/Config.h"

namespace CV::Framework::RateUs {

using Configs::Configs::Config;

enum class LogType { RateUs };
DESCRIBE_ENUM(LogType, RateUs)

struct RateUsSettings {
  static constexpr const char* AssetAddress = "Settings/CV RateUs/RateUsSettings";

  std::string EditorIdentifier;
  std::string IosIdentifier;
  std::string FacebookIdentifier;
  // At 0 the window opens with every star dark, and submitting it like that sends a rating of 0.
  std::uint8_t DefaultStarEnabledInPopup = 0;
  // While this is false a low rating still sends its signals, but no feedback window follows.
  bool IsFeedbackPopupAvailable = false;
  DESCRIBE(RateUsSettings, (),
           (EditorIdentifier, IosIdentifier, FacebookIdentifier, DefaultStarEnabledInPopup, IsFeedbackPopupAvailable))
};

struct RateUsDataConfig final : Config {
  DESCRIBE_BASES(RateUsDataConfig, Config)
  RateUsDataConfig() {
    Map("APP_LAUNCH_COUNT_NEEDED_TO_RATE_APP", AppLaunchCountNeededToRateApp);
    Map("PLAYED_GAMES_IN_A_ROW_NEEDED_TO_RATE_APP", PlayedGamesInARowNeededToRateApp);
    Map("MINIMUM_STARS_FOR_STORE_REDIRECT", MinimumStarsForStoreRedirect);
  }

  // Reaching either this or the count of games below is enough.
  int AppLaunchCountNeededToRateApp = 3;
  int PlayedGamesInARowNeededToRateApp = 4;
  int MinimumStarsForStoreRedirect = 4;
};

struct RateUsConfig final : Config {
  DESCRIBE_BASES(RateUsConfig, Config)
  RateUsConfig() { Map("FEEDBACK_EMAIL_ADDRESS", FeedBackEmailAddress); }

  // While this is empty, SendFeedback opens nothing.
  std::string FeedBackEmailAddress;
};

}  // namespace CV::Framework::RateUs
