#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "clubhouse/hud/ClubhouseHudModel.h"
#include "clubhouse/rewards/ISectionRewardService.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}

namespace Plumtide::Scenes::Clubhouse {

/// Claims a reward bubble from the server, one at a time, and flies what it brought into the top bar.
class SectionRewardClaim final : public Object {
 public:
  /// How long a claimed reward waits for the server's new balance before it flies all the same.
  static constexpr Seconds BalanceWaitLimit = 3s;

  explicit SectionRewardClaim(std::shared_ptr<ClubhouseHudModel> model) : _model(std::move(model)) {}

  /// The bar that the rewards fly into, and the node of the screen they fly over. Until then nothing is claimed.
  void Attach(std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar, Ref<Node> screen);
  /// The particles start from where `origin` says at each moment, in the screen's space; `onParticleEmit` punches
  /// the item under the bubble.
  void Claim(std::shared_ptr<Services::Clubhouse::SectionRewardData> reward, Callback<Vector2()> origin,
             Action onParticleEmit);
  bool IsPending() const { return _pending; }

 private:
  Task<> OnClaimed(Services::Clubhouse::ClaimClubhouseRewardStatusCode status,
                   std::optional<Services::Clubhouse::SectionReward> reward, std::uint32_t handle,
                   Callback<Vector2()> origin, Action onParticleEmit);
  Vector2 ToUiWorld(Vector2 screen) const;

  Inject<ISignalSender> _signalSender;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;
  Inject<Services::Clubhouse::ISectionRewardService> _sectionRewardService;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;

  std::shared_ptr<ClubhouseHudModel> _model;
  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  Ref<Node> _screen;
  bool _pending = false;
};

}  // namespace Plumtide::Scenes::Clubhouse
