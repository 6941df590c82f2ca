/*
 * Turns a server message into a mail and a mail into JSON.
 */
#include "social/inbox/domain/InboxMail.h"

#include "platform/json/JsonMapping.h"

namespace CV::Framework::Inbox {

// Read, HasBeenDeleted and ExpirationTimer are not taken from the message and keep their defaults.
// Dates arrive as seconds, and only an expiration above zero lets the mail expire: with 0,
// Expirable is false, so Expired() stays false whatever ExpirationDate holds.
InboxMail::InboxMail(const Nio::MailboxMessage& message)
    : Id(message.id),
      Type(message.type),
      Headline(Nio::OrEmpty(message.title)),
      Body(Nio::OrEmpty(message.body)),
      RewardClaimed(message.rewardClaimed),
      CreationDate(std::chrono::seconds(message.createdDate)),
      ExpirationDate(std::chrono::seconds(message.expirationDate)),
      Icon(Nio::OrEmpty(message.icon)),
      SenderId(message.sender),
      ReceiverId(message.recipient),
      RewardSource(message.rewardSource),
      RewardProductId(message.rewardProductId),
      Expirable(message.expirationDate > 0) {}

Json InboxMail::ToJson() const {
  // The stars read plain values out of the reactive properties. ExpirationTimer is left out, so
  // neither this nor ToString shows whether a timer is running.
  return Json::Object({{"Id", Id},
                       {"Type", Platform::ToJson(Type)},
                       {"Headline", *Headline},
                       {"Body", *Body},
                       {"Read", *Read},
                       {"RewardClaimed", *RewardClaimed},
                       {"HasBeenDeleted", *HasBeenDeleted},
                       {"CreationDate", UtcToJson(CreationDate)},
                       {"ExpirationDate", UtcToJson(ExpirationDate)},
                       {"Icon", Icon},
                       {"SenderId", SenderId},
                       {"ReceiverId", ReceiverId},
                       {"RewardSource", RewardSource},
                       {"RewardProductId", RewardProductId},
                       {"Expirable", Expirable}});
}

}  // namespace CV::Framework::Inbox
