#include "profile/settingswindow/PingShower.h"

#include <algorithm>

#include <fmt/format.h>

namespace Plumtide::Scenes::Generic::Settings {

// Once made, before it is ever drawn.
void PingShower::Start() { GetNode().Destroy(); }

void PingShower::OnAveragePingChanged(int averagePing) {
  _text->SetText(fmt::format(PingTemplate, averagePing));
  const std::vector<PingWithColor>& thresholds = *_thresholds;
  if (thresholds.empty()) return;
  const auto above =
      std::ranges::find_if(thresholds, [&](const auto& entry) { return entry.PingThreshold > averagePing; });
  _text->SetColor(above == thresholds.end() ? thresholds.back().TextColor : above->TextColor);
}

}  // namespace Plumtide::Scenes::Generic::Settings
