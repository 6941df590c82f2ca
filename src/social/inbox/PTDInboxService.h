#pragma once

#include "social/inbox/InboxService.h"

namespace Plumtide::Social::Inbox {

/// The game's inbox. It reports reading to the analytics, and deletes on this device only: the server keeps the mail.
class PTDInboxService final : public CV::Framework::Inbox::InboxService {
 public:
  DESCRIBE_BASES(PTDInboxService, InboxService)

  void MarkMailAsRead(CV::Framework::Inbox::InboxMailPtr mail) override;

 private:
  void DeleteMail(const CV::Framework::Inbox::InboxMailPtr& mail) override;
};

}  // namespace Plumtide::Social::Inbox
