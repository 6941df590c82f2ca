#pragma once

#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Scenes::Generic::Missions::Signals {
struct GiveAwayClickSignal;
}

namespace Plumtide::Services::Missions {

/// Hands what the player has of a give-away mission's component to its giver, as far as the mission still needs it.
class GiveAwayClickHandler final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

 private:
  void OnGiveAwayClick(const Scenes::Generic::Missions::Signals::GiveAwayClickSignal& signal);

  Inject<Inventory::IInventoryService> _inventoryService;
  Inject<IMessageNotifySender> _messageNotifySender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _listening{this};
};

}  // namespace Plumtide::Services::Missions
