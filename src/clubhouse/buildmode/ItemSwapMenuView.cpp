/*
 * Draws the swap menu as a row of toggles, one per entry, each with a panel for name, price and
 * lock state. The view follows the model's properties, and clicks travel the other way: a
 * component raises its event, and the view passes it on with the component's index or entry.
 * Components are requested from a factory and arrive later, so handlers allow for a row shorter
 * than the menu, and an arriving component catches up with the current model. Components are
 * reused between menus and hidden when there are too many.
 */
#include "clubhouse/buildmode/ItemSwapMenuView.h"

#include "clubhouse/catalog/domain/CatalogEntities.h"
#include "clubhouse/factory/IClubhouseFactory.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/windows/WindowView.h"

using CV::Framework::Core::WindowSystem::Windows::TapFirstTappable;
using Plumtide::Scenes::Clubhouse::Factory::IClubhouseFactory;

namespace Plumtide::Scenes::Clubhouse {
namespace {

constexpr Color White{1, 1, 1, 1};

/// An item that is won, and never bought.
bool IsPrizeItem(const SwapMenuItemData& entry) {
  // An entry without a catalog item does not count as a prize.
  return entry.CatalogItemEntity && !entry.CatalogItemEntity->IsBuyable();
}

}  // namespace

void ItemSwapMenuSelectionComponent::Awake() {
  _buyButton->Clicked.Subscribe(this, [this] {
    if (Model) BuyItemClicked.Raise(Model);
  });
}

// Three outcomes: an entry limited by level shows the level and no price; one that is locked, in
// the catalog and not a prize shows button and costs; any other shows neither.
void ItemSwapMenuSelectionComponent::OnModelApplied(const SwapMenuEntry& entry) {
  _itemNameText->SetTextKey(entry->ClubItemEntity->Data->DisplayNameLocalizationKey);
  const bool isPrize = IsPrizeItem(*entry);
  const bool isLocked = entry->State == SwapMenuItemState::Locked;
  _lockedLevelContainer->SetActive(entry->LimitedByLevel && !isPrize);
  _prizeItemIndicator->SetActive(isPrize);
  _prizeLockIndicator->SetActive(isPrize && isLocked);

  if (entry->LimitedByLevel) {
    _unlocksOnLevelText->SetText(std::to_string(entry->UnlockLevel));
    _buttonContainer->SetActive(false);
    _currencyContainer->SetActive(false);
    // Leaving here also skips the subscription to CanAfford, which matters just to a visible
    // button.
    return;
  }
  const auto& catalog = entry->CatalogItemEntity;
  const bool isBuyable = isLocked && catalog && !isPrize;
  _buttonContainer->SetActive(isBuyable);
  _currencyContainer->SetActive(isBuyable);
  if (!isBuyable) return;

  _buyButton->SetActive(true);
  _buyButtonText->SetText(catalog->IsCraftable() ? ButtonCraftText : ButtonBuyText);
  // The button follows the player's means while the entry is shown, so it becomes usable as soon
  // as the costs can be met.
  catalog->CanAfford().Subscribe(ModelSubscriptions,
                                 [this](bool canAfford) { _buyButton->SetInteractable(canAfford); });
  const auto& costs = catalog->CatalogItemData.Costs;
  // The cost components are a fixed set: with 3 components and 2 costs, the third is hidden.
  for (std::size_t i = 0; i < _costComponents->size(); ++i) {
    const Ref<Engine::Components::UI::CurrencyComponents::CurrencyComponentView>& component = _costComponents->at(i);
    component->SetActive(i < costs.size());
    if (i < costs.size()) component->ApplyModel(costs[i]);
  }
}

// Connects the inner panel and the toggle to this component's own events. AddComponent calls it
// once, before the first model is applied.
void ItemSwapMenuItemComponent::Initialize() {
  _selectionComponent->BuyItemClicked.Subscribe(_listening,
                                                [this](const SwapMenuEntry& entry) { ItemBuyClicked.Raise(entry); });
  _toggle->ValueChanged.Subscribe(_listening, [this](bool isOn) { ToggleValueChanged(isOn); });
}

void ItemSwapMenuItemComponent::OnDestroyEvent() {
  _listening.End();
  ComponentView::OnDestroyEvent();
}

void ItemSwapMenuItemComponent::SetToggleGroup(const Node& group) { _toggle->SetGroup(group); }

// Switches the toggle from code without reporting a click. When the player has tapped the entry,
// its toggle is already on, so the panel has to be set before the early return.
void ItemSwapMenuItemComponent::SetIsOn(bool isOn) {
  SetSelectionComponentActive(isOn);
  if (_toggle->IsOn() == isOn) return;
  // Tells ToggleValueChanged that this change is not the player's. It is set just before a real
  // change, since a flag left standing would swallow the player's next click.
  _forceSwitched = true;
  _toggle->SetIsOn(isOn);
}

void ItemSwapMenuItemComponent::SetSelectionComponentActive(bool active) {
  // The empty choice has no model, and so no panel to show.
  if (Model) _selectionComponent->SetActive(active);
}

void ItemSwapMenuItemComponent::RefreshItemCount() {
  if (!Model) {
    _itemCountText->SetActive(false);
    return;
  }
  // The chosen one stands on the spot, so one fewer is free.
  const int count = Model->TotalAvailableItems - (IsOn() ? 1 : 0);
  // A count of one or less is not written: with 2 available and the entry chosen, 1 is left and
  // the text is hidden.
  _itemCountText->SetActive(count > 1);
  if (count > 1) _itemCountText->SetText(std::to_string(count));
}

void ItemSwapMenuItemComponent::SetSprite(Sprite sprite) { _itemImage->SetSprite(std::move(sprite)); }

void ItemSwapMenuItemComponent::OnModelApplied(const SwapMenuEntry& entry) {
  // Undoes the scale that OnNullModel sets, as the same component may have shown the empty choice
  // before.
  GetNode().SetScale({1, 1});
  _selectionComponent->ApplyModel(entry);
  _selectionComponent->SetActive(IsOn());
  RefreshItemCount();
  const bool isLocked = entry->State == SwapMenuItemState::Locked;
  _itemImage->SetColor(isLocked ? *_lockedItemColor : White);
  _lockObject->SetActive(entry->LimitedByLevel || (IsPrizeItem(*entry) && isLocked));
  const auto& catalog = entry->CatalogItemEntity;
  // Sparkles mark an entry that the player has none of but could afford now. The means are read
  // once, when the entry is applied.
  _sparkleParticles->SetActive(entry->TotalAvailableItems <= 0 && !entry->LimitedByLevel && catalog &&
                               *catalog->CanAfford());
  _newMarkObject->SetActive(false);
  // It stays hidden until its picture has come.
  entry->Sprite.Subscribe(ModelSubscriptions, [this](const Sprite& sprite) {
    SetSprite(sprite);
    SetActive(static_cast<bool>(sprite));
  });
}

void ItemSwapMenuItemComponent::OnNullModel() {
  // The empty choice has its own picture and nothing to wait for, while an earlier entry may have
  // left the component hidden.
  SetActive(true);
  GetNode().SetScale({*_noItemScale, *_noItemScale});
  _itemCountText->SetActive(false);
  _selectionComponent->SetActive(false);
  _itemImage->SetColor(White);
  SetSprite(*_noItemSprite);
  _lockObject->SetActive(false);
  _newMarkObject->SetActive(false);
  _sparkleParticles->SetActive(false);
}

// Runs for changes by the player and from code alike. The count is refreshed in both cases because
// it depends on whether the toggle is on; a click is raised just when the player switches it on.
void ItemSwapMenuItemComponent::ToggleValueChanged(bool isOn) {
  RefreshItemCount();
  if (!isOn) _selectionComponent->SetActive(false);
  if (std::exchange(_forceSwitched, false)) return;
  if (isOn) ItemClicked.Raise();
}

void ItemSwapMenuView::OnModelApplied(const std::shared_ptr<ItemSwapMenuModel>& model) {
  // Renewed before the null check, so that taking the model away also ends the subscriptions to
  // the former one.
  _modelSubscriptions.Renew();
  if (!model) return;
  model->IsActive.Subscribe(_modelSubscriptions, [this](bool active) { OnActiveChanged(active); });
  model->CurrentMenuData.Subscribe(_modelSubscriptions,
                                   [this](const std::shared_ptr<SwapMenuData>& menu) { OnMenuDataChanged(menu); });
  model->CurrentMenuState.Subscribe(_modelSubscriptions, [this](SwapMenuState state) { OnMenuStateChanged(state); });
  model->CurrentSelectedItemIndex.Subscribe(_modelSubscriptions, [this](int index) { OnSelectedIndexChanged(index); });
  model->CanSwitchItemSpots.Subscribe(_modelSubscriptions, [this](bool canSwitch) { OnCanSwitchChanged(canSwitch); });
}

void ItemSwapMenuView::OnDispose() {
  _modelSubscriptions.Renew();
  Input::ReleaseBackKey(_backKey);
  Unhook();
}

void ItemSwapMenuView::OnDestroy() {
  Input::ReleaseBackKey(_backKey);
  Unhook();
}

// The three lists run in parallel: callback i belongs to component i. Unsubscribing needs the same
// callback objects that were subscribed, which is why they are kept.
void ItemSwapMenuView::Unhook() {
  for (std::size_t i = 0; i < _components.size(); ++i) {
    if (!_components[i]) continue;
    _components[i]->ItemClicked.Unsubscribe(_clickCallbacks[i]);
    _components[i]->ItemBuyClicked.Unsubscribe(_buyCallbacks[i]);
  }
}

// The back key is held while the menu is active. Closing hides the panels but leaves the toggles
// as they are, so opening again has to bring back just the chosen entry's panel.
void ItemSwapMenuView::OnActiveChanged(bool isActive) {
  if (isActive) {
    Input::TakeBackKey(_backKey);
  } else {
    Input::ReleaseBackKey(_backKey);
  }
  if (!isActive) {
    for (const auto& component : _components) {
      if (component) component->SetSelectionComponentActive(false);
    }
    return;
  }
  const int index = Model ? *Model->CurrentSelectedItemIndex : -1;
  // The chosen component may not have arrived yet, in which case AddComponent switches it on
  // later.
  if (Model && Model->CurrentSelectedItem() && index < static_cast<int>(_components.size()) && _components[index]) {
    _components[index]->SetSelectionComponentActive(true);
  }
}

// Fills the components that exist, requests those that are lacking and hides the surplus, which is
// kept for a longer menu.
void ItemSwapMenuView::OnMenuDataChanged(const std::shared_ptr<SwapMenuData>& menu) {
  _itemMenuContainer->SetActive(menu != nullptr);
  if (!menu) return;
  const int count = static_cast<int>(menu->PossibleItems.size());
  for (int i = 0; i < count; ++i) {
    if (i < static_cast<int>(_components.size())) {
      if (!_components[i]) continue;
      _components[i]->SetActive(true);
      // Applied after SetActive, because the entry may hide the component again until its picture
      // is there.
      _components[i]->ApplyModel(menu->PossibleItems[i]);
    } else if (i >= static_cast<int>(_components.size()) + _requested) {
      AddComponent(i, menu->PossibleItems[i]);
    }
  }
  for (int i = count; i < static_cast<int>(_components.size()); ++i) {
    if (_components[i]) _components[i]->SetActive(false);
  }
  RefreshConfirmButton();
}

// The entries come from the factory one after another; each takes its place in the row, and shows whatever the
// menu holds there by the time it comes.
Task<> ItemSwapMenuView::AddComponent(int, SwapMenuEntry) {
  ++_requested;
  const auto factory = Engine::Core::DynamicInjection::TryResolve<IClubhouseFactory>();
  Ref<ItemSwapMenuItemComponent> component;
  if (factory) component = co_await factory->RequestSwapMenuItem(_itemComponentContainer);
  // Taken back even when nothing came, so that a later menu change can ask again.
  --_requested;
  if (!component) co_return;

  // Read after the wait, so that the index matches the position at which the component is
  // appended.
  const int index = static_cast<int>(_components.size());
  // By its place in the row, for whoever leads the player to one.
  component->GetNode().SetName("swapMenuItem" + std::to_string(index));
  component->Initialize();
  _components.push_back(component);
  const auto& menu = Model ? *Model->CurrentMenuData : nullptr;
  const bool shown = menu && index < static_cast<int>(menu->PossibleItems.size());
  component->ApplyModel(shown ? menu->PossibleItems[index] : nullptr);
  // The menu may have been closed or shortened during the wait. Hiding has to follow ApplyModel,
  // since a null model makes the component visible.
  if (!shown) component->SetActive(false);
  component->SetIsOn(Model && *Model->CurrentSelectedItemIndex == index);
  component->SetToggleGroup(*_toggleGroup);
  // The index is captured by value and stays right because components are appended to the row and
  // reused in place.
  const Callback<void()> clicked{this, [this, index] { ItemClicked.Raise(index); }};
  _clickCallbacks.push_back(clicked);
  component->ItemClicked.Subscribe(clicked);
  const Callback<void(const SwapMenuEntry&)> buy{this,
                                                 [this](const SwapMenuEntry& entry) { ItemBuyClicked.Raise(entry); }};
  _buyCallbacks.push_back(buy);
  component->ItemBuyClicked.Subscribe(buy);
  RefreshConfirmButton();
}

// Returning to ItemSpot does not bring the arrows back by itself; OnCanSwitchChanged does that.
void ItemSwapMenuView::OnMenuStateChanged(SwapMenuState state) {
  _denyButton->SetActive(state == SwapMenuState::ItemSpot);
  if (state == SwapMenuState::ItemShowing) {
    _leftArrowButton->SetActive(false);
    _rightArrowButton->SetActive(false);
  }
}

void ItemSwapMenuView::OnSelectedIndexChanged(int index) {
  // An index beyond the row belongs to a component still under way, which reads the selected index
  // itself when it arrives.
  if (index >= 0 && index < static_cast<int>(_components.size()) && _components[index]) {
    _components[index]->SetIsOn(true);
  }
  RefreshConfirmButton();
}

void ItemSwapMenuView::OnCanSwitchChanged(bool canSwitch) {
  // Outside ItemSpot the value is ignored, so the arrows hidden for ItemShowing stay hidden.
  if (!Model || *Model->CurrentMenuState != SwapMenuState::ItemSpot) return;
  _leftArrowButton->SetInteractable(true);
  _leftArrowButton->SetActive(canSwitch);
  _rightArrowButton->SetActive(canSwitch);
}

// Cancel is the way back: it puts back what stood on the spot. On the way through delivered items there is no cancel,
// and done, the only button, leads on to the next item and out. Before that way begins its button asks to be pressed,
// and the key has no use.
bool ItemSwapMenuView::OnBackPressed() { return TapFirstTappable({_denyButton, _confirmButton}); }

// An item that the player owns none of cannot be placed; the empty choice always can.
void ItemSwapMenuView::RefreshConfirmButton() {
  // Null stands for the empty choice as well as for no model, and both leave the button usable. A
  // locked entry with a total of 0 disables it.
  const SwapMenuEntry chosen = Model ? Model->CurrentSelectedItem() : nullptr;
  _confirmButton->SetInteractable(!chosen || chosen->TotalAvailableItems > 0);
}

// Prefers the visible component that is switched on, then the first visible one, and gives null
// when none is visible. Visibility is tested in both passes because a component hidden by a
// shorter menu can still have its toggle on.
Ref<ItemSwapMenuItemComponent> ItemSwapMenuView::SelectedItemComponent() const {
  for (const auto& component : _components) {
    if (component && component->IsOn() && component->GetNode().IsActiveSelf()) return component;
  }
  for (const auto& component : _components) {
    if (component && component->GetNode().IsActiveSelf()) return component;
  }
  return {};
}

}  // namespace Plumtide::Scenes::Clubhouse
