#pragma once

// The collectible that a round has dealt on a cell. A daub collects it, and a false daub loses it.

#include <optional>

#include "engine/views/PanelPresenter.h"
#include "game/round/cards/IPatternVisualizer.h"
#include "game/round/domain/Card.h"
#include "game/round/domain/Collectible.h"
#include "platform/widgets/Image.h"

namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible {

using Domain::CardCell;
using Domain::Collectible;
using Domain::DaubState;

struct CollectibleModel final : Engine::Core::PanelModel {
  explicit CollectibleModel(std::shared_ptr<const CardCell> cell) : Cell(std::move(cell)) {}

  int CollectibleId() const { return Cell->CollectibleId.value(); }
  const ReactiveProperty<DaubState>& CellDaubState() const { return Cell->DaubState; }
  /// Shows its picture.
  void SetCollectibleData(const Collectible& collectible) { CollectibleType = collectible; }

  const std::shared_ptr<const CardCell> Cell;
  /// Nothing until it is known what the id stands for.
  ReactiveProperty<std::optional<Collectible>> CollectibleType;
};

class CollectibleView final : public Engine::Core::PanelView<CollectibleModel> {
 public:
  Sprite SelectedSprite() const { return _collectibleImage->GetSprite(); }
  /// Flies onto its cell from a world position, a moment later.
  void DoMove(Vector2 fromPosition, Action onComplete);
  void ShowCollect() { GetNode().Destroy(); }
  void ShowDestroy();

 private:
  void OnModelApplied(const std::shared_ptr<CollectibleModel>& model) override;

  Wired<Image> _collectibleImage{this, "collectibleImage"};
};

class CollectiblePresenter final : public Engine::Core::PanelPresenter<CollectibleView, CollectibleModel> {
 public:
  /// `cardMultiplier` is how many the cell pays. There need be no visualizer.
  CollectiblePresenter(Ref<CollectibleView> view, std::shared_ptr<CollectibleModel> model,
                       Ref<IPatternVisualizer> patternVisualizer, int cardMultiplier);

  void Collect();

 private:
  void OnApplyView(CollectibleView& view) override;
  void OnCellClicked(DaubState newState);

  Ref<IPatternVisualizer> _patternVisualizer;
  int _cardMultiplier;
  /// Until it is collected or lost.
  Scope _onCell{this};
};

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible
