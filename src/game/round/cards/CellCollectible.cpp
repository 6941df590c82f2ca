/*
 * Moves a collectible onto its cell and takes it away again when the cell's daub state decides its
 * fate. The presenter watches that state through the scope _onCell, which also serves as the mark
 * that the item is still there. Ending the scope stops the watching and makes later calls to
 * Collect do nothing, so an item is paid at most once.
 */
#include "game/round/cards/CellCollectible.h"

#include "platform/animation/Tweens.h"
#include "platform/core/Random.h"
#include "ui/particles/ParticleEmitSettings.h"

using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible {

void CollectibleView::DoMove(Vector2 fromPosition, Action onComplete) {
  const auto land = [this, onComplete] {
    onComplete();
    // It has flown above the card, and is now part of it.
    GetNode().ClearSortingOverride();
  };
  GetNode().SetPosition(fromPosition);
  // The target is the anchor's origin. The random delay spreads the arrivals, so a flight of one
  // second lands 1.5 to 2.5 seconds after this call.
  Tweens::AnchorPos(GetNode(), {}, 1s).SetDelay(Seconds(Random::Range(0.5f, 1.5f))).OnComplete({this, land});
}

void CollectibleView::ShowDestroy() {
  Tweens::Fade(_collectibleImage->GetNode(), 0, 1s).OnComplete({this, [this] { GetNode().Destroy(); }});
}

void CollectibleView::OnModelApplied(const std::shared_ptr<CollectibleModel>& model) {
  model->CollectibleType.Subscribe(this, [this](const std::optional<Collectible>& collectible) {
    // Until the data is known there is no picture to set.
    if (collectible) _collectibleImage->SetSprite(collectible->Sprite);
  });
}

CollectiblePresenter::CollectiblePresenter(Ref<CollectibleView> view, std::shared_ptr<CollectibleModel> model,
                                           Ref<IPatternVisualizer> patternVisualizer, int cardMultiplier)
    : PanelPresenter(std::move(view), std::move(model)),
      _patternVisualizer(std::move(patternVisualizer)),
      _cardMultiplier(cardMultiplier) {}

void CollectiblePresenter::Collect() {
  // A view that is missing or inactive leaves the scope alive, so a later call can still collect
  // the item.
  if (!_onCell.IsAlive() || !View || !View->IsActiveAndEnabled()) return;
  _onCell.End();
  if (_patternVisualizer) {
    // All kinds of collectible share the bag of no currency.
    _patternVisualizer->AnimateBagRewards(CurrencyType::None, RewardParticleType::Collectibles,
                                          View->GetNode().Position(), _cardMultiplier, View->SelectedSprite());
  }
  // Comes last, because the position and the sprite above are read from the node that this
  // destroys.
  View->ShowCollect();
}

void CollectiblePresenter::OnApplyView(CollectibleView&) {
  Model->CellDaubState().Subscribe(_onCell, [this](DaubState state) { OnCellClicked(state); });
}

void CollectiblePresenter::OnCellClicked(DaubState newState) {
  if (newState == DaubState::Daubed) {
    Collect();
  } else if (newState == DaubState::FalseDaub) {
    // The node lives on for the second of its fade, and ending the scope keeps it from being
    // collected in that time.
    _onCell.End();
    View->ShowDestroy();
  }
}

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible
