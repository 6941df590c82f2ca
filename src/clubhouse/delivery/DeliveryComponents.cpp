/*
 * Drives the animators of the truck, the box and the vault. Callers set a state or activate a
 * node, and the animations answer through named cues. The cue handlers, attached in Awake, send
 * sounds, raise events and switch the nodes off at the end.
 */
#include "clubhouse/delivery/DeliveryComponents.h"

#include "clubhouse/sfx/ClubhouseAudioSignals.h"

namespace Plumtide::Scenes::Clubhouse {
namespace {

namespace Sounds = Signals::Audio::DeliveryTruck;

}  // namespace

bool DeliveryTruck::IsActive() const { return _truck->IsActiveSelf(); }

void DeliveryTruck::Activate() {
  // A second call during a drive would otherwise send the driving sound again.
  if (IsActive()) return;
  // Enabling the truck starts its animation from the beginning of the drive.
  _truck->SetActive(true);
  _signalSender->Send(Sounds::DeliveryTruckDriving(_truck));
}

void DeliveryTruck::Awake() {
  _animator->OnEvent("TruckStopping",
                     {_cues, [this](int) { _signalSender->SendEmpty<Sounds::DeliveryTruckStopping>(); }});
  _animator->OnEvent("TruckHonking",
                     {_cues, [this](int) { _signalSender->SendEmpty<Sounds::DeliveryTruckHonking>(); }});
  // The truck is still active when the box lands. It is switched off by the TruckExited cue, and
  // until then Activate does nothing.
  _animator->OnEvent("BoxDelivered", {_cues, [this](int) {
                                        _signalSender->SendEmpty<Sounds::DeliveryTruckLanded>();
                                        BoxDelivered.Raise();
                                      }});
  _animator->OnEvent("TruckExited", {_cues, [this](int) { _truck->SetActive(false); }});
}

// The count is both the look and the visibility: 3 sets boxState to 3 and shows the box, 0 hides
// it and disables the collider. The collider is optional, hence the check.
void DeliveryBox::SetItemCount(int count) {
  _itemCount = count;
  _animator->SetInteger(AnimBoxState, count);
  _animator->SetBool(IsVisible, count > 0);
  if (_collider) _collider->SetEnabled(count > 0);
}

void DeliveryBox::Open() { _animator->SetTrigger(AnimOpen); }

// An active node is not enough: after Disappear it stays active while the animation plays out,
// with IsVisible already false.
bool DeliveryVault::IsShown() const { return _vault->IsActiveSelf() && _animator->GetBool(IsVisible); }

void DeliveryVault::ShowDelivery() {
  Show(State::DroppingIn);
  _signalSender->SendEmpty<Sounds::VaultDeliveryStart>();
}

void DeliveryVault::ShowIdle() { Show(State::Idle); }

void DeliveryVault::Open() { _animator->SetInteger(SafeState, static_cast<int>(State::Opening)); }

// In an active hierarchy the animation hides the vault, and its VaultDisappeared cue then switches
// the node off. Otherwise no animation runs that could send the cue, so the node is switched off
// directly.
void DeliveryVault::Disappear() {
  if (_vault->IsActiveInHierarchy()) {
    _animator->SetBool(IsVisible, false);
  } else {
    _vault->SetActive(false);
  }
}

void DeliveryVault::Awake() {
  _animator->OnEvent("VaultDelivered", {_cues, [this](int) { VaultDelivered.Raise(); }});
  _animator->OnEvent("VaultDisappeared", {_cues, [this](int) { _vault->SetActive(false); }});
}

void DeliveryVault::Show(State state) {
  _vault->SetActive(true);
  _animator->SetInteger(SafeState, static_cast<int>(state));
  _animator->SetBool(IsVisible, true);
}

}  // namespace Plumtide::Scenes::Clubhouse
