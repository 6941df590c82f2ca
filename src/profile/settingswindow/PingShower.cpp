/*
 * Removes the readout's node on start, and turns a ping into text and colour through a scan of the
 * wired thresholds.
 */
#include "profile/settingswindow/PingShower.h"

#include <fmt/format.h>

#include "framework/core/extensions/EnumerableExtensions.h"

using Plumtide::PlatformClient::Extensions::TryFirst;

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp {

// Once made, before it is ever drawn.
void PingShower::Start() { GetNode().Destroy(); }

void PingShower::OnAveragePingChanged(int averagePing) {
  _text->SetText(fmt::format(PingTemplate, averagePing));
  const std::vector<PingWithColor>& thresholds = *_thresholds;
  // Keeps the label's colour, as back() below needs an entry.
  if (thresholds.empty()) return;
  // The list must ascend: with thresholds 50 and 100, a ping of 50 takes the second colour and 120
  // falls back to it.
  const auto above = TryFirst(thresholds, [&](const auto& entry) { return entry.PingThreshold > averagePing; });
  _text->SetColor(above.value_or(thresholds.back()).TextColor);
}

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp
