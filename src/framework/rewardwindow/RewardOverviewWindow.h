#pragma once

// The window that lists the content of one bundle. A game derives from these classes to give it its own looks.

#include <vector>

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "framework/rewardwindow/BundleContent.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Inventory::UI::RewardOverview {

class RewardOverviewWindowFactory;

struct RewardOverviewWindowParameters : IWindowParameters {
  explicit RewardOverviewWindowParameters(Inventory::BundleContent bundleContent)
      : BundleContent(std::move(bundleContent)) {}

  Inventory::BundleContent BundleContent;
};

using RewardOverviewWindowModel = WindowSystem::Windows::ParameterizedWindowModel<RewardOverviewWindowParameters>;

/// One line of the window. A derived class fills it.
class RewardOverviewWindowItem : public Component {
 public:
  virtual void Init(const BundleContentItem& /*item*/) {}

  Wired<Image> ItemIcon{this, "itemIcon", nullptr};
  Wired<Label> ItemName{this, "itemName", nullptr};
};

class RewardOverviewWindowView : public WindowSystem::Windows::WindowView<RewardOverviewWindowModel> {
 public:
  Event<> CloseButtonClicked;
  /// In the order of the bundle's items.
  std::vector<Ref<RewardOverviewWindowItem>> Items;

 protected:
  void OnStartEvent() override;
  void OnShowBeginEvent() override;

  virtual void OnCloseButtonClick() { CloseButtonClicked.Raise(); }
  /// Makes the lines, one after the other.
  virtual Routine CreateContent();
  virtual void OnRewardItemCreated(RewardOverviewWindowItem& /*item*/) {}

 private:
  Wired<Node> _itemContainer{this, "itemContainer"};
  Wired<Button> _closeButton{this, "closeButton"};
  Inject<RewardOverviewWindowFactory> _windowFactory;
  Routines _creation{this};
  bool _hasContent = false;
};

class RewardOverviewWindowController
    : public WindowSystem::Windows::WindowController<RewardOverviewWindowView, RewardOverviewWindowModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Dialog; }

 protected:
  void OnApplyView(RewardOverviewWindowView& view) override;
  void OnCloseView(RewardOverviewWindowView&) override { _whileOpen.Renew(); }

 private:
  Scope _whileOpen{this};
};

}  // namespace CV::Framework::Inventory::UI::RewardOverview
