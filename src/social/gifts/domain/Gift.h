#pragma once

// Gifts between friends, and the bonuses that the web API keeps.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Gifts {

enum class LogType { Gifts };
DESCRIBE_ENUM(LogType, Gifts)

namespace GiftType {
inline constexpr int Unknown = 0;
inline constexpr int PlayerToPlayer = 1;
inline constexpr int GiftRequest = 2;
inline constexpr int GiftRequestResponse = 3;
}  // namespace GiftType

namespace SenderType {
inline constexpr int Unknown = 0;
inline constexpr int Buddy = 1;
inline constexpr int Clansman = 2;
}  // namespace SenderType

namespace RecipientType {
inline constexpr int Unknown = 0;
inline constexpr int Buddy = 1;
inline constexpr int Clan = 2;
inline constexpr int HelpRequest = 3;
}  // namespace RecipientType

enum class GiftSendResult : std::int8_t {
  Unknown = -128,
  Success = 0,
  InternalError,
  MaxNumberSentTotal,
  InvalidGiftTarget,
  MaxNumberReceivedTotal,
  MaxNumberPerTarget,
  MaxNumberUnclaimed,
  InvalidProduct,
};
DESCRIBE_ENUM(GiftSendResult, Unknown, Success, InternalError, MaxNumberSentTotal, InvalidGiftTarget,
              MaxNumberReceivedTotal, MaxNumberPerTarget, MaxNumberUnclaimed, InvalidProduct)

enum class GiftClaimResult : std::int8_t { Unknown = -128, Success = 0, InternalError, UnknownGift };
DESCRIBE_ENUM(GiftClaimResult, Unknown, Success, InternalError, UnknownGift)

struct Gift {
  DESCRIBE(Gift, (), (Id, TypeId, SenderTypeId, SenderId, RecipientTypeId, RecipientId, ProductId))

  std::int64_t Id = 0;
  int TypeId = GiftType::Unknown;
  int SenderTypeId = SenderType::Unknown;
  std::int64_t SenderId = 0;
  int RecipientTypeId = RecipientType::Unknown;
  std::int64_t RecipientId = 0;
  /// The shop bundle inside.
  std::int64_t ProductId = 0;
};

using GiftPtr = std::shared_ptr<Gift>;

/// A bonus from outside the game server, such as that for completing a registration, or the timer of one.
struct WebGift {
  DESCRIBE(WebGift, (), (Type, RemainingTimeNextClaim, GiftType, BundleId, GiftResult))

  std::string Type;
  /// In seconds.
  int RemainingTimeNextClaim = 0;
  std::string GiftType;
  std::int64_t BundleId = 0;
  /// Empty until the gift is claimed.
  std::string GiftResult;
};

}  // namespace CV::Framework::Gifts
