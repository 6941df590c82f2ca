#pragma once

#include <chrono>
#include <memory>

#include "clubhouse/characters/CharacterAnimations.h"
#include "engine/views/ComponentView.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tween.h"
#include "ui/bag/ClubItemData.h"
#include "ui/effects/Effects.h"
#include "ui/effects/MaterialSwitcher.h"

namespace Plumtide::Scenes::Generic::UI::Effects {
class StencilIndexManager;
}  // namespace Plumtide::Scenes::Generic::UI::Effects

namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}

namespace Plumtide::Scenes::Clubhouse {

using Generic::UI::Effects::MaterialSwitcher;

class ItemSpotView;

/// A piece of furniture standing on its spot: it can be tinted or drawn as a silhouette, bounce, shine and sparkle.
class ClubItemView final : public Engine::Components::UI::ComponentView<
                               std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>> {
 public:
  static constexpr std::string_view StencilId = "_StencilId";

  void SetColor(Color color, bool asSilhouette);
  void SetIsSilhouette(bool isSilhouette);
  bool IsSilhouette() const { return _isSilhouette; }
  void DoBounce();
  /// At most one in a tenth of a second.
  void PunchItemScale();
  void DoShine();
  /// Sparkles that rise from each of its pictures, once it has been placed.
  void CreatePlacementEffect();

  /// The spot that it stands on, which sets this.
  Ref<ItemSpotView> SpotView;

 private:
  void OnModelApplied(const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>& model) override;
  void OnDestroyEvent() override;
  void CompleteScaleTweens();

  WiredList<Node> _scaleTransforms{this, "scaleTransforms", {}};
  WiredList<Generic::UI::Effects::_2DEffects::ShinyReflectOnce> _reflectComponents{this, "reflectComponents", {}};
  WiredList<MaterialSwitcher> _spriteMaterialSwitchers{this, "spriteMaterialSwitchers", {}};
  WiredList<MaterialSwitcher> _particleMaterialSwitchers{this, "particleMaterialSwitchers", {}};
  WiredList<CharacterAnimationSpot> _characterAnimationSpots{this, "characterAnimationSpots", {}};
  Inject<Services::Clubhouse::IClubHouseService> _clubhouseService;
  Inject<Generic::UI::Effects::StencilIndexManager> _stencilIndexManager;

  std::vector<Tween> _scaleTweens;
  std::optional<UtcTime> _lastPunchTimestamp;
  int _stencilId = 0;
  bool _isSilhouette = false;
};

}  // namespace Plumtide::Scenes::Clubhouse
