#pragma once

#include "framework/core/clearable/IClearable.h"
#include "platform/container/Inject.h"
#include "social/inbox/IInboxService.h"

namespace CV::Framework::Core::Timers {
class TimerPool;
}

namespace CV::Framework::Inbox {
using CV::Framework::Clearable::IClearable;

/// The table of mails. A mail that leaves it gives its timer back.
class InboxServiceModel final : public Object, public IInboxServiceModel, public IClearable {
 public:
  DESCRIBE_BASES(InboxServiceModel, IInboxServiceModel, IClearable)

  const MailTable& Mails() const override { return _mails; }
  void Clear() override;

  /// Null for an unknown id.
  InboxMailPtr Find(std::int64_t id) const;
  /// A copy, so it can be walked while the table changes.
  std::vector<InboxMailPtr> Snapshot() const;
  void Add(const InboxMailPtr& mail) { _mails[mail->Id] = mail; }
  void Remove(std::int64_t id);

 private:
  void ReturnTimer(InboxMail& mail);

  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  MailTable _mails;
};

}  // namespace CV::Framework::Inbox
