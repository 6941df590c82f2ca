#pragma once

// A readout of the connection's average ping, coloured by its thresholds. The settings pop-up's template carries
// one, which takes itself away as soon as it is made: the game shows no ping.

#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp {

/// The colour of the pings below the threshold, in milliseconds.
struct PingWithColor {
  int PingThreshold = 0;
  Color TextColor;
  DESCRIBE(PingWithColor, (), (PingThreshold, TextColor))
};

class PingShower final : public Component {
 public:
  static constexpr const char* PingTemplate = "Ping: {0}ms";

  /// The text with the value, in the colour of the first threshold above it, or of the last one if none is.
  void OnAveragePingChanged(int averagePing);

 private:
  void Start() override;
  void OnDestroy() override { _pingSubscription.End(); }

  Wired<Label> _text{this, "text"};
  WiredList<PingWithColor> _thresholds{this, "thresholds", {}};
  Scope _pingSubscription{this};
};

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp
