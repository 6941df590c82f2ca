#pragma once

// Claiming the reward for a stage of the tutorial.

#include <string>

#include "framework/core/messages/Message.h"

namespace Plumtide::Services::FTUE {

enum class FtueRewardStatus { Success, AlreadyClaimed, Absent };
DESCRIBE_ENUM(FtueRewardStatus, Success, AlreadyClaimed, Absent)

struct FtueRewardClaimSync : MessageSync {
  DESCRIBE(FtueRewardClaimSync, (MessageSync), (FtueRewardStatus, FtueStageName))

  FTUE::FtueRewardStatus FtueRewardStatus{};
  std::string FtueStageName;
};

struct FtueClaimRewardNotify : MessageNotify {
  DESCRIBE(FtueClaimRewardNotify, (MessageNotify), (FtueStageName))

  std::string FtueStageName;
};

}  // namespace Plumtide::Services::FTUE
