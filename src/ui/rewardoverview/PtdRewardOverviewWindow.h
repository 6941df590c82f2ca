#pragma once

// The game's window for the content of a bundle: its lines pop in one by one, and their currencies fly to the top bar.

#include <cstdint>
#include <vector>

#include "framework/rewardwindow/RewardOverviewWindow.h"
#include "ui/currency/CurrencyType.h"
#include "ui/currency/RewardComponentView.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::Generic::UI::RewardOverview {

using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowController;
using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowItem;
using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowView;
using TopBar::Attaching::Domain::TopBarAttachmentSettings;

using TopBar::TopBarComponentPresenter;

class PtdRewardOverviewWindowItem final : public RewardOverviewWindowItem {
 public:
  void Init(const CV::Framework::Inventory::BundleContentItem& item) override;
  /// Starts the pop-in, the later the higher the index.
  void SetIndex(int index);

  Event<> FinishedAnimating;

 private:
  void Awake() override { GetNode().SetScale({0, 0}); }

  Wired<Engine::Components::UI::RewardComponents::RewardComponentView> _rewardComponentView{this,
                                                                                            "rewardComponentView"};
  Wired<Seconds> _scaleInAnimationTime{this, "scaleInAnimationTime", 0.5s};
  Wired<Seconds> _startDelay{this, "startDelay", 1s};
  Wired<Seconds> _startDelayPerItem{this, "startDelayPerItem", 0.5s};
};

class PtdRewardOverviewWindowView : public RewardOverviewWindowView {
 public:
  Event<Ref<PtdRewardOverviewWindowItem>, int> ItemFinishedAnimating;

 private:
  void OnRewardItemCreated(RewardOverviewWindowItem& item) override;
};

/// Each flow that shows rewards derives its own, and registers it with `RewardOverviewWindowFactory::CreateWindow`.
class PtdRewardOverviewWindowController : public RewardOverviewWindowController,
                                          public TopBar::Attaching::ITopBarInteractable,
                                          public TopBar::Attaching::ITopBarCustomAttachable {
 public:
  /// Takes over the opener's handle of the top bar, and returns it with the last reward or on closing.
  void SetTopBarOperationHandle(std::uint32_t handle) { _topBarOperationHandle = handle; }

  void SetTopBar(TopBarComponentPresenter& topBar) override;
  std::shared_ptr<TopBarAttachmentSettings> GetTopBarAttachmentSettings() const override { return _topBarSettings; }

 protected:
  /// Those of the bundle.
  virtual std::vector<Services::Clubhouse::Catalog::Domain::CurrencyType> GetDisplayedCurrencies();

  void OnApplyView(RewardOverviewWindowView& view) override;
  void OnCloseView(RewardOverviewWindowView& view) override;
  void OnDispose() override;

  Inject<Services::Inventory::IInventoryService> InventoryService;

 private:
  Routine FlyIn(Ref<PtdRewardOverviewWindowItem> line, int index);
  void ReleaseTopBar();

  std::uint32_t _topBarOperationHandle = 0;
  Ref<TopBarComponentPresenter> _topBarPresenter;
  std::shared_ptr<TopBarAttachmentSettings> _topBarSettings =
      std::make_shared<TopBarAttachmentSettings>(TopBarAttachmentSettings{.ShopButtonsEnabled = false});
  Scope _untilClosed{this};
  Routines _flyIns{_untilClosed};
};

}  // namespace Plumtide::Scenes::Generic::UI::RewardOverview
