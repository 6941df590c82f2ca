#pragma once

#include "social/inbox/IInboxService.h"

namespace CV::Framework::Inbox {

struct MailLocalStoredInfo {
  DESCRIBE(MailLocalStoredInfo, (), (HasRead, HasBeenDeleted, ExpirationDate))

  /// With the date in whole seconds.
  Json ToJson() const;

  bool HasRead = false;
  bool HasBeenDeleted = false;
  UtcTime ExpirationDate;
};

using StoredMailFlags = OrderedMap<std::int64_t, MailLocalStoredInfo>;

/// Which mails have been read or deleted on this device, in one file for each user.
namespace MailFlagStore {

/// A file that cannot be read is deleted, and counts as empty.
StoredMailFlags Load(int userId);
void Save(int userId, const MailTable& mails);

}  // namespace MailFlagStore
}  // namespace CV::Framework::Inbox
