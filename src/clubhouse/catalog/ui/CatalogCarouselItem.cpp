/*
 * Draws a collection's cover and the carousel entry that holds it. Applying a model to the entry
 * passes it on to the cover, and each subscribes to the collection's values through its own
 * ModelSubscriptions. The cover redraws its locked, in-progress or completed state when progress
 * or the unlock changes. The entry marks an unlocked collection as new until the saved viewed ids
 * contain it or a viewed signal names it.
 */
#include "clubhouse/catalog/ui/CatalogCarouselItem.h"

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/catalog/CatalogFactory.h"
#include "clubhouse/hud/ViewedNewNotificationsData.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Tweens.h"

using Plumtide::Scenes::Clubhouse::Signals::ViewedCatalogCollectionsChanged;

namespace Plumtide::Scenes::Clubhouse {

constexpr Seconds MarkerFadeTime = 500ms;

// The two lists exclude each other, and a collection that is not buyable hides both. Buyable and
// craftable shows the collectible nodes, buyable alone shows the shop nodes.
void ShowPriceIndicators(const Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionEntity& collection,
                         const std::vector<Ref<Node>>& collectible, const std::vector<Ref<Node>>& shop) {
  const bool buyable = collection.IsBuyable();
  const bool craftable = collection.IsCraftable();
  for (const Ref<Node>& node : collectible) node->SetActive(buyable && craftable);
  for (const Ref<Node>& node : shop) node->SetActive(buyable && !craftable);
}

// The cover.

void CatalogCollectionCover::OnModelApplied(const CatalogCollectionPtr& collection) {
  const auto& entity = *collection->CatalogCollectionEntity;
  const auto& data = entity.CollectionCollectionData;
  _levelUnlockText->SetText(std::to_string(data.UnlockLevel));
  entity.CompletedAmount().Subscribe(ModelSubscriptions, [this, total = data.CatalogItemCount()](int amount) {
    _progressText->SetText(fmt::format("{}/{}", amount, total));
    // The check avoids a division by zero for a collection without items. With 3 of 12 done the
    // text is "3/12" and the fill 0.25; with a total of 0 the fill stays 0.
    _progressFill->SetFillAmount(total > 0 ? static_cast<float>(amount) / static_cast<float>(total) : 0.f);
    RefreshState();
  });
  entity.IsUnlocked().Subscribe(ModelSubscriptions, [this](bool) { RefreshState(); });
  _catalogFactory->LoadCoverImage(collection, {ModelSubscriptions, [this](Sprite sprite) {
                                                 if (sprite) _coverImage->SetSprite(std::move(sprite));
                                               }});
  ShowPriceIndicators(entity, *_collectibleIndicators, *_shopIndicators);
}

void CatalogCollectionCover::RefreshState() {
  if (!Model) return;
  const auto& entity = *Model->CatalogCollectionEntity;
  const bool unlocked = *entity.IsUnlocked();
  const bool completed = *entity.IsCompleted();
  _lockedContainer->SetActive(!unlocked);
  _progressContainer->SetActive(unlocked && !completed);
  _completedContainer->SetActive(unlocked && completed);
  if (!*_colorBasedOnState) return;
  // An unlocked collection that is still in progress gets a fully transparent color, so the tinted
  // graphics vanish between the locked and completed states.
  const Color color = !unlocked ? *_lockedColor : completed ? *_completedColor : Color{0, 0, 0, 0};
  for (const Ref<Image>& graphic : *_coloredGraphics) graphic->SetColor(color);
}

// The carousel's entry.

void CatalogCarouselItem::Awake() {
  _itemButton->Clicked.Subscribe(this, [this] { ItemClicked.Raise(this); });
  _signalSubscriber->Subscribe(this, &CatalogCarouselItem::OnViewedCollectionsChanged);
  if (_newCatalogEffect) _newCatalogEffect->SetActive(false);
}

void CatalogCarouselItem::OnModelApplied(const CatalogCollectionPtr& collection) {
  _coverComponent->ApplyModel(collection);
  collection->CatalogCollectionEntity->IsUnlocked().Subscribe(ModelSubscriptions,
                                                              [this](bool unlocked) { OnUnlockedChanged(unlocked); });
}

void CatalogCarouselItem::OnUnlockedChanged(bool unlocked) {
  const auto id = Model->CatalogCollectionEntity->CollectionCollectionData.Id;
  // An unlock can arrive while the entry is on screen, so the marker is decided here on the change
  // and not just once when the model is applied.
  ShowMarker(unlocked && !_viewedNotifications->Data().ViewedCollectionIds.contains(id));
}

void CatalogCarouselItem::OnViewedCollectionsChanged(const ViewedCatalogCollectionsChanged& signal) {
  // Hides the marker on the signal alone, without reading the viewed ids again, so it does not
  // matter whether they already hold this collection.
  if (_markerShown && Model && signal.ViewedCatalogEntity == Model->CatalogCollectionEntity) ShowMarker(false);
}

void CatalogCarouselItem::ShowMarker(bool shown) {
  _markerShown = shown;
  if (_newCatalogEffect) _newCatalogEffect->SetActive(shown);
}

void CatalogCarouselItem::SetActive(bool active) { _animator->SetBool("active", active); }

void CatalogCarouselItem::SetVisible(bool visible) {
  if (!_newCatalogEffect) return;
  // The running fade is ended first, or two tweens would drive the same node toward different
  // values. Fading leaves _markerShown alone: it changes how visible the marker is, not whether
  // the collection counts as new.
  _particleFadeTween.Kill();
  _particleFadeTween = Tweens::Fade(*_newCatalogEffect, visible ? 1.f : 0.f, MarkerFadeTime);
}

void CatalogCarouselItem::OnDestroyEvent() {
  ComponentView::OnDestroyEvent();
  // The tween works on the marker's node, so it must not outlive the entry.
  _particleFadeTween.Kill();
  _coverComponent->ApplyModel(nullptr);
}

}  // namespace Plumtide::Scenes::Clubhouse
