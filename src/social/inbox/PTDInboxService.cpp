/*
 * Sends an analytics signal before the base class marks a mail as read, and deletes by marking the
 * mail and then running the shared removal step, without calling the base deletion.
 */
#include "social/inbox/PTDInboxService.h"

#include "social/inbox/signals/MailReadAnalyticSignal.h"

using Plumtide::Services::Analytics::Signals::Inbox::MailReadAnalyticSignal;

namespace Plumtide::Social::Inbox {

using CV::Framework::Inbox::InboxMailPtr;

void PTDInboxService::MarkMailAsRead(InboxMailPtr mail) {
  SignalSender->Send(MailReadAnalyticSignal{.MailId = mail->Id, .MailType = mail->Type});
  InboxService::MarkMailAsRead(mail);
}

void PTDInboxService::DeleteMail(const InboxMailPtr& mail) {
  if (TryMarkDeleted(*mail)) OnRemoveOrDeleteMail(mail);
}

}  // namespace Plumtide::Social::Inbox
