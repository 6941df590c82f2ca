/*
 * Defines the claim for a tutorial stage's reward and the answer to it, each carrying the stage's
 * name.
 */
#pragma once

// Claiming the reward for a stage of the tutorial.

#include <string>

#include "framework/core/messages/Message.h"

namespace Plumtide::PlatformClient::Messages::Sync::Ftue::Domain {

enum class FtueRewardStatus { Success, AlreadyClaimed, Absent };
DESCRIBE_ENUM(FtueRewardStatus, Success, AlreadyClaimed, Absent)

}  // namespace Plumtide::PlatformClient::Messages::Sync::Ftue::Domain

namespace Plumtide::PlatformClient::Messages::Sync::Ftue {

// A new message starts as `Success`, the enumerator with value 0, so the status says nothing until
// the answer has been copied in.
struct FtueRewardClaimSync : MessageSync {
  DESCRIBE(FtueRewardClaimSync, (MessageSync), (FtueRewardStatus, FtueStageName))

  Domain::FtueRewardStatus FtueRewardStatus{};
  std::string FtueStageName;
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Ftue

namespace Plumtide::PlatformClient::Messages::Notify::Ftue {

struct FtueClaimRewardNotify : MessageNotify {
  DESCRIBE(FtueClaimRewardNotify, (MessageNotify), (FtueStageName))

  std::string FtueStageName;
};

}  // namespace Plumtide::PlatformClient::Messages::Notify::Ftue
