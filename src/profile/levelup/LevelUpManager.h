/*
 * Holds what decides when a scene may open a level-up window: the room flag, the pop-up state and
 * the injected queue. Signals and messages enter through the private methods, and the protected
 * virtual ones let a derived manager open another window or claim at another time. Nothing is
 * heard before Initialize, and Dispose ends the listening.
 */
#pragma once

#include "framework/core/clearable/IClearable.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Inject.h"
#include "profile/levelup/ILevelUpManager.h"
#include "profile/levelup/LevelUpServiceModel.h"
#include "profile/levelup/LevelUpUISettings.h"

namespace CV::Framework::LevelUpUI {
using CV::Framework::Clearable::IClearable;

/// Queues its scene's level-ups and shows them one at a time. A pop-up's close claims the gift, and the server's
/// answer brings on the next.
class LevelUpManager : public Object,
                       public virtual ILevelUpManager,
                       public IInitializable,
                       public IDisposable,
                       public IClearable {
 public:
  DESCRIBE_BASES(LevelUpManager, ILevelUpManager, IClearable)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }
  void Clear() override;
  bool PopUpAvailable() const override { return _popUpAvailable; }
  void SetPopUpAvailable(bool available) override;

 protected:
  // Opens the window and returns its controller, whose close event the manager then subscribes to.
  virtual std::shared_ptr<WindowSystem::Windows::IWindowController> GetLevelUpController(
      const QueuedLevelUp& parameters);
  // Runs on close, while the state is still Showing.
  virtual void ClaimLevelUpGiftOnClosePopup() { _profileService->ClaimLevelUpGift(); }
  virtual void ShowLevelUpPopUp(const QueuedLevelUp& parameters);

  Inject<IWindowManager> WindowManager;
  // Showing from just before the window opens until its close has been handled.
  LevelUpPopUpState PopUpState = LevelUpPopUpState::None;

 private:
  void OnLevelUp(const Profile::LevelUpSignal& signal);
  void TryToShowLevelUpPopup();
  QueuedLevelUp TakeNext();
  void OnPopUpClosed();

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<Profile::IProfileService> _profileService;
  Inject<ILevelUpServiceModel> _levelUpServiceModel;
  Inject<LevelUpUISettings> _levelUpUISettings;
  // Starts false, so level-ups only gather until the scene reports room.
  bool _popUpAvailable = false;
  Scope _listening{this};
};

}  // namespace CV::Framework::LevelUpUI
