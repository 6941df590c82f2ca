/*
 * Turns level-up signals into queued entries and opens one window at a time from that queue. New
 * signals, a change of room on the screen and the message that a gift was claimed all end in the
 * same guarded check, so it does not matter which of them comes last. Closing a window frees the
 * state but opens nothing itself.
 */
#include "profile/levelup/LevelUpManager.h"

#include "profile/levelup/LevelUpPopUp.h"
#include "profile/player/ProfileMessages.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;

namespace CV::Framework::LevelUpUI {

void LevelUpManager::Initialize() {
  _signalSubscriber->Subscribe(_listening, this, &LevelUpManager::OnLevelUp);
  _messageSubscriber->Subscribe<Profile::LevelUpGiftClaimedSync>(_listening, this,
                                                                 &LevelUpManager::TryToShowLevelUpPopup);
  // A level reached in a round or while the game was loading was announced before this scene was there: the profile
  // announces it again, so that it is celebrated and claimed here.
  _profileService->CheckNewLevel();
}

// The room flag and the subscriptions stay as they are.
void LevelUpManager::Clear() {
  PopUpState = LevelUpPopUpState::None;
  _levelUpServiceModel->LevelUpParametersList().Clear();
}

void LevelUpManager::SetPopUpAvailable(bool available) {
  _popUpAvailable = available;
  TryToShowLevelUpPopup();
}

void LevelUpManager::OnLevelUp(const Profile::LevelUpSignal& signal) {
  // The signal's parameters are copied into an object of their own, so the entry can outlive the
  // signal.
  _levelUpServiceModel->LevelUpParametersList().Add(std::make_shared<LevelUpWindowParameters>(signal.Parameters));
  TryToShowLevelUpPopup();
}

void LevelUpManager::TryToShowLevelUpPopup() {
  if (!_popUpAvailable || PopUpState != LevelUpPopUpState::None) return;
  if (_levelUpServiceModel->LevelUpParametersList().IsEmpty()) return;
  // Set before the window opens, so that a further call meanwhile stops at the first guard.
  PopUpState = LevelUpPopUpState::Showing;
  ShowLevelUpPopUp(TakeNext());
}

// Needs a queue that is not empty. With levels 5, 6 and 7 waiting, the setting gives 7 and drops
// the rest; without it, 5 comes out and 6 and 7 wait.
QueuedLevelUp LevelUpManager::TakeNext() {
  auto& queue = _levelUpServiceModel->LevelUpParametersList();
  if (_levelUpUISettings->IsUpdatePopupDuringOpenAllowed) {
    QueuedLevelUp latest = queue.Items().back();
    queue.Clear();
    return latest;
  }
  QueuedLevelUp oldest = queue[0];
  queue.RemoveAt(0);
  return oldest;
}

std::shared_ptr<IWindowController> LevelUpManager::GetLevelUpController(const QueuedLevelUp& parameters) {
  return WindowManager->Open<LevelUpPopUpController>(parameters);
}

void LevelUpManager::ShowLevelUpPopUp(const QueuedLevelUp& parameters) {
  GetLevelUpController(parameters)->OnCloseEvent.Subscribe(this, &LevelUpManager::OnPopUpClosed);
}

void LevelUpManager::OnPopUpClosed() {
  ClaimLevelUpGiftOnClosePopup();
  PopUpState = LevelUpPopUpState::None;
}

}  // namespace CV::Framework::LevelUpUI
