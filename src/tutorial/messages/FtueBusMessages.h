#pragma once

// Claiming the reward for a stage of the tutorial.

#include <string>

#include "framework/core/messages/Message.h"

namespace Plumtide::PlatformClient::Messages::Sync::Ftue::Domain {

enum class FtueRewardStatus { Success, AlreadyClaimed, Absent };
DESCRIBE_ENUM(FtueRewardStatus, Success, AlreadyClaimed, Absent)

}  // namespace Plumtide::PlatformClient::Messages::Sync::Ftue::Domain

namespace Plumtide::Services::FTUE {

struct FtueRewardClaimSync : MessageSync {
  DESCRIBE(FtueRewardClaimSync, (MessageSync), (FtueRewardStatus, FtueStageName))

  PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus FtueRewardStatus{};
  std::string FtueStageName;
};

struct FtueClaimRewardNotify : MessageNotify {
  DESCRIBE(FtueClaimRewardNotify, (MessageNotify), (FtueStageName))

  std::string FtueStageName;
};

}  // namespace Plumtide::Services::FTUE
