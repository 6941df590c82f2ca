/*
 * Fills one place on a catalog page from its item and turns taps into events for the page.
 * Applying a model sets name, pictures, friend avatar and costs, then subscribes to the item's
 * unlock, owned amount and affordability. Those changes run through RefreshButtons and
 * RefreshAnimatorState, which work the state out anew from the item. A confirmed purchase raises
 * ItemBuyClicked with a callback, and OnBought plays the result. Places are reused for other
 * items, so state left from the previous one has to be reset.
 */
#include "clubhouse/catalog/ui/CatalogItemComponent.h"

#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/signals/SignalBus.h"
#include "social/friends/IFriendAvatarComponentView.h"
#include "social/friends/domain/Friend.h"
#include "ui/factories/IClubItemFactory.h"

namespace Plumtide::Scenes::Clubhouse {

void CatalogItemComponent::Start() {
  _itemButton->Clicked.Subscribe(this, [this] { ItemClicked.Raise(this); });
  // The remaining buttons belong to the purchase, so a place without a buy button wires none of
  // them and only its item can be tapped.
  if (!_buyItemButton) return;
  _buyItemButton->Clicked.Subscribe(this, [this] { ItemClicked.Raise(this); });
  if (_buyCancelButton) _buyCancelButton->Clicked.Subscribe(this, [this] { ItemClicked.Raise(this); });
  if (_buyConfirmButton) _buyConfirmButton->Clicked.Subscribe(this, [this] { OnConfirmedPurchase(); });
  // Raises the same event as confirm, so whoever handles ItemBuyClicked also gets items that
  // cannot be afforded.
  if (_unavailableItemButton) _unavailableItemButton->Clicked.Subscribe(this, [this] { OnConfirmedPurchase(); });
}

// RefreshAnimatorState does nothing while the place is inactive, so a model applied in that time
// gets its animator state here.
void CatalogItemComponent::OnEnable() { RefreshAnimatorState(); }

// Only what can be afforded is chosen; a choice always ends, also once the purchase has spent what it took, or the
// confirm and cancel taps would stay on this place for the next piece that the page shows in it.
void CatalogItemComponent::SetHighlighted(bool highlighted) {
  if (!highlighted || (Model && *Model->CatalogItemEntity->CanAfford())) _animator->SetBool("highlight", highlighted);
}

void CatalogItemComponent::OnConfirmedPurchase() {
  ItemBuyClicked.Raise(this, BoughtCallback(this, [this](bool success) { OnBought(success); }));
  // Keeps further taps from raising a second purchase. The next RefreshButtons sets these again
  // from the item's state.
  if (_buyItemButton) _buyItemButton->SetInteractable(false);
  if (_buyConfirmButton) _buyConfirmButton->SetInteractable(false);
  if (_buyItemButtonImage) _buyItemButtonImage->SetBlocksInput(false);
}

void CatalogItemComponent::OnBought(bool success) {
  // Runs on failure as well, or the buttons switched off by the confirm tap would stay off. The
  // place may have been emptied before the answer came, hence the check of Model below.
  RefreshButtons();
  if (!success || !Model) return;
  _animator->SetTrigger("buy");
  if (const auto signals = Engine::Core::DynamicInjection::TryResolve<ISignalSender>()) {
    signals->SendEmpty<Signals::Audio::Catalog::CatalogStampAppear>();
  }
  // Only the purchase that reaches completion sets this; with more pieces still to buy, the "buy"
  // trigger plays alone.
  if (*Model->CatalogItemEntity->IsCompleted()) _animator->SetBool("buyLast", true);
}

void CatalogItemComponent::RefreshButtons() {
  if (!_buyItemButton || !Model) return;
  const auto& item = *Model->CatalogItemEntity;
  // The buy and unavailable buttons are opposites: exactly one of them is shown if both exist. A
  // completed item is not ready even when it is affordable, so it shows the unavailable one.
  const bool ready = *item.CanAfford() && !*item.IsCompleted();
  _buyItemButton->GetNode().SetActive(ready);
  _buyItemButton->SetInteractable(ready);
  if (_buyItemButtonImage) _buyItemButtonImage->SetBlocksInput(ready);
  if (_buyConfirmButton) _buyConfirmButton->SetInteractable(ready);
  if (_unavailableItemButton) _unavailableItemButton->GetNode().SetActive(!ready);
}

void CatalogItemComponent::OnModelApplied(const CatalogItemModelPtr& model) {
  // A page from the pool may come with the choice of the piece that it showed before.
  if (_animator) _animator->SetBool("highlight", false);
  const auto& item = model->CatalogItemEntity;
  const auto& clubItem = item->CatalogItemData.ClubItemData;
  _nameLocalizationText->UpdateValue(clubItem->DisplayNameLocalizationKey);
  _clubItemFactory->GetSprite(clubItem, {this, [this](Sprite sprite) {
                                           if (sprite) _itemImage->SetSprite(std::move(sprite));
                                         }});
  const auto npc = *item->NpcFriend();
  // FriendAvatar creates the avatar on demand, so it is called only for an item that has a friend.
  // Otherwise just an avatar made earlier is taken, to hide it, and a place that never had one
  // stays without.
  if (const auto avatar = npc ? FriendAvatar() : _friendAvatarComponentView) {
    avatar->GetNode().SetActive(npc != nullptr);
    if (npc) {
      avatar->ApplyModel(npc);
      avatar->LevelFillComponent().SetToLevel(*item->NpcUnlockLevel());
    }
  }
  if (const auto location = _catalogProxy->GetConfigForLocation(clubItem->SectionType)) {
    _clubItemFactory->LoadLocationSprite(*location, {this, [this](Sprite sprite) {
                                                       if (sprite) _locationIndicator->SetSprite(std::move(sprite));
                                                     }});
    for (const auto& graphic : *_colorableGraphics) graphic->SetColor(location->LinkedColor);
  }
  // A count helps only when several can be owned: a maximum of 1 hides it, while 2 owned of 3
  // reads "2/3".
  _unlockedAmountContainer->SetActive(item->CatalogItemData.MaxAmount > 1);
  item->IsUnlocked().Subscribe(ModelSubscriptions, [this](bool) { OnUnlockedChanged(); });
  item->OwnedAmount.Subscribe(ModelSubscriptions, [this, max = item->CatalogItemData.MaxAmount](std::int64_t owned) {
    _unlockedAmountText->SetText(fmt::format("{}/{}", owned, max));
  });
  if (_buyItemButton) item->CanAfford().Subscribe(ModelSubscriptions, [this](bool) { RefreshButtons(); });
  RefreshAnimatorState();
  const auto& costs = item->Costs;
  // Views beyond the costs are cleared, so no price of the previous item remains: with two costs
  // and three views the third gets null. Costs beyond the views are not shown.
  for (std::size_t i = 0; i < _costViews->size(); ++i) {
    (*_costViews)[i]->ApplyModel(i < costs.size() ? costs[i] : nullptr);
  }
}

void CatalogItemComponent::OnNullModel() {
  _unlockedAmountContainer->SetActive(false);
  RefreshAnimatorState();
}

// Creates the avatar once and keeps it for later items. Returns null if there is no template or
// holder, so callers must check.
Ref<Services::Friends::IFriendAvatarComponentView> CatalogItemComponent::FriendAvatar() {
  if (!_friendAvatarComponentView && *_friendAvatarTemplate && _friendAvatarHolder) {
    _friendAvatarComponentView = _friendAvatarTemplate->Instantiate(_friendAvatarHolder)
                                     ->GetComponent<Services::Friends::IFriendAvatarComponentView>();
  }
  return _friendAvatarComponentView;
}

// Needs a model. Locked means strictly below the required level: friendship 3 with 5 required is
// locked, 5 is not. An item without a friend, or a friend without friendship data, is not locked
// by this rule.
bool CatalogItemComponent::IsNpcLocked() const {
  const auto& item = *Model->CatalogItemEntity;
  const auto npc = *item.NpcFriend();
  return npc && npc->Friendship && npc->Friendship->Level < *item.NpcUnlockLevel();
}

void CatalogItemComponent::OnUnlockedChanged() {
  const auto& item = *Model->CatalogItemEntity;
  // The friendship lock and the item's own unlock are shown separately, so both containers can be
  // visible at once.
  _npcLevelLockContainer->SetActive(IsNpcLocked());
  if (_npcUnlockLevelText) _npcUnlockLevelText->SetText(std::to_string(*item.NpcUnlockLevel()));
  RefreshAnimatorState();
  _playerLevelLockContainer->SetActive(!*item.IsUnlocked());
  _unlockLevelText->SetText(std::to_string(*item.UnlockLevel()));
}

// The animator's content draws the states: empty, locked, completed, the shipped stamp, or idle.
void CatalogItemComponent::RefreshAnimatorState() {
  // The tests below run in order of priority and the first that applies ends the method, so a
  // completed item is never drawn as locked.
  if (!_animator || !GetNode().IsActiveInHierarchy()) return;
  _animator->SetBool("empty", !Model);
  if (!Model) return;
  const auto& item = *Model->CatalogItemEntity;
  // The flag lives in the model, not in the place, so the stamp is drawn again when the same model
  // is applied to another place.
  if (Model->SessionCompleted) {
    _animator->SetBool("buyLast", true);
    _animator->Play("Base Layer.shipped", 0);
    return;
  }
  const bool completed = *item.IsCompleted();
  _animator->SetBool("completed", completed);
  if (completed) return;
  const bool locked = !*item.IsUnlocked() || IsNpcLocked();
  _animator->SetBool("locked", locked);
  if (locked) return;
  // Clears what an earlier completed piece may have left in this place before going idle.
  _animator->SetBool("buyLast", false);
  _animator->Play("idle", 0);
}

}  // namespace Plumtide::Scenes::Clubhouse
