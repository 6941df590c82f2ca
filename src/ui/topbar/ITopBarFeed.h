#pragma once

#include <cstdint>

namespace Nio {
struct Segment;
}

namespace Plumtide::Scenes::Generic::UI::TopBar {

/// What the top bar shows of the features: the player's table of levels, the experience that waits in the player's
/// mails, and whether the store sells. The game binds it for the whole run, as it knows every feature.
class ITopBarFeed {
 public:
  virtual ~ITopBarFeed() = default;

  /// Null while unknown.
  virtual const Nio::Segment* PlayerLevelSegment() const = 0;
  /// What the bundles of the unclaimed mails bring, in hundredths like the player's experience.
  virtual std::int64_t UnclaimedExperience() const = 0;
  virtual bool IsStoreAvailable() const = 0;
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar
