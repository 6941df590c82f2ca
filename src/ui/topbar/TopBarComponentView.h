#pragma once

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "ui/topbar/LevelVisualizerComponent.h"
#include "ui/topbar/TopBarComponentModel.h"
#include "ui/topbar/TopBarCurrencySlot.h"

namespace Plumtide::Scenes::Generic::UI::TopBar {

using LevelVisualizer::LevelImageComponent;

using Services::Clubhouse::Catalog::Domain::CurrencyType;

/// The view of a `TopBar`: the player's level, a row of currency slots, and the inventory and settings buttons.
class TopBarComponentView final : public Engine::Core::PanelView<TopBarComponentModel> {
 public:
  /// Follows the model from here on. For the presenter, once that has filled it.
  void OnModelInitialized();

  /// Where the particles of a currency fly to, also of one that has no slot.
  Node& GetAnimationTarget(Domain::TopBarCurrencyType currency) const;
  std::vector<Ref<Components::TopBarCurrencyComponent>> AllCurrencyComponents() const;

  void SetShopButtonsInteractable(bool interactable);
  /// These can forbid what the active window's settings allow.
  void SetInventoryButtonInteractableOverride(bool interactable);
  void SetProfileButtonInteractableOverride(bool interactable);
  /// Only a scene with a profile screen lets the level open it.
  void SetLevelOpensProfile(bool opens);

  void SetExperience(std::int64_t experience) { LevelFillComponent->SetToExperience(experience); }
  void SetPotentialExperience(std::int64_t experience) { PotentialLevelFillComponent->SetToExperience(experience); }

  Event<> AddButtonClicked;

  Wired<LevelImageComponent> LevelFillComponent{this, "levelFillComponent"};
  Wired<LevelImageComponent> PotentialLevelFillComponent{this, "potentialLevelFillComponent"};
  Wired<Button> LevelButton{this, "levelButton"};
  static constexpr std::string_view AnimPotential = "potential";
  WiredAnimator LevelAnimator{this, "levelAnimator", {.Parameters = {AnimPotential}, .Triggers = {"appear"}}};
  Wired<Button> SettingsButton{this, "settingsButton"};
  Wired<Button> InventoryButton{this, "inventoryButton"};
  Wired<Node> InventoryButtonIcon{this, "inventoryButtonIcon"};
  Wired<Node> ParticleParent{this, "particleParent"};

 private:
  void Awake() override;
  void OnDispose() override;

  void AssignSlots(std::vector<CurrencyType> currencies);
  void ShowPotential(bool potential);
  void Follow(const ReactiveProperty<std::int64_t>& experience, LevelImageComponent& bar);
  void ApplySettings();
  void RefreshButtons();

  WiredList<Components::TopBarCurrencySlotComponent> _currencySlots{this, "currencySlots"};
  Wired<Node> _defaultAnimationTarget{this, "defaultAnimationTarget"};
  /// The earlier, the further left.
  WiredList<CurrencyType> _currencyPriority{this, "currencyPriority"};

  Tween _showTopBarTween;
  bool _inventoryButtonInteractableOverride = true;
  bool _profileButtonInteractableOverride = true;
  bool _levelOpensProfile = false;
  Scope _modelSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar
