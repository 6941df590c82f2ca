#pragma once

// The quick selector above the carousel: toggle buttons that choose which collections it shows, by catalog type, and
// whether completed collections are among them.

#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/hud/ViewedNewNotificationsData.h"
#include "engine/views/ComponentView.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/widgets/Button.h"

namespace Plumtide::Scenes::Clubhouse {

class CatalogCarouselItem;
namespace Signals {
struct ViewedCatalogCollectionsChanged;
}

using CatalogGroups = std::shared_ptr<const Services::Clubhouse::Catalog::Proxy::CatalogBooks>;

class CatalogBaseFilterItem : public Component {
 public:
  bool IsActive() const { return _isActive; }
  Ref<Button> GetButton() const { return _button; }
  virtual void SetActive(bool active);
  void SetStartValue() { SetActive(*_startValue); }
  virtual bool IsAvailable(const Services::Clubhouse::Catalog::Proxy::CatalogBooks& groups) = 0;
  virtual bool CheckFilter(const CatalogCarouselItem& entry) const = 0;

 protected:
  void OnEnable() override;

 private:
  Wired<bool> _startValue{this, "startValue", true};
  Wired<Button> _button{this, "button"};
  WiredAnimator _animator{this, "animator", {.Parameters = {"selected"}}};
  bool _isActive = false;
};

/// Shows the collections of its catalog types while it is on, and marks them while some are new.
class CatalogTypeFilterItem final : public CatalogBaseFilterItem {
 public:
  void SetActive(bool active) override;
  bool IsAvailable(const Services::Clubhouse::Catalog::Proxy::CatalogBooks& groups) override;
  bool CheckFilter(const CatalogCarouselItem& entry) const override;

 private:
  void Awake() override;
  bool IsOfMyTypes(const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection& collection) const;
  void RefreshMarker(std::int64_t leftOut = -1);
  void OnViewedCollectionsChanged(const Signals::ViewedCatalogCollectionsChanged& signal);

  Wired<std::vector<int>> _catalogTypes{this, "catalogTypes", std::vector<int>{}};
  Wired<Node> _newCatalogEffectContainer{this, "newCatalogEffectContainer"};

  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<
      UI::HUD::Own::Components::ViewedNewNotificationsData>>
      _viewedNotifications;
  Inject<ISignalSubscriber> _signalSubscriber;
  std::vector<std::shared_ptr<const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection>>
      _affectedPageCollections;
  Scope _catalogSubscriptions{this};
};

/// Adds the completed collections while it is on.
class CatalogCompletedFilterItem final : public CatalogBaseFilterItem {
 public:
  bool IsAvailable(const Services::Clubhouse::Catalog::Proxy::CatalogBooks&) override { return true; }
  bool CheckFilter(const CatalogCarouselItem& entry) const override;
};

class CatalogFilter final : public Engine::Components::UI::ComponentView<CatalogGroups> {
 public:
  /// Shows the buttons that have something to show.
  void SetAvailableActive();
  /// Every button passes it, shown or not.
  bool CheckAllFilters(const CatalogCarouselItem& entry) const;
  /// Switches on the shown buttons that keep the entry out. Whether every button passes it now.
  bool LetThrough(const CatalogCarouselItem& entry);
  const std::vector<Ref<CatalogBaseFilterItem>>& SelectorItems() const { return *_selectorItems; }

  Event<Ref<CatalogBaseFilterItem>> ItemSelected;

 private:
  void OnModelApplied(const CatalogGroups& groups) override;
  void OnButtonClicked(std::size_t index);

  WiredList<CatalogBaseFilterItem> _selectorItems{this, "selectorItems"};
};

}  // namespace Plumtide::Scenes::Clubhouse
