/*
 * Opens the two popups through creation hooks that derived classes supply, and keeps a weak
 * pointer to the latest of each, so a close call acts only while the popup is still owned
 * elsewhere. It also answers each finished-mission signal with a notification whose callback opens
 * the missions popup.
 */
#include "missions/ui/MissionManager.h"

namespace CV::Framework::Missions::Core::UI {

std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> MissionManager::OpenMissionsPopUp() {
  auto popUp = GetNewMissionsPopUpController();
  // A second open overwrites this pointer, so CloseMissionsPopUp then reaches just the newer
  // popup.
  _missionsPopUpController = popUp;
  return popUp;
}

void MissionManager::CloseMissionsPopUp() {
  if (const auto popUp = _missionsPopUpController.lock()) popUp->Close();
}

std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> MissionManager::OpenGiveUpPopUp(
    std::shared_ptr<GiveUpPopupParameters> parameters) {
  auto popUp = GetNewGiveUpPopupController(std::move(parameters));
  _giveUpPopupController = popUp;
  return popUp;
}

void MissionManager::CloseGiveUpPopUp() {
  if (const auto popUp = _giveUpPopupController.lock()) popUp->Close();
}

void MissionManager::Initialize() {
  SignalSubscriber->Subscribe(_listening, [this](const MissionFinishedSignal& signal) { OnMissionFinished(signal); });
}

void MissionManager::Dispose() { _listening.Renew(); }

void MissionManager::OnMissionFinished(const MissionFinishedSignal& signal) {
  NotifyMissionFinishedSignal notify;
  notify.MissionType = signal.MissionType;
  notify.OpenMissionCallback = {this, [this] { OnMissionCallback(); }};
  SignalSender->Send(notify);
}

void MissionManager::OnMissionCallback() { OpenMissionsPopUp(); }

}  // namespace CV::Framework::Missions::Core::UI
