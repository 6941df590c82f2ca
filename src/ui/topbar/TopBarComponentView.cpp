/*
 * Binds the widgets of the top bar to its model. Awake builds the slide tween and
 * OnModelInitialized then subscribes to the model, so the tween has to exist by that time. From
 * there on the model drives the bar: visibility plays the tween one way or the other, the list of
 * shown currencies is dealt out to the slots, and two experience values feed two level bars. The
 * window's settings are combined with flags kept here, and RefreshButtons works out the result
 * after a change to either.
 */
#include "ui/topbar/TopBarComponentView.h"

#include <algorithm>

#include "engine/extensions/Extensions.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/features/FeaturesConfig.h"
#include "platform/animation/Tweens.h"

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using Plumtide::Engine::Core::Extensions::ReactivePropertyExtensions::InitialFunctionOnSubscribe;
using Plumtide::PlatformClient::Extensions::FindIndexOf;
using Plumtide::Scenes::Generic::UI::TopBar::Components::TopBarCurrencyComponent;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::ToTopBarCurrency;
using Plumtide::Scenes::Generic::UI::TopBar::LevelVisualizer::LevelImageComponent;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCurrencyData;

namespace Plumtide::Scenes::Generic::UI::TopBar {
namespace {

constexpr float HiddenHeight = 130;

}  // namespace

void TopBarComponentView::Awake() {
  for (const auto& slot : *_currencySlots) slot->AddButtonClicked.Subscribe(this, [this] { AddButtonClicked.Raise(); });

  // The position from the template is the end of the tween, so it is read before the node is moved
  // up to its hidden height.
  const Vector2 place = GetNode().AnchoredPosition();
  GetNode().SetAnchoredPosition({place.X, HiddenHeight});
  // Without auto-kill the tween outlives its first run, so visibility can play it back and forth;
  // OnDispose has to kill it for the same reason.
  _showTopBarTween = Tweens::AnchorPos(GetNode(), place, 0.25s).SetEase(Ease::InOutQuad).SetAutoKill(false);
}

void TopBarComponentView::OnDispose() {
  _showTopBarTween.Kill();
  _modelSubscriptions.End();
}

void TopBarComponentView::OnModelInitialized() {
  Model->IsVisible.Subscribe(_modelSubscriptions, [this](bool visible) {
    visible ? _showTopBarTween.PlayForward() : _showTopBarTween.PlayBackwards();
  });
  Model->ShownCurrencies.Subscribe(_modelSubscriptions, [this](const auto& currencies) { AssignSlots(currencies); });
  Model->IsShowingPotentialExperience.Subscribe(_modelSubscriptions, [this](bool shown) { ShowPotential(shown); });
  Follow(Model->Shown(TopBarCurrencyType::Experience), *LevelFillComponent);
  Follow(Model->PotentialExperience, *PotentialLevelFillComponent);
  // ApplySettings reads both properties, so a change of either one reruns it as a whole.
  SubscribeToAll({_modelSubscriptions, [this] { ApplySettings(); }}, Model->WindowSortingOverrideSettings,
                 Model->AttachmentSettings);
}

void TopBarComponentView::Follow(const ReactiveProperty<std::int64_t>& experience, LevelImageComponent& bar) {
  // The value present on subscribing is set outright; later ones are animated.
  InitialFunctionOnSubscribe(experience, [&bar](std::int64_t value) {
    bar.SetToExperience(value);
  }).Subscribe(_modelSubscriptions, [&bar](std::int64_t value) { bar.AnimateToExperience(value); });
}

// A slot keeps the currency that it shows, and the new ones fill the gaps from the left, those without a priority last.
void TopBarComponentView::AssignSlots(std::vector<CurrencyType> currencies) {
  // The list is a copy that gets used up. With Energy and Diamonds in the slots and a new list of
  // Diamonds and one other currency, Diamonds is struck off and stays put, the Energy slot is
  // emptied, and the other currency is left to be placed.
  for (const auto& slot : *_currencySlots) {
    const auto held = slot->CurrentCurrencyType();
    if (held && std::erase(currencies, *held) == 0) slot->ApplyModel(nullptr);
  }
  const auto& priority = *_currencyPriority;
  // A currency missing from the priority list ranks just past its end: with three entries the
  // listed ones get 0 to 2 and the others 3. The stable sort keeps those others in the order they
  // were given.
  std::ranges::stable_sort(currencies, {}, [&priority](CurrencyType currency) {
    const int rank = FindIndexOf(priority, [currency](CurrencyType listed) { return listed == currency; });
    return rank < 0 ? std::ssize(priority) : rank;
  });

  auto next = currencies.begin();
  for (const auto& slot : *_currencySlots) {
    // Currencies left over once the free slots are used up are not shown.
    if (slot->CurrentCurrencyType() || next == currencies.end()) continue;
    const CurrencyType currency = *next++;
    slot->ApplyModel(Make<ReactiveCurrencyData>(currency, Model->TopBarCurrencies.at(ToTopBarCurrency(currency))));
  }
}

void TopBarComponentView::ShowPotential(bool potential) {
  LevelAnimator->SetBool(AnimPotential, potential);
  if (potential) {
    // Both bars follow their values all the time. The one being left finishes its animation at
    // once, and the one taking over is set to its current value, so neither is caught halfway.
    LevelFillComponent->CompleteLevelTweens();
    SetPotentialExperience(*Model->PotentialExperience);
  } else {
    PotentialLevelFillComponent->CompleteLevelTweens();
    SetExperience(*Model->Shown(TopBarCurrencyType::Experience));
  }
}

void TopBarComponentView::ApplySettings() {
  const auto& settings = *Model->AttachmentSettings;
  // Null settings are allowed: shop, inventory and profile then count as permitted, the settings
  // button is hidden, and the sort order is 1.
  const bool shopAllowed = (!settings || settings->ShopButtonsEnabled) && FeaturesConfig::PaymentsEnabled();
  for (const auto& slot : *_currencySlots) slot->SetShopButtonActiveOverride(shopAllowed);
  SettingsButton->SetActive(settings && settings->SettingsButtonAvailable);
  RefreshButtons();

  if (const auto& window = *Model->WindowSortingOverrideSettings) {
    GetNode().OverrideSorting(GetSortingLayer(window->WindowLayer), settings ? settings->SortOrder : 1);
  } else {
    GetNode().ClearSortingOverride();
  }
}

void TopBarComponentView::RefreshButtons() {
  // The override setters may be called before there is a model, which then counts as having no
  // settings. The conditions are joined by "and", so a single one is enough to disable a button.
  const auto settings = Model ? *Model->AttachmentSettings : nullptr;
  InventoryButton->SetInteractable((!settings || settings->InventoryButtonInteractable) &&
                                   _inventoryButtonInteractableOverride);
  LevelButton->SetInteractable(_levelOpensProfile && (!settings || settings->ProfileButtonAvailable) &&
                               _profileButtonInteractableOverride);
}

void TopBarComponentView::SetLevelOpensProfile(bool opens) {
  _levelOpensProfile = opens;
  RefreshButtons();
}

void TopBarComponentView::SetInventoryButtonInteractableOverride(bool interactable) {
  _inventoryButtonInteractableOverride = interactable;
  RefreshButtons();
}

void TopBarComponentView::SetProfileButtonInteractableOverride(bool interactable) {
  _profileButtonInteractableOverride = interactable;
  RefreshButtons();
}

void TopBarComponentView::SetShopButtonsInteractable(bool interactable) {
  for (const auto& slot : *_currencySlots) slot->SetShopButtonsInteractable(interactable);
}

std::vector<Ref<TopBarCurrencyComponent>> TopBarComponentView::AllCurrencyComponents() const {
  std::vector<Ref<TopBarCurrencyComponent>> all;
  // Includes the counters that are hidden and waiting for their turn.
  for (const auto& slot : *_currencySlots) std::ranges::copy(slot->CurrencyComponents(), std::back_inserter(all));
  return all;
}

Node& TopBarComponentView::GetAnimationTarget(TopBarCurrencyType currency) const {
  // Experience is shown by the level bar and not by a slot, so it is answered before the slots are
  // searched.
  if (currency == TopBarCurrencyType::Experience) return LevelFillComponent->AnimationTargetTransform();
  for (const auto& slot : *_currencySlots) {
    if (slot->CurrentCurrencyType() == ToCurrency(currency)) return slot->AnimationTarget();
  }
  return *_defaultAnimationTarget;
}

}  // namespace Plumtide::Scenes::Generic::UI::TopBar
