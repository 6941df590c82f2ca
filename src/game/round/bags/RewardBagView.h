#pragma once

#include <memory>

#include "engine/views/ComponentView.h"
#include "game/round/bags/RewardBagModel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/currency/CurrencyType.h"

namespace Plumtide::Scenes::Game {

/// One bag: its total, which punches as it grows, and the gain of the last moments as "+12".
class RewardBagView final : public Engine::Components::UI::ComponentView<std::shared_ptr<RewardBagModel>> {
 public:
  std::int64_t RewardId() const { return static_cast<std::int64_t>(*_currencyType); }
  /// In the world.
  Vector2 AnimationTargetPosition() const { return _bagImageTransform->Position(); }
  bool IsReady() const { return _isReady; }
  /// It stands in its place.
  void SetReady() { _isReady = true; }
  void SetFontMaterial(const FontMaterial& material) { _updatedRewardText->SetMaterial(material); }
  /// Ends what moves, as the destruction of the bag does.
  void CleanUp();

 private:
  void Awake() override;
  void OnDisable() override;
  void OnModelApplied(const std::shared_ptr<RewardBagModel>& model) override;
  void OnDestroyEvent() override;
  void OnTotalChanged(float total);
  void Update();

  Wired<Node> _bagImageTransform{this, "bagImageTransform"};
  Wired<Label> _rewardAmountText{this, "rewardAmountText"};
  Wired<Node> _updatedRewardCanvasGroup{this, "updatedRewardCanvasGroup"};
  Wired<Label> _updatedRewardText{this, "updatedRewardText"};
  /// Widened to the digits of the total.
  Wired<Node> _textLayoutElement{this, "textLayoutElement"};
  Wired<Services::Clubhouse::Catalog::Domain::CurrencyType> _currencyType{this, "currencyType"};
  WiredAnimator _animator{this, "animator", nullptr, {.Cues = {"SetReady"}}};
  Wired<Seconds> _updatedTextShowTime{this, "updatedTextShowTime", 1500ms};
  Wired<std::string> _updatedRewardFormat{this, "updatedRewardFormat", "+{0}"};
  Wired<float> _digitSize{this, "digitSize", 23.26f};

  Seconds _fadeOutUpdatedTextTime{};
  int _previousAmount = 0;
  bool _isReady = false;
  Tween _punchTween;
  Tween _updatedTextFadeTween;
};

}  // namespace Plumtide::Scenes::Game
