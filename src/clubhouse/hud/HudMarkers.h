#pragma once

#include <memory>

#include "clubhouse/hud/ClubhouseHudModel.h"
#include "clubhouse/hud/ViewedNewNotificationsData.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"

namespace CV::Framework::FriendList {
class IFriendListServiceModel;
}
namespace CV::Framework::Helpshift::Configs {
struct HelpshiftMainConfig;
}  // namespace CV::Framework::Helpshift::Configs
namespace CV::Framework::Helpshift::Models {
class HelpshiftServiceModel;
}  // namespace CV::Framework::Helpshift::Models
namespace CV::Framework::Inbox {
class IInboxServiceModel;
}  // namespace CV::Framework::Inbox
namespace CV::Framework::Missions::Core {
class IDailyMissionServiceModel;
}

namespace Plumtide::Scenes::Clubhouse {

namespace Signals {
struct ViewedCatalogCollectionsChanged;
}

/// The HUD's markers: what is new in the mails, the missions and the friends, and the live chat's unread answers.
/// What the player has seen is kept per user, so that a marker stays away once its news have been looked at.
class HudMarkers final : public Object, public IDisposable {
 public:
  explicit HudMarkers(std::shared_ptr<ClubhouseHudModel> model) : _model(std::move(model)) {}

  /// Follows what the shown view needs; ends with `EndView`.
  void FollowView();
  void EndView() { _viewSubscriptions.Renew(); }
  void Dispose() override;

  void RefreshMail();
  void RefreshFriends();
  void RefreshMissions();
  void RefreshLiveChat();
  void MarkMailsAsViewed();
  /// Every mission that there is now counts as seen.
  void MarkMissionsAsViewed();

 private:
  void OnInjected() override;
  void OnViewedCatalogCollectionsChanged(const Signals::ViewedCatalogCollectionsChanged& signal);

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::Inbox::IInboxServiceModel> _inboxServiceModel;
  Inject<CV::Framework::FriendList::IFriendListServiceModel> _friendListServiceModel;
  Inject<CV::Framework::Helpshift::Models::HelpshiftServiceModel> _helpshiftModel;
  Inject<CV::Framework::Helpshift::Configs::HelpshiftMainConfig> _helpshiftConfig;
  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<
      UI::HUD::Own::Components::ViewedNewNotificationsData>>
      _viewedNotifications;
  Inject<CV::Framework::Missions::Core::IDailyMissionServiceModel> _dailyMissions;

  std::shared_ptr<ClubhouseHudModel> _model;
  Scope _subscriptions{this};
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
