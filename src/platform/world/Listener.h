#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// The ears of the placed sounds: they are heard from the middle of the view of the camera on its node, or else from
/// the node. Of the enabled listeners, the one enabled last hears; while none is enabled, the point stays where it was.
class Listener final : public Component {
 public:
  /// The one that hears, if any.
  static Ref<Listener> Current();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Follow() const;
};

}  // namespace Platform
