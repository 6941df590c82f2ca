#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of a `Button`.
class Button final : public Control {
 public:
  Event<> Pressed;
  /// Also when the finger has slid off.
  Event<> Released;
  Event<> Clicked;

 private:
  void Awake() override {
    Forward("pressed", Pressed);
    Forward("released", Released);
    Forward("clicked", Clicked);
  }
};

}  // namespace Platform
