#pragma once

#include "platform/tweens/Tween.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of a `Tween` that a template declares. Its tween is kept, so it can be played again either way.
class TweenAnimation final : public Widget {
 public:
  Tween& GetTween() { return _tween; }
  Seconds Duration() const { return Get<Seconds>("duration"); }

 private:
  void Awake() override;

  Tween _tween;
};

}  // namespace Platform
