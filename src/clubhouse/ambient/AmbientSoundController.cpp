/*
 * Plays random sounds for one section while the camera's collider is inside the section's
 * collider. The trigger events and the section's lock state both end in SetInRange, which starts
 * or cancels a single timer. When the timer fires, PlaySound takes a voice and starts the next
 * pause if more voices are allowed; OnSoundEnded gives the voice back and schedules again.
 */
#include "clubhouse/ambient/AmbientSoundController.h"

#include "framework/audio/IAudioManager.h"
#include "platform/json/ConfigAsset.h"

namespace Plumtide::Scenes::Clubhouse::AmbientSounds {
namespace {

// A missing config or an unlisted section type gives default settings, which hold no sounds and so
// keep the section silent. A kind named in Sections must exist in Kinds, since at() throws
// otherwise.
AmbientSoundSettings SettingsOf(int sectionType) {
  const auto sounds = LoadConfigAsset<AmbientSoundKinds>(AmbientSoundKinds::Address);
  const std::string* kind = sounds ? Find(sounds->Sections, sectionType) : nullptr;
  return kind != nullptr ? sounds->Kinds.at(*kind) : AmbientSoundSettings();
}

bool IsCamera(const Ref<Collider>& collider) {
  return collider->GetNode().Name() == AmbientSoundController::CameraColliderName;
}

}  // namespace

void AmbientSoundController::Awake() {
  _sectionCollider->TriggerEntered.Subscribe(this, [this](const Ref<Collider>& other) {
    if (IsCamera(other)) SetInRange(true);
  });
  _sectionCollider->TriggerExited.Subscribe(this, [this](const Ref<Collider>& other) {
    if (IsCamera(other)) SetInRange(false);
  });
}

void AmbientSoundController::OnModelApplied(const std::shared_ptr<Services::Clubhouse::PtdSectionEntity>& section) {
  _ambientSoundSettings = SettingsOf(section->Data()->Type);
  section->IsUnlocked().Subscribe(ModelSubscriptions, [this](bool isUnlocked) {
    _sectionCollider->SetEnabled(isUnlocked);
    // Leaves the range explicitly, so that the timer stops without relying on an exit event from
    // the disabled collider.
    if (!isUnlocked) SetInRange(false);
  });
}

void AmbientSoundController::SetInRange(bool isInRange) {
  _isInRange = isInRange;
  // Only the pending pause is cancelled; sounds already playing keep their voices until they end.
  if (!isInRange) return _playSoundWait.Cancel();
  if (_ambientSoundSettings.HasSounds()) ScheduleNextSound();
}

void AmbientSoundController::ScheduleNextSound() {
  // One pause at a time: entering the range and a sound ending can both ask for the next one.
  if (_playSoundWait.IsRunning()) return;
  const Seconds pause(Random::Range(static_cast<float>(_ambientSoundSettings.MinSoundInterval),
                                    static_cast<float>(_ambientSoundSettings.MaxSoundInterval)));
  _playSoundWait = After(pause, {this, &AmbientSoundController::PlaySound});
}

Task<> AmbientSoundController::PlaySound() {
  // Cleared first, so that ScheduleNextSound does not take the wait that has just fired for a
  // pending one.
  _playSoundWait = {};
  // Counts this sound before comparing. With a maximum of 2, the first sound gives 1 < 2 and
  // schedules another; the second gives 2 < 2 and waits for an end.
  if (++_currentAmountOfPlayingSounds < _ambientSoundSettings.MaximumSimultaneousVoices) ScheduleNextSound();
  const Action ended{this, &AmbientSoundController::OnSoundEnded};
  // A sound that gets no channel reports no end, and would hold its voice for ever.
  if (!co_await _audioManager->Play(_ambientSoundSettings.GetRandomAudioSettings(), ended, ended)) OnSoundEnded();
}

void AmbientSoundController::OnSoundEnded() {
  --_currentAmountOfPlayingSounds;
  if (_isInRange) ScheduleNextSound();
}

}  // namespace Plumtide::Scenes::Clubhouse::AmbientSounds
