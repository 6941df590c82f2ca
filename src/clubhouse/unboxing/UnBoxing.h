#pragma once

// What comes out of an opened delivery: the currencies fly into the top bar and the furniture pops out of the box,
// one piece after another.

#include <cstdint>
#include <memory>
#include <vector>

#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "engine/views/ComponentView.h"
#include "engine/views/PanelPresenter.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/tasks/Routine.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"

namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}  // namespace Plumtide::Scenes::Generic::Factories
namespace Plumtide::Scenes::Generic::LevelUp {
class IPTDLevelUpManager;
}  // namespace Plumtide::Scenes::Generic::LevelUp
namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}  // namespace Plumtide::Scenes::Generic::UI::TopBar
namespace Plumtide::Scenes::Clubhouse::Factory {
class IClubhouseFactory;
}

namespace Plumtide::Scenes::Clubhouse {

class IClubhouseHudPresenter;
class IWorldMapPresenter;

/// One delivered piece of furniture, which flies out of the box to its place in the row.
class UnboxClubItemComponentView final : public Engine::Components::UI::ComponentView<
                                             std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>> {
 public:
  /// From that point of the screen; gives how long it takes.
  Seconds DoReveal(Vector2 screenOrigin);

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>& item) override;
  void OnDestroyEvent() override;

  Wired<Image> _clubItemImage{this, "clubItemImage"};
  Wired<Node> _canvasGroup{this, "canvasGroup"};
  Wired<Seconds> _animateTime{this, "animateTime", 350ms};
  Inject<Generic::Factories::IClubItemFactory> _clubItemFactory;
  Tween _move;
  Tween _fade;
};

struct UnBoxingModel final : Engine::Core::PanelModel {};

/// The row in the HUD over which the delivered items appear. The unboxing runs on it.
class UnBoxingView final : public Engine::Core::PanelView<UnBoxingModel> {
 public:
  int MaxItemShowing() const { return *_maxItemShowing; }
  Ref<Node> ClubItemContainer() const { return _clubItemContainer; }
  /// Stops whatever runs on the view first.
  void RunExclusively(Routine routine);
  void Stop() { StopAllRoutines(); }

 private:
  Wired<int> _maxItemShowing{this, "maxItemShowing", 30};
  Wired<Node> _clubItemContainer{this, "clubItemContainer"};
};

/// Shows what an opened box or vault has brought, then hands a box's items to the swap menu, or gives a vault's
/// clubhouse back.
class UnBoxingPresenter final : public Engine::Core::PanelPresenter<UnBoxingView, UnBoxingModel> {
 public:
  static constexpr Seconds ExtraWaitPerCurrency = 300ms;

  UnBoxingPresenter(Ref<UnBoxingView> view, std::shared_ptr<UnBoxingModel> model,
                    std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar);

  void UnBoxRegularRewards(Services::Clubhouse::Delivery::DeliveryOpenData data);
  void UnBoxVaultRewards(Services::Clubhouse::Delivery::VaultOpenData data);
  const std::vector<Ref<UnboxClubItemComponentView>>& ItemViews() const { return _itemViews; }
  bool HoldsTopBar() const { return _topBarHandle != 0; }

 private:
  void OnInjected() override;
  void OnDispose() override;

  void OnDeliveryBoxClicked();
  void OnVaultClicked();
  void OnShowItemsClicked();
  void OnOpeningFailed();
  void ReturnTopBarHandle();

  Routine DoUnBoxRegularRewards(Services::Clubhouse::Delivery::DeliveryOpenData data);
  Routine DoUnBoxVaultRewards(Services::Clubhouse::Delivery::VaultOpenData data);
  Task<> CreateItemView(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> item);
  Routine AnimateCurrencies(Vector2 screenOrigin);
  Routine ShowLevelUpPopUp();
  /// Where the camera goes and the rewards start from: the box or the vault in the world.
  Ref<Node> Origin(bool vault) const;
  Vector2 ScreenPositionOf(const Ref<Node>& node) const;

  Inject<Factory::IClubhouseFactory> _clubhouseFactory;
  Inject<IClubhouseHudPresenter> _hudPresenter;
  InjectOptional<Generic::LevelUp::IPTDLevelUpManager> _levelUpManager;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IWorldMapPresenter> _worldMapPresenter;

  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  std::vector<Ref<UnboxClubItemComponentView>> _itemViews;
  std::uint32_t _topBarHandle = 0;
  Scope _subscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
