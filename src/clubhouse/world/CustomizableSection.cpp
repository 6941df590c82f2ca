/*
 * Shows a clubhouse section as unlocked, locked or unavailable, with its item spots and child
 * sections. The presenter works the state out from the section entity and the configuration and
 * writes it to the model; the view listens to it and sets the backgrounds, the lock, the clouds
 * and the section box. The box also depends on placed items, owned items and the swap menu, which
 * the view follows itself and brings together in RefreshSectionBox. Initialize makes the
 * presenters of the spots and child sections, and OnDispose disposes them.
 */
#include "clubhouse/world/CustomizableSection.h"

#include <utility>

#include "clubhouse/ambient/AmbientSoundController.h"
#include "clubhouse/factory/IClubhouseFactory.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/town/TownMapParamConfig.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "engine/core/DynamicInjection.h"
#include "engine/extensions/Extensions.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/Image.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::Engine::Core::Extensions::ReactivePropertyExtensions::InitialFunctionOnSubscribe;
using Plumtide::Scenes::Clubhouse::Factory::IClubhouseFactory;

namespace Plumtide::Scenes::Clubhouse {

using Services::Clubhouse::Catalog::Domain::ClubItemEntity;

void CustomizableSectionView::Awake() {
  for (const Ref<ItemSpotView>& spot : *_itemSpotViews) {
    if (spot) spot->SectionType = *_sectionType;
  }
}

// Matters for an unlocked section, where being selected hides the box; the rule for a locked one
// does not look at it.
void CustomizableSectionView::SetSelectedBySwapMenu(bool isSelected) {
  _isSelectedBySwapMenu = isSelected;
  RefreshSectionBox();
}

void CustomizableSectionView::OnModelApplied(const std::shared_ptr<CustomizableSectionModel>& model) {
  // Done before the null test, so that taking the model away also ends what was followed for it.
  _modelSubscriptions.Renew();
  if (!model) return;
  if (_ambientSoundController) _ambientSoundController->ApplyModel(model->SectionEntity);

  // The state found at the start is drawn without animation; later changes pass true, so an unlock
  // is animated only when it happens while the section is shown.
  InitialFunctionOnSubscribe(model->State, [this](SectionState state) {
    ApplyState(state, false);
  }).Subscribe(_modelSubscriptions, [this](SectionState state) { ApplyState(state, true); });

  // The handlers hold only the view, or the spots would keep each other alive.
  const auto refreshPlaced = [this] {
    if (!Model) return;
    const auto spots = Model->SectionEntity->AllSpotEntities();
    _hasItemsPlaced = std::ranges::any_of(spots, [](const auto& spot) { return spot->HasItem(); });
    // The box of a locked section depends on the count of available items and not on placed ones,
    // so it needs no refresh here.
    if (Model->SectionEntity->IsUnlocked().Value()) RefreshSectionBox();
  };
  for (const auto& spot : model->SectionEntity->AllSpotEntities()) {
    spot->ItemEntity().Changed().Subscribe(_modelSubscriptions, [refreshPlaced](const auto&) { refreshPlaced(); });
  }
  refreshPlaced();

  // What follows serves the box alone.
  if (!_sectionBox) return;
  _sectionBox->SetSectionEntity(model->SectionEntity);
  // The handler stays in the inventory's event until it is next raised, so it must not hold the inventory.
  const std::weak_ptr<IInventoryService> held = Engine::Core::DynamicInjection::TryResolve<IInventoryService>();
  const auto inventory = held.lock();
  if (!inventory) return;
  const auto countAvailable = [this, held] {
    const auto inventory = held.lock();
    if (!inventory) return;
    if (!Model) return;
    _availableItemEntities =
        static_cast<int>(inventory->GetItemEntitiesForSection(*Model->SectionEntity->Data()).size());
    // The mirror of the test in refreshPlaced: the cached count decides about the box only while
    // the section is locked.
    if (!*Model->SectionEntity->IsUnlocked()) RefreshSectionBox();
  };
  inventory->OwnedClubItemEntities().CountChanged.Subscribe(_modelSubscriptions,
                                                            [countAvailable](int) { countAvailable(); });
  // Takes the first count now instead of at the next change of the inventory.
  countAvailable();
  _sectionBox->SetCount(_availableItemEntities);
}

void CustomizableSectionView::ApplyState(SectionState state, bool active) {
  switch (state) {
    case SectionState::Unlocked:
      ShowUnlocked(active);
      break;
    case SectionState::Locked:
      ShowLocked();
      // Skipped at the first drawing, when the available items have not been counted yet;
      // countAvailable refreshes the box later in OnModelApplied.
      if (active) RefreshSectionBox();
      break;
    case SectionState::Unavailable:
      ShowLocked();
      // Has to come after ShowLocked, which switches the lock on; in the other order it would stay
      // visible.
      if (_lockedComponent) _lockedComponent->SetActive(false);
      RefreshSectionBox();
      break;
  }
}

void CustomizableSectionView::ShowLocked() {
  SetSectionLock(false, false);
  // A negative mask index means that the section has no clouds to fade.
  if (*_cloudsMaskIndex >= 0) FadeClouds(false, false);
}

void CustomizableSectionView::ShowUnlocked(bool smooth) {
  if (*_cloudsMaskIndex >= 0) {
    // With clouds the fade is the animation, so the section beneath changes at once and the smooth
    // flag goes to the clouds alone.
    SetSectionLock(true, false);
    FadeClouds(true, smooth);
    return;
  }
  if (!smooth) {
    SetSectionLock(true, false);
    return;
  }
  RefreshSectionBox();
  // Not awaited: the lock is hidden after a delay, so OnOpened below reaches it before it is
  // switched off.
  SetSectionLock(true, true);
  if (_lockedComponent) _lockedComponent->OnOpened();
  // Sparkles rise from each background as it lights up.
  const auto factory = Platform::Scene::Active()->GetContainer()->TryResolve<IClubhouseFactory>();
  if (!factory) return;
  for (const Ref<Image>& background : *_backgroundSpriteRenderers) {
    factory->CreateSectionUnlockEffect(&GetNode(), {this, [background](Ref<SpriteParticleEmitterEffect> effect) {
                                                      if (effect && background) {
                                                        effect->SetEmittingSpriteRenderer(*background);
                                                      }
                                                    }});
  }
}

// Backgrounds and spots change at once; only the hiding of the lock waits, and only for an
// animated unlock.
Task<> CustomizableSectionView::SetSectionLock(bool isUnlocked, bool animated) {
  if (_unlockedBackground) _unlockedBackground->SetActive(isUnlocked);
  if (_lockedBackground) _lockedBackground->SetActive(!isUnlocked);
  for (const Ref<ItemSpotView>& spot : *_itemSpotViews) {
    if (spot) spot->SetLocked(!isUnlocked);
  }
  if (!_lockedComponent) co_return;
  if (isUnlocked && animated) co_await Delay(std::chrono::milliseconds(SectionUnlockDelayMilliseconds));
  // Tested again because the lock may have gone during the delay.
  if (!_lockedComponent) co_return;
  _lockedComponent->SetActive(!isUnlocked);
  // The section's data is applied just when the lock is to be shown.
  if (!isUnlocked && Model) _lockedComponent->ApplyModel(Model->SectionEntity);
}

void CustomizableSectionView::FadeClouds(bool isUnlocked, bool shouldAnimate) {
  const Ref<UI::Town::TownCloudsManager> clouds = _worldMapPresenter ? _worldMapPresenter->CloudsManager() : nullptr;
  // Without a clouds manager the fade is an empty tween, which the test below treats as nothing to
  // wait for.
  const Tween fade = clouds ? clouds->SetAreaVisible(*_cloudsMaskIndex, isUnlocked, shouldAnimate) : Tween();
  // An earlier fade still running ends here as done, so that whoever waits for it is not left waiting.
  std::exchange(_sectionUnlockSequence, {}).Kill(true);
  // With no fade running no sequence is made, so this call adds no SectionUnlockFadeDone of its
  // own.
  if (!fade.IsActive()) return;
  _sectionUnlockSequence = Sequence(this);
  _sectionUnlockSequence.Append(fade).AppendCallback({this, [this] { SectionUnlockFadeDone.Raise(); }});
}

void CustomizableSectionView::RefreshSectionBox() {
  // In a friend's clubhouse the box is left untouched.
  if (!_sectionBox || !Model || _clubhouseService->IsFriendClubhouse()) return;
  const auto inventory = Engine::Core::DynamicInjection::TryResolve<IInventoryService>();
  if (!inventory) return;
  const auto& section = *Model->SectionEntity;
  bool visible = false;
  if (*section.IsUnlocked()) {
    const auto owned = inventory->GetItemEntitiesForSection(*section.Data());
    // An unlocked section shows the box as a hint that something could be placed: it is not
    // selected, its spots are empty and at least one owned item is not placed. With three owned
    // items, all of them placed, the box is hidden; with one of them unplaced it shows, provided
    // the other two conditions hold.
    visible = !_isSelectedBySwapMenu && !_hasItemsPlaced && std::ranges::any_of(owned, [](const auto& item) {
      return *item->ItemState() != Services::Clubhouse::Catalog::Domain::ClubItemState::Placed;
    });
  } else {
    // With two available items the box shows in the Locked state but not in the Unavailable one;
    // with none it is hidden in both.
    visible = *Model->State != SectionState::Unavailable && _availableItemEntities > 0;
  }
  _sectionBox->SetVisible(visible);
}

bool CustomizableSectionPresenter::IsInitialized() const {
  // Asks the section's own spots and not the child sections. Without spots the flag alone decides.
  return _isInitialized && std::ranges::all_of(_itemSpots, [](const auto& spot) { return spot->IsInitialized(); });
}

void CustomizableSectionPresenter::OnApplyInputData() { Engine::Core::DynamicInjection::Inject(*this); }

void CustomizableSectionPresenter::OnApplyView(CustomizableSectionView& view) {
  if (_clubhouseService->IsFriendClubhouse()) {
    if (const Ref<Node> lock = view.LockTransform()) lock->SetActive(false);
  }
}

void CustomizableSectionPresenter::Initialize() {
  if (!Model) return;
  const auto& entity = *Model->SectionEntity;
  // Both unlock flags feed the same calculation, so a change of either works out the whole state
  // again.
  const auto refresh = [this](bool) {
    if (Model) Model->State = CurrentState();
  };
  entity.IsUnlocked().Subscribe(_modelSubscriptions, refresh);
  entity.IsParentUnlocked().Subscribe(_modelSubscriptions, refresh);

  for (const Ref<ItemSpotView>& spotView : View->ItemSpotViews()) {
    if (!spotView) continue;
    const auto spot = entity.GetItemSpotEntity(spotView->Id());
    if (!spot) {
      CVLog::LogWarning(PTDLogType::Customization, "Missing item spot with id {0} in section {1} from config",
                        spotView->Id(), View->SectionType());
      // A spot that the configuration lacks is left without a presenter, and the others are still
      // made.
      continue;
    }
    auto presenter = Make<ItemSpotPresenter>(spotView, std::make_shared<ItemSpotModel>(spot));
    _itemSpots.push_back(presenter);
    Engine::Core::DynamicInjection::Inject(*presenter);
  }

  for (const Ref<CustomizableSectionView>& child : View->SectionViews()) {
    if (!child) continue;
    const auto section = _clubhouseService->Model().FindSection(child->SectionType());
    if (!section) {
      CVLog::LogWarning(PTDLogType::Customization, "Missing section with type {0} from config", child->SectionType());
      continue;
    }
    // The children are of this same class, so they may have children in turn. They inject
    // themselves in OnApplyInputData, unlike the spot presenters above, which are injected here.
    _sectionPresenters.push_back(
        Make<CustomizableSectionPresenter>(child, std::make_shared<CustomizableSectionModel>(section)));
  }
  // Set last, so that IsInitialized cannot be true while the list of spots is still being filled.
  // Without a model it stays false.
  _isInitialized = true;
}

SectionState CustomizableSectionPresenter::CurrentState() const {
  const auto& entity = *Model->SectionEntity;
  const auto& data = *entity.Data();
  // A price product is named but its costs are not known: an id of 42 without costs makes the
  // section unavailable, while an id of 0 without costs does not.
  const bool hasUnknownPrice = !data.Costs && data.Dto && data.Dto->PriceProductId > 0;
  if (hasUnknownPrice || (data.IsTownSection() && !_townMapParamConfig->IsTownEnabled) ||
      !entity.IsParentUnlocked().Value()) {
    // Tested before the unlock flag, so an unlocked section still counts as unavailable if its
    // parent is locked or the town is switched off.
    return SectionState::Unavailable;
  }
  return entity.IsUnlocked().Value() ? SectionState::Unlocked : SectionState::Locked;
}

void CustomizableSectionPresenter::OnDispose() {
  // The presenters were made in Initialize and belong to this one, so they end with it; a child
  // section disposes its own spots and children in the same way.
  for (const auto& spot : _itemSpots) spot->Dispose();
  for (const auto& section : _sectionPresenters) section->Dispose();
  _modelSubscriptions.End();
}

}  // namespace Plumtide::Scenes::Clubhouse
