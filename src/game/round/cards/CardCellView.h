#pragma once

#include "game/round/cards/CardCellModel.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Game::UI::Card::CardCell {

/// A cell's number and dauber. It takes no taps itself: the screen's touch input looks for the nearest one.
class CardCellView : public Engine::Core::PanelView<CardCellModel> {
 public:
  int Number() const { return *Model->Number; }
  Domain::DaubState DaubState() const { return *Model->DaubState; }
  /// In the world.
  Vector2 GetPosition() const { return GetNode().Position(); }
  Ref<Node> CollectibleContainer() const { return _collectibleContainer; }
  Ref<Node> EffectsContainer() const { return _effectsContainer; }

  /// Blinks twice.
  void Highlight(Seconds highlightTime);
  /// Makes the number stand out against an item behind it.
  void SetSpecialCell();
  virtual void SetDaubCorrectionEnabled(bool isEnabled) { IsDaubCorrectionEnabled = isEnabled; }
  virtual void ShowInvalidDaub() {}

  /// Where a collectible flies in from.
  Ref<Node> CollectibleOrigin;

 protected:
  void OnDisable() override { _highlightTween.Complete(); }
  virtual void OnDaubStateChanged(Domain::DaubState state);

  Wired<Label> NumberText{this, "numberText", nullptr};
  /// A false daub may be tapped again.
  bool IsDaubCorrectionEnabled = false;

 private:
  void OnModelApplied(const std::shared_ptr<CardCellModel>& model) override;
  void OnDispose() override { _modelSubscriptions.Renew(); }
  void OnIsPartOfBingoChanged(bool isPartOfBingo);
  void OnPowerUpChanged(const std::shared_ptr<Collectible::PowerUpModel>& powerUp);

  Wired<Image> _dauberImage{this, "dauberImage"};
  Wired<Node> _dauberHolder{this, "dauberHolder"};
  Wired<Node> _collectibleContainer{this, "collectibleContainer"};
  Wired<Node> _effectsContainer{this, "effectsContainer"};
  Wired<Sprite> _bingoDauberSprite{this, "bingoDauberSprite", Sprite()};
  Wired<FontMaterial> _specialTextFontMaterial{this, "specialTextFontMaterial"};
  /// Tells a daub that the server has refused from a good one.
  Wired<Color> _falseDaubColor{this, "falseDaubColor", Color{1, 1, 1, 1}};
  Scope _modelSubscriptions{this};
  Tween _highlightTween;
};

/// A cell of the running round, which knows whether a tap on it may become a daub.
class ClickableCardCellView final : public CardCellView {
 public:
  bool IsInteractable() const { return _isInteractable; }
  void RefreshButtonState();
  void SetDaubCorrectionEnabled(bool isEnabled) override;
  /// The number wobbles, and takes no tap meanwhile.
  void ShowInvalidDaub() override;

 private:
  void OnDisable() override;
  void OnDaubStateChanged(Domain::DaubState state) override;

  Tween _invalidShakeTween;
  bool _isInteractable = false;
};

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell
