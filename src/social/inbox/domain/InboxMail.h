#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/core/Time.h"
#include "platform/json/Json.h"
#include "platform/reactive/ReactiveProperty.h"
#include "protocol/common/MailboxCommands.h"

namespace CV::Framework::Core::Timers {
class ITimer;
}

namespace CV::Framework::Inbox {

enum class InboxLogType { Inbox };
DESCRIBE_ENUM(InboxLogType, Inbox)

using MailType = Nio::MailboxMessage::MessageType;

/// One mail of the player's. Only this device knows whether it has been read or deleted.
struct InboxMail {
  InboxMail() = default;
  explicit InboxMail(const Nio::MailboxMessage& message);

  bool HasReward() const { return RewardProductId > 0; }
  bool HasUnclaimedReward() const { return HasReward() && !*RewardClaimed; }
  /// By the device's clock.
  bool Expired() const { return Expirable && Time::UtcNow() >= ExpirationDate; }
  Json ToJson() const;
  std::string ToString() const { return ToJson().Dump(); }

  std::int64_t Id = 0;
  MailType Type{};
  ReactiveProperty<std::string> Headline;
  ReactiveProperty<std::string> Body;
  ReactiveProperty<bool> Read;
  ReactiveProperty<bool> RewardClaimed;
  ReactiveProperty<bool> HasBeenDeleted;
  UtcTime CreationDate;
  UtcTime ExpirationDate;
  /// Runs while an expirable mail is in the model.
  std::shared_ptr<CV::Framework::Core::Timers::ITimer> ExpirationTimer;
  std::string Icon;
  std::int64_t SenderId = 0;
  std::int64_t ReceiverId = 0;
  std::int64_t RewardSource = 0;
  /// The shop bundle that is attached.
  std::int64_t RewardProductId = 0;
  bool Expirable = false;
};

using InboxMailPtr = std::shared_ptr<InboxMail>;

}  // namespace CV::Framework::Inbox
