#pragma once

#include <memory>
#include <vector>

#include "clubhouse/ambient/AmbientSoundController.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "clubhouse/world/ItemSpot.h"
#include "engine/views/PanelPresenter.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"

namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}
namespace Plumtide::Clubhouse::Town {
struct TownMapParamConfig;
}

namespace Plumtide::Scenes::Clubhouse {

class IWorldMapPresenter;

enum class SectionState { Unavailable, Locked, Unlocked };
DESCRIBE_ENUM(SectionState, Unavailable, Locked, Unlocked)

struct CustomizableSectionModel final : Engine::Core::PanelModel {
  explicit CustomizableSectionModel(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> entity)
      : SectionEntity(std::move(entity)) {}

  std::shared_ptr<Services::Clubhouse::PtdSectionEntity> SectionEntity;
  /// Written by the presenter alone.
  ReactiveProperty<SectionState> State{SectionState::Unavailable};
};

/// A room of the clubhouse or a district of the town: dusty and dim until it is built, then bright.
class CustomizableSectionView final : public Engine::Core::PanelView<CustomizableSectionModel> {
 public:
  static constexpr int SectionUnlockDelayMilliseconds = 2000;

  /// The district's clouds have gone after it was built.
  Event<> SectionUnlockFadeDone;

  std::shared_ptr<Services::Clubhouse::PtdSectionEntity> SectionEntity() const {
    return Model ? Model->SectionEntity : nullptr;
  }
  int SectionType() const { return *_sectionType; }
  int CloudsMaskIndex() const { return *_cloudsMaskIndex; }
  const std::vector<Ref<ItemSpotView>>& ItemSpotViews() const { return *_itemSpotViews; }
  const std::vector<Ref<CustomizableSectionView>>& SectionViews() const { return *_sectionViews; }
  bool IsSectionInside() const { return *_isSectionInside; }
  const Ref<Node>& LockedBackground() const { return _lockedBackground; }
  /// Null without a lock.
  Ref<Node> LockTransform() const { return _lockedComponent ? &_lockedComponent->GetNode() : Ref<Node>(); }
  /// Null without one.
  Ref<ClubhouseEmptySectionBox> SectionBox() const { return _sectionBox; }

  void SetSelectedBySwapMenu(bool isSelected);

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<CustomizableSectionModel>& model) override;
  void OnDispose() override { _modelSubscriptions.Renew(); }
  void ApplyState(SectionState state, bool active);
  void ShowLocked();
  void ShowUnlocked(bool smooth);
  Task<> SetSectionLock(bool isUnlocked, bool animated);
  void FadeClouds(bool isUnlocked, bool shouldAnimate);
  void RefreshSectionBox();

  Wired<int> _sectionType{this, "sectionType"};
  Wired<int> _cloudsMaskIndex{this, "cloudsMaskIndex", -1};
  InjectOptional<IWorldMapPresenter> _worldMapPresenter;
  Wired<Node> _unlockedBackground{this, "unlockedBackground", nullptr};
  Wired<Node> _lockedBackground{this, "lockedBackground", nullptr};
  WiredList<Image> _backgroundSpriteRenderers{this, "backgroundSpriteRenderers", {}};
  Wired<ClubhouseSectionLockedComponent> _lockedComponent{this, "lockedComponent", nullptr};
  Wired<ClubhouseEmptySectionBox> _sectionBox{this, "sectionBox", nullptr};
  Wired<AmbientSounds::AmbientSoundController> _ambientSoundController{this, "ambientSoundController", nullptr};
  WiredList<ItemSpotView> _itemSpotViews{this, "itemSpotViews", {}};
  /// Of its own type, so not yet complete for WiredList.
  WiredValue<std::vector<Ref<CustomizableSectionView>>> _sectionViews{this, "sectionViews", {}};
  Wired<bool> _isSectionInside{this, "isSectionInside", false};

  Inject<Services::Clubhouse::IClubHouseService> _clubhouseService;
  Scope _modelSubscriptions{this};
  Scope _lockSteps{this};
  /// The clouds' fade, then the word that it is done.
  Sequence _sectionUnlockSequence;
  bool _hasItemsPlaced = false;
  /// How many of the section's items the player owns.
  int _availableItemEntities = 0;
  bool _isSelectedBySwapMenu = false;
};

/// Builds the presenters of a section's spots and of its child sections, and keeps its state.
class CustomizableSectionPresenter final
    : public Engine::Core::PanelPresenter<CustomizableSectionView, CustomizableSectionModel> {
 public:
  using PanelPresenter::PanelPresenter;

  /// Once its spots and child sections are built, and its own spots show their first items.
  bool IsInitialized() const;

 private:
  void OnApplyInputData() override;
  void OnApplyView(CustomizableSectionView& view) override;
  void OnInjected() override { Initialize(); }
  void OnDispose() override;
  void Initialize();
  SectionState CurrentState() const;

  Inject<Services::Clubhouse::IClubHouseService> _clubhouseService;
  Inject<Plumtide::Clubhouse::Town::TownMapParamConfig> _townMapParamConfig;
  std::vector<std::shared_ptr<ItemSpotPresenter>> _itemSpots;
  std::vector<std::shared_ptr<CustomizableSectionPresenter>> _sectionPresenters;
  Scope _modelSubscriptions{this};
  bool _isInitialized = false;
};

}  // namespace Plumtide::Scenes::Clubhouse
