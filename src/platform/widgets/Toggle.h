#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of a `Toggle`. Of the toggles that share a `ToggleGroup`, one is on at a time.
class Toggle final : public Control {
 public:
  Event<bool> ValueChanged;

  bool IsOn() const { return Get<bool>("isOn"); }
  void SetIsOn(bool on) { Set("isOn", on); }
  void SetIsOnWithoutNotify(bool on);
  /// For toggles that are made at run time: `group` is the node of a `ToggleGroup`.
  void SetGroup(const Node& group);

 private:
  void Awake() override;

  bool _silent = false;
};

}  // namespace Platform
