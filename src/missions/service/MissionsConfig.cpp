/*
 * Ties the missions' parameters to their server keys and turns the text of re-roll prices into
 * numbers on request, so a list read later follows a changed text.
 */
#include "missions/service/MissionsConfig.h"

#include "framework/core/logging/CVLog.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Missions::Core {

MissionsConfig::MissionsConfig() {
  Map("ENABLE_MISSIONS", IsMissionsEnabledConfig);
  Map("MISSION_GIVE_UP_DEFAULT_PRICE", MissionGiveUpDefaultPrice);
  Map("MISSION_GIVE_UP_PRICES", MissionGiveUpPricesText);
}

std::vector<std::int64_t> MissionsConfig::MissionGiveUpPriceList() const {
  std::vector<std::int64_t> prices;
  if (MissionGiveUpPricesText.empty()) return prices;
  for (const std::string& piece : Split(MissionGiveUpPricesText, ';')) {
    const std::optional<std::int32_t> price = TryParse<std::int32_t>(piece);
    // A bad entry ends the list instead of being skipped, since an entry's position is the skip
    // count it is priced for: "10;x;30" gives only 10, not 30 as the second price.
    if (!price) {
      // The entries before it stand.
      CVLog::LogError(Configs::LogType::ConfigParam, "Key = MISSION_GIVE_UP_PRICES. Failed to parse '{0}'", piece);
      break;
    }
    prices.push_back(*price);
  }
  return prices;
}

// Built from the parsed list, not the raw text, so "10;x;30" comes back as "10".
std::string MissionsConfig::MissionGiveUpPrices() const {
  std::string text;
  for (const std::int64_t price : MissionGiveUpPriceList()) text += (text.empty() ? "" : ";") + std::to_string(price);
  return text;
}

}  // namespace CV::Framework::Missions::Core
