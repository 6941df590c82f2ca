#pragma once

#include <memory>

#include "clubhouse/hud/ClubhouseHudModel.h"
#include "clubhouse/hud/ClubhouseHudView.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Helpshift {
class IHelpshiftService;
}  // namespace CV::Framework::Helpshift
namespace CV::Framework::Inbox {
class IInboxFeatureConfig;
}  // namespace CV::Framework::Inbox
namespace CV::Framework::Missions::Core::UI {
class IMissionManager;
}
namespace CV::Framework::RegistrationBonus {
class IPTDRegistrationBonusManager;
}
namespace Plumtide::Social::Inbox {
class IInboxWindowOpener;
}
namespace Plumtide::Services::Friends {
class IFriendListWindowOpener;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Scenes::Generic::Missions::MissionsPopUp {
class PTDMissionsPopUpController;
}

namespace Plumtide::Scenes::Clubhouse {

class HudMarkers;

/// The HUD's feature buttons: Play and the lobby, the inventory, the friends, the inbox, the missions, the
/// registration bonus and the live chat. A feature that needs the server opens only while the player is logged in.
class HudButtons final : public Object, public IDisposable {
 public:
  /// Opening the inbox or the missions marks their news as seen in `markers`.
  HudButtons(std::shared_ptr<ClubhouseHudModel> model, HudMarkers& markers)
      : _model(std::move(model)), _markers(&markers) {}

  void FollowView(ClubhouseHudView& view);
  /// Shows the registration button while the bonus can be had and every feature is enabled.
  void FollowRegistrationBonus(ClubhouseHudView& view);
  void EndView() { _viewSubscriptions.Renew(); }
  void Dispose() override { _viewSubscriptions.Renew(); }

  /// None before the missions button has opened one.
  Ref<Generic::Missions::MissionsPopUp::PTDMissionsPopUpController> MissionsPopUp() const { return _missionsPopUp; }

 private:
  bool IsConnectedAndLoggedIn() const;
  void OnPlayButtonClicked();
  void EnterToLobby(bool fromPlayButton);
  void OnInventoryButtonClicked();
  void OnSocialButtonClicked();
  void OnInboxButtonClicked();
  void OnMissionButtonClicked();

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<ISignalSender> _signalSender;
  InjectOptional<WindowSystem::IWindowManager> _windowManager;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;
  Inject<CV::Framework::Inbox::IInboxFeatureConfig> _inboxFeatureConfig;
  Inject<Services::Friends::IFriendListWindowOpener> _friendListWindowOpener;
  Inject<Social::Inbox::IInboxWindowOpener> _inboxWindowOpener;
  Inject<CV::Framework::Helpshift::IHelpshiftService> _helpshift;
  // Bound, and used, only while the server has missions on.
  InjectOptional<CV::Framework::Missions::Core::UI::IMissionManager> _missionManager;
  InjectOptional<CV::Framework::RegistrationBonus::IPTDRegistrationBonusManager> _registrationBonusManager;

  std::shared_ptr<ClubhouseHudModel> _model;
  HudMarkers* _markers;
  Ref<ClubhouseHudView> _view;
  Ref<Generic::Missions::MissionsPopUp::PTDMissionsPopUpController> _missionsPopUp;
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
