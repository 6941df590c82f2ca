#pragma once

#include "platform/core/ScheduledCall.h"
#include "platform/scene/Wired.h"

namespace Plumtide::Scenes::Game {

/// Takes an effect away once it has played.
class CellEffect final : public Component {
 private:
  void Awake() override {
    After(*_duration, {this, [this] { GetNode().Destroy(); }});
  }

  Wired<Seconds> _duration{this, "duration"};
};

}  // namespace Plumtide::Scenes::Game
