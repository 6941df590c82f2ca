/*
 * Answers a give-away click with a network message and reports through the signal's callback
 * whether one was sent. Initialize subscribes first; each click then reads the mission and the
 * bag.
 */
#include "missions/daily/GiveAwayClickHandler.h"

#include <algorithm>

#include "missions/daily/MissionToastSignals.h"
#include "missions/service/MissionMessages.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::Services::Missions {

void GiveAwayClickHandler::Initialize() {
  _signalSubscriber->Subscribe(_listening, this, &GiveAwayClickHandler::OnGiveAwayClick);
}

void GiveAwayClickHandler::OnGiveAwayClick(const Scenes::Generic::Missions::Signals::GiveAwayClickSignal& signal) {
  const auto mission = std::dynamic_pointer_cast<PTDMissionData>(signal.MissionData);
  // A mission of another class has no giver or component, so nothing is sent.
  if (!mission) return signal.Finished(false);
  const std::int64_t owned = _inventoryService->GetCurrencyCount(mission->ComponentId);
  const std::int64_t needed = mission->Objective() - *mission->Progress();
  // With objective 10, progress 7 and 5 owned, 3 are sent; with 2 owned, 2.
  _messageNotifySender->Send(CV::Framework::Missions::Core::GiveAwayCollectableComponentNotify{
      .GameItemId = mission->MissionGiver,
      .ComponentId = static_cast<std::int32_t>(mission->ComponentId),
      .Amount = static_cast<std::int32_t>(std::min(owned, needed))});
  signal.Finished(true);
}

}  // namespace Plumtide::Services::Missions
