/*
 * Finds, copies out and removes mails, and hands the expiry timer of each mail it removes or
 * clears back to the pool.
 */
#include "social/inbox/InboxServiceModel.h"

#include "framework/core/time/TimerPool.h"

namespace CV::Framework::Inbox {

void InboxServiceModel::Clear() {
  for (const auto& [id, mail] : _mails) ReturnTimer(*mail);
  _mails.clear();
}

InboxMailPtr InboxServiceModel::Find(std::int64_t id) const { return _mails.contains(id) ? _mails.at(id) : nullptr; }

std::vector<InboxMailPtr> InboxServiceModel::Snapshot() const {
  std::vector<InboxMailPtr> mails;
  for (const auto& [id, mail] : _mails) mails.push_back(mail);
  return mails;
}

void InboxServiceModel::Remove(std::int64_t id) {
  if (const InboxMailPtr mail = Find(id)) ReturnTimer(*mail);
  _mails.erase(id);
}

void InboxServiceModel::ReturnTimer(InboxMail& mail) {
  // The exchange empties the mail's pointer as the timer goes back, so a second call for the same
  // mail puts nothing in the pool.
  if (mail.ExpirationTimer) _timerPool->Put(std::exchange(mail.ExpirationTimer, nullptr));
}

}  // namespace CV::Framework::Inbox
