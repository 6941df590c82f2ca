#pragma once

#include <memory>
#include <vector>

#include "clubhouse/buildmode/BuildModeModels.h"
#include "engine/views/ComponentView.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/currency/CurrencyComponentView.h"

namespace Plumtide::Scenes::Clubhouse {

/// The panel under the chosen entry: the item's name, and its unlock level, its prize mark or its buy button.
class ItemSwapMenuSelectionComponent final : public Engine::Components::UI::ComponentView<SwapMenuEntry> {
 public:
  static constexpr std::string_view ButtonBuyText = "BUY";
  static constexpr std::string_view ButtonCraftText = "BUY";

  Event<SwapMenuEntry> BuyItemClicked;
  Ref<Button> BuyButton() const { return _buyButton; }

 private:
  void Awake() override;
  void OnModelApplied(const SwapMenuEntry& entry) override;

  Wired<Label> _itemNameText{this, "itemNameText"};
  Wired<Node> _buttonContainer{this, "buttonContainer"};
  Wired<Button> _buyButton{this, "buyButton"};
  Wired<Label> _buyButtonText{this, "buyButtonText"};
  Wired<Node> _lockedLevelContainer{this, "lockedLevelContainer"};
  Wired<Label> _unlocksOnLevelText{this, "unlocksOnLevelText"};
  Wired<Node> _currencyContainer{this, "currencyContainer"};
  Wired<Node> _prizeItemIndicator{this, "prizeItemIndicator"};
  Wired<Node> _prizeLockIndicator{this, "prizeLockIndicator"};
  WiredList<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _costComponents{this, "costComponents"};
};

/// One entry of the menu: the item's picture, how many are free, a lock, and a sparkle when it can be bought now.
/// A null entry shows the empty choice.
class ItemSwapMenuItemComponent final : public Engine::Components::UI::ComponentView<SwapMenuEntry> {
 public:
  /// The player has chosen it.
  Event<> ItemClicked;
  Event<SwapMenuEntry> ItemBuyClicked;

  void Initialize();
  /// Registers its toggle with the group, one of which is on at a time.
  void SetToggleGroup(const Node& group);
  /// A choice made by the menu, which does not come back as a click.
  void SetIsOn(bool isOn);
  bool IsOn() const { return _toggle->IsOn(); }
  void SetSelectionComponentActive(bool active);
  void RefreshItemCount();
  void SetSprite(Sprite sprite);
  Ref<Node> CenterTransform() const { return &_itemImage->GetNode(); }
  Ref<ItemSwapMenuSelectionComponent> SelectionComponent() const { return _selectionComponent; }

 private:
  void OnModelApplied(const SwapMenuEntry& entry) override;
  void OnNullModel() override;
  void OnDestroyEvent() override;
  void ToggleValueChanged(bool isOn);

  Wired<Image> _itemImage{this, "itemImage"};
  Wired<Node> _newMarkObject{this, "newMarkObject"};
  Wired<Node> _lockObject{this, "lockObject"};
  Wired<Toggle> _toggle{this, "toggle"};
  Wired<Label> _itemCountText{this, "itemCountText"};
  Wired<ItemSwapMenuSelectionComponent> _selectionComponent{this, "selectionComponent"};
  Wired<Sprite> _noItemSprite{this, "noItemSprite"};
  Wired<Color> _lockedItemColor{this, "lockedItemColor"};
  Wired<Node> _sparkleParticles{this, "sparkleParticles"};
  Wired<float> _noItemScale{this, "noItemScale", 0.7f};
  Scope _listening{this};
  bool _forceSwitched = false;
};

/// The menu of build mode: a row of entries, the location's name and picture, the arrows to the next spot, and the
/// confirm, deny and show-items buttons. It reports clicks; the presenter decides.
class ItemSwapMenuView final : public Engine::Core::PanelView<ItemSwapMenuModel> {
 public:
  Event<int> ItemClicked;
  Event<SwapMenuEntry> ItemBuyClicked;

  const Event<>& LeftArrowClicked() const { return _leftArrowButton->Clicked; }
  const Event<>& RightArrowClicked() const { return _rightArrowButton->Clicked; }
  /// The confirm button's.
  const Event<>& DoneClicked() const { return _confirmButton->Clicked; }
  const Event<>& DenyClicked() const { return _denyButton->Clicked; }
  const Event<>& ShowItemsClicked() const { return _showItemsButton->Clicked; }

  Ref<Button> ShowItemsButton() const { return _showItemsButton; }
  Ref<Button> ConfirmButton() const { return _confirmButton; }
  Ref<Button> DenyButton() const { return _denyButton; }
  Ref<Button> LeftArrowButton() const { return _leftArrowButton; }
  Ref<Button> RightArrowButton() const { return _rightArrowButton; }
  Color LockedItemColor() const { return *_lockedItemColor; }
  Color ShadowItemColor() const { return *_shadowItemColor; }
  Ref<Label> LocationText() const { return _locationText; }
  Ref<Image> LocationImage() const { return _locationImage; }
  /// What the location shows while a delivery's items are walked through.
  Sprite DeliverySprite() const { return *_deliverySprite; }
  const std::vector<Ref<Node>>& ColorableGraphics() const { return *_colorableGraphics; }
  /// The chosen entry's component, else the first shown one; null if none is shown.
  Ref<ItemSwapMenuItemComponent> SelectedItemComponent() const;
  /// In the order in which they came.
  const std::vector<Ref<ItemSwapMenuItemComponent>>& ItemComponents() const { return _components; }

 private:
  void OnModelApplied(const std::shared_ptr<ItemSwapMenuModel>& model) override;
  void OnDispose() override;
  void OnDestroy() override;
  void OnActiveChanged(bool isActive);
  void OnMenuDataChanged(const std::shared_ptr<SwapMenuData>& menu);
  void OnMenuStateChanged(SwapMenuState state);
  void OnSelectedIndexChanged(int index);
  void OnCanSwitchChanged(bool canSwitch);
  bool OnBackPressed();
  Task<> AddComponent(int index, SwapMenuEntry entry);
  void RefreshConfirmButton();
  void Unhook();

  Wired<Node> _itemComponentContainer{this, "itemComponentContainer"};
  Wired<Node> _toggleGroup{this, "toggleGroup"};
  Wired<Node> _itemMenuContainer{this, "itemMenuContainer"};
  Wired<Button> _leftArrowButton{this, "leftArrowButton"};
  Wired<Button> _rightArrowButton{this, "rightArrowButton"};
  Wired<Button> _confirmButton{this, "confirmButton"};
  Wired<Button> _denyButton{this, "denyButton"};
  Wired<Button> _showItemsButton{this, "showItemsButton"};
  Wired<Color> _lockedItemColor{this, "lockedItemColor"};
  Wired<Color> _shadowItemColor{this, "shadowItemColor", Color{0.2f, 0.2f, 0.2f, 0.5f}};
  Wired<Label> _locationText{this, "locationText"};
  Wired<Image> _locationImage{this, "locationImage"};
  WiredList<Node> _colorableGraphics{this, "colorableGraphics", {}};
  Wired<Sprite> _deliverySprite{this, "deliverySprite", Sprite()};

  std::vector<Ref<ItemSwapMenuItemComponent>> _components;
  /// The click handler given to each component, by position, to take back when the view goes.
  std::vector<Callback<void()>> _clickCallbacks;
  std::vector<Callback<void(const SwapMenuEntry&)>> _buyCallbacks;
  /// Entries asked of the factory that have not come yet, so that a second change does not ask again.
  int _requested = 0;
  Scope _modelSubscriptions{this};
  /// While build mode is on, the back key steps out of it as the buttons do.
  Input::BackKeyTaker _backKey{this, &ItemSwapMenuView::OnBackPressed};
};

}  // namespace Plumtide::Scenes::Clubhouse
