#pragma once

// The districts of the town on the clubhouse map: their node spots, the clouds over them, and the areas of the map.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "clubhouse/townmap/nodes/TownMapNodes.h"
#include "clubhouse/world/CustomizableSection.h"
#include "engine/views/ComponentView.h"

namespace Plumtide::Clubhouse::Town {
struct TownMapParamConfig;
}

namespace Plumtide::Scenes::Clubhouse::UI::Town {

/// Shows the node spots of a district while it is built and the town is on.
class TownSectionView final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<Services::Clubhouse::PtdSectionEntity>> {
 public:
  /// The district in the clubhouse's world. When its clouds have cleared after it was built, the spots fade in.
  const Ref<Clubhouse::CustomizableSectionView>& CustomizableSectionView() const { return _customizableSectionView; }
  int SectionType() const { return _customizableSectionView ? _customizableSectionView->SectionType() : 0; }

  const std::vector<Ref<TownMapGameNodeSpotView>>& GameNodeSpots() const { return *_gameNodeSpots; }
  const std::vector<Ref<TownMapTradeNodeSpotView>>& TradeNodeSpots() const { return *_tradeNodeSpots; }
  /// The game-node spots, then the trade-node spots.
  std::vector<ITownMapNodeSpotView*> AllNodeSpotViews() const;

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<Services::Clubhouse::PtdSectionEntity>& entity) override;
  void OnNullModel() override;
  void SetSpotsVisible(bool visible, bool animate) const;

  Wired<Clubhouse::CustomizableSectionView> _customizableSectionView{this, "customizableSectionView"};
  WiredList<TownMapGameNodeSpotView> _gameNodeSpots{this, "gameNodeSpots"};
  WiredList<TownMapTradeNodeSpotView> _tradeNodeSpots{this, "tradeNodeSpots"};
  Inject<Plumtide::Clubhouse::Town::TownMapParamConfig> _townMapParamConfig;
};

/// Clears the clouds over an area of the town. Each area's mask, a float of the clouds' material, goes from 0 (clouded)
/// to 1 (clear); the material's program clears the clouds of that area by it.
class TownCloudsManager final : public Component {
 public:
  static constexpr std::string_view CloudAlphaMaskPropertyTemplate = "_Mask{0}Alpha";

  /// The fade, when one is started; none when the mask is set at once.
  Tween SetAreaVisible(int areaIndex, bool isVisible, bool shouldAnimate);
  /// 0 for an area that was never set.
  float GetMask(int areaIndex) const;

 private:
  void OnDestroy() override;
  void SetMask(int areaIndex, float value);

  Wired<Seconds> _fadeTime{this, "fadeTime", Seconds(2)};
  /// The layer of clouds, drawn with a material whose program masks each area.
  Wired<Node> _cloudsRenderer{this, "cloudsRenderer"};
  /// By area: a fade of one area leaves the others running.
  std::map<int, Tween> _areaFades;
};

/// An area of the map that the camera can be in.
class TownAreaComponent final : public Component {
 public:
  int AreaId() const { return *_areaId; }
  /// Where the camera and the clubhouse indicator aim.
  Node& IndicatorTarget() const { return _indicatorTarget.Get() ? *_indicatorTarget : GetNode(); }
  /// The section that the area belongs to, if any.
  const Ref<Clubhouse::CustomizableSectionView>& LinkedSection() const { return _linkedSection; }

 private:
  Wired<int> _areaId{this, "areaId"};
  Wired<Node> _indicatorTarget{this, "indicatorTarget", nullptr};
  Wired<Clubhouse::CustomizableSectionView> _linkedSection{this, "linkedSection", nullptr};
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town

namespace Plumtide::Scenes::Clubhouse::UI::Town {

/// Where the clubhouse indicator stands on its rectangle, and how its arrow turns, for a target on the screen.
struct IndicatorPlacement {
  /// From the rectangle's centre, on its border in the target's direction.
  Vector2 AnchoredPosition;
  /// About the z axis, in degrees.
  float ArrowRotation = 0;
};

/// None when the target is at the screen's centre.
std::optional<IndicatorPlacement> PlaceIndicator(Vector2 targetOnScreen, Vector2 screenSize, Vector2 boundsSize);

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town

namespace Plumtide::Scenes::Clubhouse {
class IClubhouseHudPresenter;
class IWorldMapPresenter;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}

namespace Plumtide::Scenes::Clubhouse::UI::Town {

/// An arrow at the edge of the screen that points to the clubhouse while the camera is elsewhere, and takes the camera
/// back there when it is tapped.
class ClubhouseIndicator final : public Component {
 public:
  Vector2 GetTargetPosition() const;
  void Initialize();

 private:
  void Awake() override;
  void Start() override { Initialize(); }
  void OnDestroy() override;
  void RefreshVisibility();
  void FollowTarget();
  /// Whether something of the interface lies over the indicator's button where it stands now.
  bool IsCovered() const;
  void OnIndicatorClicked();

  static constexpr int CoversCheckedEvery = 6;
  /// The steps in which the indicator comes in from the border towards the middle, each a twentieth of the way.
  static constexpr int InwardSteps = 20;

  Wired<Node> _boundsTransform{this, "boundsTransform"};
  Wired<Node> _indicatorHolder{this, "indicatorHolder"};
  Wired<Node> _arrowTransform{this, "arrowTransform"};
  Wired<Node> _indicatorCanvasGroup{this, "indicatorCanvasGroup"};
  Wired<Button> _indicatorButton{this, "indicatorButton"};
  Wired<Seconds> _cameraMoveTime{this, "cameraMoveTime", Seconds(1)};
  Wired<int> _townAreaId{this, "townAreaId"};
  InjectOptional<IClubhouseHudPresenter> _hudPresenter;
  Inject<Services::Clubhouse::IClubHouseService> _clubhouseService;
  InjectOptional<IWorldMapPresenter> _worldMapPresenter;
  Scope _subscriptions{this};
  Tween _fadeTween;
  bool _isVisible = false;
  bool _initialized = false;
  Ref<TownAreaComponent> _targetArea;
  /// The share of the way from the middle to the rectangle's border at which the holder stood clear of the HUD when
  /// the covers were last looked at, and the frames counted for looking at them every few.
  float _reach = 1;
  int _framesSinceCovers = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
