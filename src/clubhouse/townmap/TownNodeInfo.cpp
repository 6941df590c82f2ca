/*
 * Picks a trade node's starting option and compares node infos, by entity and by the option in
 * view.
 */
#include "clubhouse/townmap/TownNodeInfo.h"

#include <algorithm>

#include "framework/core/extensions/EnumerableExtensions.h"

using Plumtide::PlatformClient::Extensions::FindIndexOf;

namespace Plumtide::Scenes::Clubhouse::UI::Town {

TownNodeTradeInfo::TownNodeTradeInfo(std::shared_ptr<Plumtide::Clubhouse::Town::TownNodeEntityTrade> entity,
                                     int optionIndex)
    : TownNodeInfo(std::move(entity)) {
  const auto& options = Entity().TradeOptionEntities;
  // Without options the current one stays null; clamping to an upper bound of -1 would be invalid.
  if (options.empty()) return;
  // Index 1 picks the second of three options, but the first if there is only one.
  CurrentTradeOption.SetSilently(options[std::clamp(optionIndex, 0, static_cast<int>(options.size()) - 1)]);
}

bool TownNodeTradeInfo::Equals(const ITownNodeInfo& other) const {
  // Also proves that both types match, which the cast below relies on.
  if (!TownNodeInfo::Equals(other)) return false;
  const Option& mine = *CurrentTradeOption;
  const Option& theirs = *static_cast<const TownNodeTradeInfo&>(other).CurrentTradeOption;
  return mine == theirs || (mine && theirs && *mine == *theirs);
}

// Searches by pointer: an equal option of another entity does not match.
int TownNodeTradeInfo::IndexOf(const Option& option) const {
  return FindIndexOf(Entity().TradeOptionEntities, [&option](const Option& candidate) { return candidate == option; });
}

bool SameNodeInfo(const ITownNodeInfo* first, const ITownNodeInfo* second) {
  if (!first || !second) return first == second;
  return first == second || first->Equals(*second);
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
