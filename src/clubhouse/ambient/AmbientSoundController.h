#pragma once

#include "clubhouse/ambient/AmbientSoundSettings.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "engine/views/ComponentView.h"
#include "platform/core/ScheduledCall.h"
#include "platform/world/Collider.h"

namespace CV::Framework::Audio {
class IAudioManager;
}

namespace Plumtide::Scenes::Clubhouse::AmbientSounds {

/// Plays a built section's sounds while the camera is over it. A sound that has begun plays to its end.
class AmbientSoundController final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<Services::Clubhouse::PtdSectionEntity>> {
 public:
  /// Other colliders lie on the section too, and do not count.
  static constexpr std::string_view CameraColliderName = "cameraCollider";

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<Services::Clubhouse::PtdSectionEntity>& section) override;
  void SetInRange(bool isInRange);
  void ScheduleNextSound();
  Task<> PlaySound();
  void OnSoundEnded();

  Wired<Collider> _sectionCollider{this, "sectionCollider"};
  Inject<CV::Framework::Audio::IAudioManager> _audioManager;
  AmbientSoundSettings _ambientSoundSettings;
  int _currentAmountOfPlayingSounds = 0;
  bool _isInRange = false;
  ScheduledCall _playSoundWait;
};

}  // namespace Plumtide::Scenes::Clubhouse::AmbientSounds
