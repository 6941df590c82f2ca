#pragma once

// What the catalog shows of a collection outside its book: its cover, and its entry in the carousel.

#include "clubhouse/catalog/CatalogPages.h"
#include "clubhouse/hud/ViewedNewNotificationsData.h"
#include "engine/views/ComponentView.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Clubhouse::Factory::Catalog {
class ICatalogFactory;
}

namespace Plumtide::Scenes::Clubhouse {

namespace Signals {
struct ViewedCatalogCollectionsChanged;
}

using CatalogCollectionPtr = std::shared_ptr<const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection>;

/// A collection's picture, unlock level, progress and state; on its carousel entry and in its open book.
class CatalogCollectionCover final : public Engine::Components::UI::ComponentView<CatalogCollectionPtr> {
 private:
  void OnModelApplied(const CatalogCollectionPtr& collection) override;
  void RefreshState();

  Wired<bool> _colorBasedOnState{this, "colorBasedOnState", false};
  Wired<Color> _completedColor{this, "completedColor", Color{}};
  Wired<Color> _lockedColor{this, "lockedColor", Color{}};
  WiredList<Image> _coloredGraphics{this, "coloredGraphics"};
  Wired<Label> _levelUnlockText{this, "levelUnlockText"};
  Wired<Label> _progressText{this, "progressText"};
  Wired<Image> _progressFill{this, "progressFill"};
  Wired<Image> _coverImage{this, "coverImage"};
  WiredList<Node> _collectibleIndicators{this, "collectibleIndicators"};
  WiredList<Node> _shopIndicators{this, "shopIndicators"};
  Wired<Node> _lockedContainer{this, "lockedContainer"};
  Wired<Node> _progressContainer{this, "progressContainer"};
  Wired<Node> _completedContainer{this, "completedContainer"};

  Inject<Factory::Catalog::ICatalogFactory> _catalogFactory;
};

/// Shows which collections are craftable and which are bought in the shop.
void ShowPriceIndicators(const Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionEntity& collection,
                         const std::vector<Ref<Node>>& collectible, const std::vector<Ref<Node>>& shop);

/// A collection in the carousel, or a placeholder without one. Marks a collection that the player has not opened.
class CatalogCarouselItem final : public Engine::Components::UI::ComponentView<CatalogCollectionPtr> {
 public:
  const CatalogCollectionPtr& Data() const { return Model; }
  /// Whether it is the carousel's selected entry.
  void SetActive(bool active);
  /// Fades the new-collection marker in or out.
  void SetVisible(bool visible);
  Ref<Button> ItemButton() const { return _itemButton; }

  Event<Ref<CatalogCarouselItem>> ItemClicked;

 private:
  void Awake() override;
  void OnModelApplied(const CatalogCollectionPtr& collection) override;
  void OnDestroyEvent() override;
  void OnUnlockedChanged(bool unlocked);
  void OnViewedCollectionsChanged(const Signals::ViewedCatalogCollectionsChanged& signal);
  void ShowMarker(bool shown);

  Wired<CatalogCollectionCover> _coverComponent{this, "coverComponent"};
  Wired<Button> _itemButton{this, "itemButton"};
  Wired<Node> _newCatalogEffect{this, "newCatalogEffect", nullptr};
  WiredAnimator _animator{this, "animator", {.Parameters = {"active"}}};

  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<
      UI::HUD::Own::Components::ViewedNewNotificationsData>>
      _viewedNotifications;
  Inject<ISignalSubscriber> _signalSubscriber;
  Tween _particleFadeTween;
  bool _markerShown = false;
};

}  // namespace Plumtide::Scenes::Clubhouse
