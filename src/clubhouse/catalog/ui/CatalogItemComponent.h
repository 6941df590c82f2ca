#pragma once

// One place on a catalog page: an item with its name, picture, prices and lock, and the two taps of a purchase: buy
// (or the item itself) selects it, confirm buys it.

#include "clubhouse/catalog/domain/CatalogEntities.h"
#include "engine/views/ComponentView.h"
#include "framework/config/localization/LocalizedText.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/assets/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "social/friends/IFriendAvatarComponentView.h"
#include "ui/currency/ReactiveCurrencyView.h"

namespace Plumtide::Services::Clubhouse::Catalog::Proxy {
class ICatalogProxy;
}
namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}

namespace Plumtide::Scenes::Clubhouse {

class CatalogItemComponentModel {
 public:
  explicit CatalogItemComponentModel(Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr entity)
      : CatalogItemEntity(std::move(entity)) {}

  const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr CatalogItemEntity;
  /// A purchase in the open catalog completed the item.
  bool SessionCompleted = false;
};

using CatalogItemModelPtr = std::shared_ptr<CatalogItemComponentModel>;

class CatalogItemComponent final : public Engine::Components::UI::ComponentView<CatalogItemModelPtr> {
 public:
  /// Told whether the item was bought. It belongs to the component, and is not called once the component is gone.
  using BoughtCallback = Callback<void(bool)>;

  /// Only while the item can be afforded.
  void SetHighlighted(bool highlighted);
  /// Chosen for buying: the confirm and cancel taps stand in place of its buy button.
  bool IsHighlighted() const { return _animator && _animator->GetBool("highlight"); }

  /// Null for an empty place.
  Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr Data() const {
    return Model ? Model->CatalogItemEntity : nullptr;
  }
  const std::vector<Ref<Engine::Components::UI::CurrencyComponents::ReactiveCostView>>& CostViews() const {
    return *_costViews;
  }
  Ref<Button> BuyItemButton() const { return _buyItemButton; }
  Ref<Button> BuyConfirmButton() const { return _buyConfirmButton; }
  Ref<Button> BuyCancelButton() const { return _buyCancelButton; }
  Ref<Button> UnavailableItemButton() const { return _unavailableItemButton; }
  Ref<Node> ToolTipTransform() const { return &_itemImage->GetNode(); }

  Event<Ref<CatalogItemComponent>> ItemClicked;
  Event<Ref<CatalogItemComponent>, BoughtCallback> ItemBuyClicked;

 private:
  void Start() override;
  void OnEnable() override;
  void OnModelApplied(const CatalogItemModelPtr& model) override;
  void OnNullModel() override;

  void OnConfirmedPurchase();
  void OnBought(bool success);
  void RefreshButtons();
  void OnUnlockedChanged();
  void RefreshAnimatorState();
  bool IsNpcLocked() const;
  Ref<Services::Friends::IFriendAvatarComponentView> FriendAvatar();

  Wired<CV::Framework::Localization::Core::LocalizedText> _nameLocalizationText{this, "nameLocalizationText"};
  Wired<Image> _itemImage{this, "itemImage"};
  Wired<Button> _itemButton{this, "itemButton"};
  Wired<Button> _buyItemButton{this, "buyItemButton", nullptr};
  Wired<Node> _buyItemButtonImage{this, "buyItemButtonImage", nullptr};
  Wired<Button> _buyCancelButton{this, "buyCancelButton", nullptr};
  Wired<Button> _buyConfirmButton{this, "buyConfirmButton", nullptr};
  Wired<Button> _unavailableItemButton{this, "unavailableItemButton", nullptr};
  Wired<Node> _unlockedAmountContainer{this, "unlockedAmountContainer"};
  Wired<Label> _unlockedAmountText{this, "unlockedAmountText"};
  /// The townsperson's avatar, made in its holder when the place first shows a prize of friendship: most places never
  /// show one, and an avatar is a good many items.
  Wired<Template> _friendAvatarTemplate{this, "friendAvatarTemplate", Template()};
  Wired<Node> _friendAvatarHolder{this, "friendAvatarHolder", nullptr};
  Ref<Services::Friends::IFriendAvatarComponentView> _friendAvatarComponentView;
  Wired<Node> _npcLevelLockContainer{this, "npcLevelLockContainer"};
  Wired<Label> _npcUnlockLevelText{this, "npcUnlockLevelText", nullptr};
  Wired<Node> _playerLevelLockContainer{this, "playerLevelLockContainer"};
  Wired<Label> _unlockLevelText{this, "unlockLevelText"};
  WiredAnimator _animator{
      this, "animator", {.Parameters = {"highlight", "buyLast", "empty", "completed", "locked"}, .Triggers = {"buy"}}};
  WiredList<Engine::Components::UI::CurrencyComponents::ReactiveCostView> _costViews{this, "costViews"};
  Wired<Image> _locationIndicator{this, "locationIndicator"};
  WiredList<Image> _colorableGraphics{this, "colorableGraphics"};

  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> _catalogProxy;
  Inject<Generic::Factories::IClubItemFactory> _clubItemFactory;
};

}  // namespace Plumtide::Scenes::Clubhouse
