/*
 * Carries a mail's id and type as an analytics signal, with zero as the id until one is set.
 */
#pragma once

#include "services/analytics/AnalyticsSignal.h"
#include "social/inbox/InboxMail.h"

namespace Plumtide::Social::Inbox {

struct MailReadAnalyticSignal : CV::Framework::Analytics::AnalyticsSignal {
  DESCRIBE(MailReadAnalyticSignal, (CV::Framework::Analytics::AnalyticsSignal), (MailId, MailType))

  std::int64_t MailId = 0;
  CV::Framework::Inbox::MailType MailType{};
};

}  // namespace Plumtide::Social::Inbox
