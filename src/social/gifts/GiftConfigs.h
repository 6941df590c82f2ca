#pragma once

// The server's limits for gifts. It enforces them itself; the screens only go by them.

#include <cstdint>
#include <string>

#include "framework/config/params/Config.h"

namespace CV::Framework::Gifts {

using Configs::Configs::Config;

struct GiftsConfig final : Config {
  DESCRIBE_BASES(GiftsConfig, Config)

  GiftsConfig();

  bool GiftsEnabled = false;
  int MaxGiftsPerFriend = 0;
  int MaxSentTotal = 0;
  int MaxReceivedTotal = 0;
  int MaxUnclaimed = 0;
  std::string ResetPeriodStartTime;
  int ResetPeriodHours = 0;
  std::int64_t DefaultProductId = 0;
};

struct GiftRequestsConfig final : Config {
  DESCRIBE_BASES(GiftRequestsConfig, Config)

  GiftRequestsConfig();

  bool GiftRequestsEnabled = false;
  int MaxSent = 0;
  int MaxHelpCountPerRequest = 0;
  int HelpCountToCollect = 0;
  int ResetPeriodHours = 0;
  std::string ResetPeriodStartTime;
};

}  // namespace CV::Framework::Gifts
