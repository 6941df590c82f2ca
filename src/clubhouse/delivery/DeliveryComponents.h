#pragma once

// The three moving pieces of a delivery in the world: the truck that brings a box of furniture, the box that it puts
// down, and the vault of currencies that drops in from above. Their templates animate them and call back by cues.

#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/scene/Wired.h"
#include "platform/world/Collider.h"

namespace Plumtide::Scenes::Clubhouse {

/// Drives in along the road, stops, honks, puts the box down and drives off.
class DeliveryTruck final : public Component {
 public:
  /// Raised once the box is on the ground.
  Event<> BoxDelivered;

  bool IsActive() const;
  /// Starts the drive, unless the truck is already on its way.
  void Activate();

 private:
  void Awake() override;

  Wired<Node> _truck{this, "truck"};
  WiredAnimator _animator{this, "animator", {.Cues = {"TruckStopping", "TruckHonking", "BoxDelivered", "TruckExited"}}};
  Inject<ISignalSender> _signalSender;
  Scope _cues{this};
};

/// The box that the truck puts down. It shows while it holds items, and its item count drives its look.
class DeliveryBox final : public Component {
 public:
  // The animator's parameters.
  static constexpr std::string_view AnimBoxState = "boxState";
  static constexpr std::string_view AnimOpen = "open";
  static constexpr std::string_view IsVisible = "isVisible";

  bool IsEnabled() const { return _itemCount > 0; }
  int ItemCount() const { return _itemCount; }
  void SetItemCount(int count);
  /// Plays the opening.
  void Open();

 private:
  WiredAnimator _animator{this, "animator", {.Parameters = {AnimBoxState, IsVisible}, .Triggers = {AnimOpen}}};
  Wired<Collider> _collider{this, "collider", nullptr};
  int _itemCount = 0;
};

/// The safe of a delivery without furniture. It drops in, stands, opens, and goes once no vault mail is left.
class DeliveryVault final : public Component {
 public:
  enum class State { DroppingIn = 0, Idle = 1, Opening = 2 };
  // The animator's parameters.
  static constexpr std::string_view SafeState = "safeState";
  static constexpr std::string_view IsVisible = "isVisible";

  /// Raised once the drop has landed.
  Event<> VaultDelivered;

  bool IsShown() const;
  State CurrentState() const { return static_cast<State>(_animator->GetInteger(SafeState)); }
  void ShowDelivery();
  void ShowIdle();
  void Open();
  void Disappear();

 private:
  void Awake() override;
  void Show(State state);

  Wired<Node> _vault{this, "vault"};
  WiredAnimator _animator{
      this, "animator", {.Parameters = {SafeState, IsVisible}, .Cues = {"VaultDelivered", "VaultDisappeared"}}};
  Inject<ISignalSender> _signalSender;
  Scope _cues{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
