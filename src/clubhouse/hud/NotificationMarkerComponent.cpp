/*
 * Shows the badge with the model's text, and hides it while that text is empty.
 */
#include "clubhouse/hud/NotificationMarkerComponent.h"

namespace Plumtide::Scenes::Clubhouse {

void NotificationMarkerComponent::OnModelApplied(const std::optional<std::string>& text) {
  _markerHolder->SetActive(!text->empty());
  if (!text->empty()) _markerText->SetText(*text);
}

}  // namespace Plumtide::Scenes::Clubhouse
