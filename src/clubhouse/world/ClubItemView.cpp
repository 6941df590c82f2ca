/*
 * Changes the look of a club item through its wired parts: sprites and particles switch materials
 * for the silhouette, and the scale nodes bounce or punch. Bounce and punch share one list of
 * tweens, which is completed before new ones are added. A silhouette holds a stencil index from
 * the manager, given back when the silhouette ends or the view is destroyed. Applying a model
 * affects just the character spots, which follow the section's unlocking.
 */
#include "clubhouse/world/ClubItemView.h"

#include "clubhouse/factory/IClubhouseFactory.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "engine/core/DynamicInjection.h"
#include "platform/animation/Tweens.h"
#include "platform/effects/Renderer.h"
#include "platform/widgets/Image.h"
#include "ui/effects/Effects.h"
#include "ui/effects/MaterialSwitcher.h"
#include "ui/effects/StencilIndexManager.h"

using Plumtide::Scenes::Clubhouse::Factory::IClubhouseFactory;
using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::ShinyReflectOnce;

namespace Plumtide::Scenes::Clubhouse {
namespace {

constexpr float BounceScale = 1.15f;
constexpr Seconds BounceHalfTime = 150ms;
constexpr Vector2 PunchStrength{0.075f, 0.075f};
constexpr Seconds PunchTime = 200ms;
constexpr auto PunchInterval = std::chrono::milliseconds(100);

}  // namespace

void ClubItemView::SetColor(Color color, bool asSilhouette) {
  // Comes first because it may switch the materials; the colour below has to go to the ones then
  // in use.
  SetIsSilhouette(asSilhouette);
  for (const Ref<MaterialSwitcher>& switcher : *_spriteMaterialSwitchers) {
    if (!switcher) continue;
    if (const Ref<Image> image = switcher->GetRenderer().GetNode().GetComponent<Image>()) image->SetColor(color);
  }
  for (const Ref<MaterialSwitcher>& switcher : *_particleMaterialSwitchers) {
    if (!switcher) continue;
    if (const auto& material = switcher->GetRenderer().SharedMaterial()) {
      // Particles take the colour only as a silhouette and otherwise go back to white, while the
      // sprites above are tinted in both cases.
      material->SetColor("_Color", asSilhouette ? color : Color{1, 1, 1, 1});
    }
  }
}

void ClubItemView::SetIsSilhouette(bool isSilhouette) {
  // A repeated call with the same value ends here; otherwise a second stencil index would be taken
  // and the first one lost.
  if (std::exchange(_isSilhouette, isSilhouette) == isSilhouette) return;
  if (isSilhouette) {
    _stencilId = _stencilIndexManager->GetAvailableStencilIndex();
  } else if (_stencilId > 0) {
    // Set to 0, which stands for no index held, so that OnDestroyEvent does not give the same one
    // back again.
    _stencilIndexManager->ReturnStencilIndex(std::exchange(_stencilId, 0));
  }

  std::shared_ptr<Material> material;
  for (const auto* switchers : {&*_spriteMaterialSwitchers, &*_particleMaterialSwitchers}) {
    for (const Ref<MaterialSwitcher>& switcher : *switchers) {
      if (switcher) material = switcher->SetMaterialSwitched(isSilhouette);
    }
  }
  if (isSilhouette && material) material->SetFloat(StencilId, static_cast<float>(_stencilId));
}

void ClubItemView::CreatePlacementEffect() {
  const auto factory = Engine::Core::DynamicInjection::TryResolve<IClubhouseFactory>();
  if (!factory) return;
  for (const Ref<MaterialSwitcher>& switcher : *_spriteMaterialSwitchers) {
    if (!switcher) continue;
    const Ref<Image> sprite = switcher->GetRenderer().GetNode().GetComponent<Image>();
    if (!sprite) continue;
    factory->CreateItemPlaceEffect(&GetNode(), {this, [sprite](Ref<SpriteParticleEmitterEffect> effect) {
                                                  // The effect arrives through a callback, by which
                                                  // time the sprite may have gone.
                                                  if (effect && sprite) effect->SetEmittingSpriteRenderer(*sprite);
                                                }});
  }
}

void ClubItemView::DoBounce() {
  CompleteScaleTweens();
  for (const Ref<Node>& part : *_scaleTransforms) {
    if (!part) continue;
    // Two yoyo loops go to 1.15 and back, 150 ms each way, so the bounce takes 300 ms and ends at
    // the scale it began with.
    _scaleTweens.push_back(Tweens::Scale(*part, {BounceScale, BounceScale}, BounceHalfTime)
                               .SetLoops(2, LoopType::Yoyo)
                               .SetEase(Ease::InOutQuad));
  }
}

void ClubItemView::PunchItemScale() {
  // The game's UTC clock, which a test steps with the frames as it does the punch itself.
  const UtcTime now = Time::UtcNow();
  // A skipped call leaves the timestamp alone, so the interval counts from the last punch played.
  // After a punch at 0 ms, a call at 100 ms is skipped and one at 150 ms plays.
  if (_lastPunchTimestamp && now - *_lastPunchTimestamp <= PunchInterval) return;
  _lastPunchTimestamp = now;
  CompleteScaleTweens();
  for (const Ref<Node>& part : *_scaleTransforms) {
    if (part) _scaleTweens.push_back(Tweens::PunchScale(*part, PunchStrength, PunchTime, 10, 1));
  }
}

void ClubItemView::DoShine() {
  for (const Ref<ShinyReflectOnce>& shine : *_reflectComponents) {
    if (shine) shine->SetEnabled(true);
  }
}

void ClubItemView::OnModelApplied(const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>& model) {
  const auto section = _clubhouseService->Model().FindSection(model->SectionType);
  // With an unknown section the spots keep the availability they had.
  if (!section) return;
  for (const Ref<CharacterAnimationSpot>& spot : *_characterAnimationSpots) {
    if (spot) spot->SetIsAvailable(section->IsUnlocked());
  }
}

void ClubItemView::OnDestroyEvent() {
  ComponentView::OnDestroyEvent();
  // Killed rather than completed, since the nodes are going away and need no final scale.
  for (Tween& tween : _scaleTweens) tween.Kill();
  _scaleTweens.clear();
  // A silhouette that goes gives its stencil index back, or the manager runs out of them.
  if (_stencilId > 0) _stencilIndexManager->ReturnStencilIndex(std::exchange(_stencilId, 0));
}

// Jumps running tweens to their end, so that the next bounce or punch does not start from a scale
// halfway through the last one.
void ClubItemView::CompleteScaleTweens() {
  for (Tween& tween : _scaleTweens) tween.Complete();
  _scaleTweens.clear();
}

}  // namespace Plumtide::Scenes::Clubhouse
