/*
 * Carries the id and type of a mail being read; MarkMailAsRead fills them by designated
 * initialisers, so MailId must stay declared before MailType.
 */
#pragma once

#include "services/analytics/AnalyticsSignals.h"
#include "social/inbox/domain/InboxMail.h"

namespace Plumtide::Services::Analytics::Signals::Inbox {

using CV::Framework::Analytics::SignalBus::Domain::AnalyticsSignal;

struct MailReadAnalyticSignal : AnalyticsSignal {
  DESCRIBE(MailReadAnalyticSignal, (AnalyticsSignal), (MailId, MailType))

  std::int64_t MailId = 0;
  CV::Framework::Inbox::MailType MailType{};
};

}  // namespace Plumtide::Services::Analytics::Signals::Inbox
