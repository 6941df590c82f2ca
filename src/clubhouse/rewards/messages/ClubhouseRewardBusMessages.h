/*
 * Defines the messages that pass between the reward service and the network handlers, with the
 * status and payout they carry. The syncs bring counts and claim replies from the server, and the
 * notify asks it for a claim. The DESCRIBE lists repeat the field names, so they must change along
 * with the fields.
 */
#pragma once

// The rewards that built sections collect over time, and claiming them.

#include <cstdint>
#include <optional>

#include "framework/core/messages/Message.h"
#include "platform/core/OrderedMap.h"
#include "ui/currency/CurrencyType.h"

namespace Plumtide::Services::Clubhouse {

enum class ClaimClubhouseRewardStatusCode : std::int8_t {
  // Also made on this side: for a code not listed here, a claim without a reply, or a section
  // without a record.
  Unknown = -128,
  Success = 0,
  InternalError = 1,
  WrongRequest = 2
};
DESCRIBE_ENUM(ClaimClubhouseRewardStatusCode, Unknown, Success, InternalError, WrongRequest)

/// What one claim has paid.
struct SectionReward {
  DESCRIBE(SectionReward, (), (Currencies, Exp))

  OrderedMap<Catalog::Domain::CurrencyType, std::int64_t> Currencies;
  std::int64_t Exp = 0;
};

}  // namespace Plumtide::Services::Clubhouse

namespace Plumtide::PlatformClient::Messages::Sync::Clubhouse::ClubhouseReward {

struct ClubhouseRewardsSync : MessageSync {
  DESCRIBE(ClubhouseRewardsSync, (MessageSync), (SectionsRewardsCount))

  /// How many are waiting, by the section's customization group.
  std::optional<OrderedMap<std::int64_t, std::int64_t>> SectionsRewardsCount;
};

struct ClubhouseNewRewardSync : MessageSync {
  DESCRIBE(ClubhouseNewRewardSync, (MessageSync), (CustomizationGroupId, RewardsCount))

  std::int64_t CustomizationGroupId = 0;
  // The section's whole count, not an increase: the service compares it with what the bubbles
  // already show.
  int RewardsCount = 0;
};

struct ClaimClubhouseRewardSync : MessageSync {
  DESCRIBE(ClaimClubhouseRewardSync, (MessageSync), (StatusCode, CustomizationPlayerGroupId, Reward))

  Services::Clubhouse::ClaimClubhouseRewardStatusCode StatusCode{};
  std::int64_t CustomizationPlayerGroupId = 0;
  // Empty when the reply held no reward. The status, not this field, decides whether the bubble
  // goes.
  std::optional<Services::Clubhouse::SectionReward> Reward;
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Clubhouse::ClubhouseReward

namespace Plumtide::PlatformClient::Messages::Notify::Clubhouse::ClubhouseReward {

struct ClaimClubhouseRewardNotify : MessageNotify {
  DESCRIBE(ClaimClubhouseRewardNotify, (MessageNotify), (CustomizationPlayerGroupId, RewardAmount))

  std::int64_t CustomizationPlayerGroupId = 0;
  // Its 16 bits are the reason why the service caps a section's total.
  std::int16_t RewardAmount = 0;
};

}  // namespace Plumtide::PlatformClient::Messages::Notify::Clubhouse::ClubhouseReward
