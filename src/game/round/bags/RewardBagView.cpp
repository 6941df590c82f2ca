/*
 * Shows a bag's total and, for a short time, how much it has grown. Each change of the model's
 * total sets the text, and a positive one also punches the bag and displays the gain, which Update
 * fades out when its time is over. Gains that follow each other quickly add up, because the amount
 * they are measured from moves on only when the fade starts.
 */
#include "game/round/bags/RewardBagView.h"

#include <cmath>

#include "engine/extensions/NumberUtils.h"
#include "platform/animation/Tweens.h"
#include "platform/core/FrameLoop.h"

namespace Plumtide::Scenes::Game {
namespace {

constexpr Seconds PunchTime = 500ms;
constexpr Seconds FadeTime = 500ms;

/// Halves go to the even neighbour.
int Rounded(float total) { return static_cast<int>(std::nearbyint(total)); }

}  // namespace

void RewardBagView::CleanUp() {
  _punchTween.Kill(true);
  _updatedTextFadeTween.Kill();
}

void RewardBagView::Awake() {
  FrameLoop::On(Phase::Update).Subscribe(this, [this] { Update(); });
  if (_animator) _animator->OnEvent("SetReady", {this, [this](int) { SetReady(); }});
}

void RewardBagView::OnDisable() {
  CleanUp();
  // Until the animator's cue comes again, the manager works out the bag's place itself.
  _isReady = false;
}

void RewardBagView::OnModelApplied(const std::shared_ptr<RewardBagModel>& model) {
  model->Total().Subscribe(ModelSubscriptions, [this](float total) { OnTotalChanged(total); });
}

void RewardBagView::OnDestroyEvent() {
  ComponentView::OnDestroyEvent();
  CleanUp();
  if (Model) Model->Dispose();
}

void RewardBagView::OnTotalChanged(float total) {
  const int shown = Rounded(total);
  const std::string text = Engine::Utils::NumberUtils::ToFormattedString(shown);
  _rewardAmountText->SetText(text);
  const Vector2 size = _textLayoutElement->Size();
  // The width follows the number of characters: four at the default 23.26 give 93.04.
  _textLayoutElement->SetSize({*_digitSize * static_cast<float>(text.size()), size.Y});
  if (shown <= 0) return;

  // The old punch is finished first, so the new one starts from the resting scale.
  _punchTween.Complete();
  _punchTween = Tweens::PunchScale(*_bagImageTransform, {0.3f, 0.3f}, PunchTime);
  // Finishing a running fade hides the gain, so this must come before the lines that show it.
  _updatedTextFadeTween.Complete();
  _updatedRewardText->SetText(fmt::format(fmt::runtime(*_updatedRewardFormat),
                                          Engine::Utils::NumberUtils::ToFormattedString(shown - _previousAmount)));
  _fadeOutUpdatedTextTime = Time::Now() + *_updatedTextShowTime;
  _updatedRewardCanvasGroup->SetAlpha(1);
  _updatedRewardCanvasGroup->SetActive(true);
}

void RewardBagView::Update() {
  if (!_updatedRewardCanvasGroup->IsActiveSelf() || _updatedTextFadeTween.IsActive()) return;
  if (Time::Now() < _fadeOutUpdatedTextTime || !Model) return;
  // Later gains count from here: from 10, totals of 15 and 18 show +5 and +8, and after the fade
  // 20 shows +2.
  _previousAmount = Rounded(*Model->Total());
  _updatedTextFadeTween = Tweens::Fade(*_updatedRewardCanvasGroup, 0, FadeTime).SetEase(Ease::OutBack);
  _updatedTextFadeTween.OnComplete({this, [this] {
                                      _updatedTextFadeTween = {};
                                      _updatedRewardCanvasGroup->SetActive(false);
                                    }});
}

}  // namespace Plumtide::Scenes::Game
