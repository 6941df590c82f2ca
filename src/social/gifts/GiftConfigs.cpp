/*
 * Ties each configuration key to its field, inside the constructors, when the in-class defaults
 * are already set. The key strings are the outside contract: a field can be renamed freely, but a
 * key must keep its spelling.
 */
#include "social/gifts/GiftConfigs.h"

namespace CV::Framework::Gifts {

GiftsConfig::GiftsConfig() {
  Map("GIFTS_ENABLED", GiftsEnabled);
  Map("GIFTS_MAX_PER_FRIEND", MaxGiftsPerFriend);
  Map("GIFTS_MAX_SENT_TOTAL", MaxSentTotal);
  Map("GIFTS_MAX_RECEIVED_TOTAL", MaxReceivedTotal);
  Map("GIFTS_MAX_UNCLAIMED", MaxUnclaimed);
  Map("GIFTS_RESET_PERIOD_START_TIME", ResetPeriodStartTime);
  Map("GIFTS_RESET_PERIOD_HOURS", ResetPeriodHours);
  Map("GIFTS_DEFAULT_PRODUCT_ID", DefaultProductId);
}

// Has its own reset period keys, so gift requests can run on a different period from gifts
// although the field names match.
GiftRequestsConfig::GiftRequestsConfig() {
  Map("GIFT_REQUESTS_ENABLED", GiftRequestsEnabled);
  Map("GIFT_REQUESTS_MAX_SENT", MaxSent);
  Map("GIFT_REQUESTS_MAX_HELP_COUNT_PER_REQUEST", MaxHelpCountPerRequest);
  Map("GIFT_REQUESTS_HELP_COUNT_TO_COLLECT", HelpCountToCollect);
  Map("GIFT_REQUESTS_RESET_PERIOD_HOURS", ResetPeriodHours);
  Map("GIFT_REQUESTS_RESET_PERIOD_START_TIME", ResetPeriodStartTime);
}

}  // namespace CV::Framework::Gifts
