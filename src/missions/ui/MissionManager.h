#pragma once

// The base of the managers that open a scene's missions popup and re-roll popup: the game's and the stock one.

#include <cstdint>
#include <memory>

#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "missions/service/MissionSignals.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/container/Inject.h"
#include "platform/core/Lifetime.h"

namespace CV::Framework::Missions::Core::UI {

/// Sent by the framework's mission manager for every finished mission, with a way to open the missions popup.
/// Nothing listens to it.
struct NotifyMissionFinishedSignal : Signal {
  DESCRIBE(NotifyMissionFinishedSignal, (Signal), (MissionType))

  std::int32_t MissionType = 0;
  Action OpenMissionCallback;
};

/// Opens the missions popup and the re-roll popup of a scene and remembers the last of each. What it opens is up to
/// the kind of manager.
class MissionManager : public Object, public virtual IMissionManager, public IInitializable, public IDisposable {
 public:
  std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> OpenMissionsPopUp() override;
  void CloseMissionsPopUp() override;
  std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> OpenGiveUpPopUp(
      std::shared_ptr<GiveUpPopupParameters> parameters) override;
  void CloseGiveUpPopUp() override;
  void Initialize() override;
  void Dispose() override;

 protected:
  virtual std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController>
  GetNewMissionsPopUpController() = 0;
  virtual std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> GetNewGiveUpPopupController(
      std::shared_ptr<GiveUpPopupParameters> parameters) = 0;
  virtual void OnMissionFinished(const MissionFinishedSignal& signal);
  /// Opens the missions popup and remembers it.
  void OnMissionCallback();

  Inject<::CV::Framework::Core::WindowSystem::IWindowManager> WindowManager;
  Inject<::CV::Framework::Core::Signals::ISignalSubscriber> SignalSubscriber;
  Inject<::CV::Framework::Core::Signals::ISignalSender> SignalSender;

 private:
  std::weak_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> _missionsPopUpController;
  std::weak_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> _giveUpPopupController;
  Scope _listening{this};
};

}  // namespace CV::Framework::Missions::Core::UI
