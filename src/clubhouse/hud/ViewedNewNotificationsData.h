#pragma once

#include <cstdint>
#include <set>

#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Clubhouse::UI::HUD::Own::Components {

/// What the player has seen of what the HUD's markers point at. The server keeps it for each player.
struct ViewedNewNotificationsData {
  /// Catalog collections; ids are only ever added.
  std::set<std::int64_t> ViewedCollectionIds;
  /// The missions that there were when the player last looked at them.
  std::set<std::int64_t> LastViewedMissionIds;
  /// The mails, other than deliveries, that there were when the player last opened the inbox from the HUD.
  std::set<std::int64_t> LastViewedMailIds;
  DESCRIBE(ViewedNewNotificationsData, (), (ViewedCollectionIds, LastViewedMissionIds, LastViewedMailIds))
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::HUD::Own::Components
