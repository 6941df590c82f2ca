/*
 * Shows a pattern on its card as a highlight, a fading line and a flight of reward particles to a
 * bag. Cell positions go from world space to shares of the canvas and back to canvas units, so
 * SetCanvas must run before a line can be drawn. A line stays listed until its fade ends or the
 * view is disposed. Rewards are credited bit by bit as particles land, not when the flight begins.
 */
#include "game/round/patternvisualizer/PatternVisualizerComponentView.h"

#include <cmath>

#include "game/round/IGameServiceModel.h"
#include "game/round/bags/IRewardBagManager.h"
#include "game/round/cards/CardCellView.h"
#include "game/round/domain/VectorHelper.h"
#include "platform/animation/Tweens.h"
#include "platform/widgets/Polyline.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/ParticleEmitSettings.h"
#include "ui/particles/TargetedParticleEmitter.h"

using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    ITargetedParticleEmitSettings;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    PositionParticleEmitSettings;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game::UI::PatternVisualizer {

using Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::RewardParticleType;

// Beyond 10 the excess is raised to the power 0.33 and rounded up: an amount of 110 has an excess
// of 100, which gives about 4.6, so 10 + 5 = 15 particles fly. The cap holds for huge amounts.
int PatternVisualizerComponentView::ParticlesFor(int amount) {
  if (amount <= LinearParticleCount) return amount;
  const double above = std::ceil(std::pow(amount - LinearParticleCount, ParticleExponent));
  return std::min(MaxParticles, LinearParticleCount + static_cast<int>(above));
}

void PatternVisualizerComponentView::SetCanvas(Ref<Node> canvas) {
  _canvas = std::move(canvas);
  if (_canvas) _canvasSize = _canvas->Size();
}

// Local coordinates have their origin in the middle of the canvas, so half the size is added
// before dividing: at a width of 1000, a local x of 250 gives 0.75. Without a canvas of positive
// size a default vector is returned, which avoids dividing by zero.
Vector2 PatternVisualizerComponentView::GetViewportPosition(Vector2 world) const {
  if (!_canvas || _canvasSize.X <= 0 || _canvasSize.Y <= 0) return {};
  const Vector2 local = _canvas->ScreenToLocal(_canvas->WorldToScreen(world));
  return {(local.X + _canvasSize.X / 2) / _canvasSize.X, (local.Y + _canvasSize.Y / 2) / _canvasSize.Y};
}

void PatternVisualizerComponentView::VisualizePattern(const GamePattern& gamePattern, ICardComponentView& card,
                                                      int supplyAmount, bool asBingo) {
  card.HighlightPattern(gamePattern, *_lineShowTime);
  std::vector<Vector2> positions;
  std::vector<Vector2> viewportPoints;
  for (const int index : gamePattern.OccurredCellIndexes) {
    // Indexes outside the card are skipped, so the line and the average use only cells that exist.
    if (index < 0 || index >= std::ssize(card.Cells())) continue;
    positions.push_back(card.Cells()[index]->GetPosition());
    viewportPoints.push_back(GetViewportPosition(positions.back()));
  }
  if (!asBingo && _canvas) DrawLine(viewportPoints);
  if (supplyAmount > 0 && !positions.empty()) {
    AnimateBagRewards(CurrencyType::Supplies, RewardParticleType::Supplies,
                      Utils::VectorHelper::GetAveragePosition(positions), supplyAmount, Sprite());
  }
}

void PatternVisualizerComponentView::DrawLine(const std::vector<Vector2>& viewportPoints) {
  const Ref<Node> line = _lineMaterial->Instantiate(_canvas);
  line->SetName("PatternLine");
  std::vector<Vector2> points;
  for (const Vector2& point : viewportPoints) {
    // Inverse of GetViewportPosition: 0.75 of a width of 1000 returns to 250.
    points.push_back({point.X * _canvasSize.X - _canvasSize.X / 2, point.Y * _canvasSize.Y - _canvasSize.Y / 2});
  }
  for (const Ref<Polyline>& polyline : line->GetComponentsInChildren<Polyline>()) polyline->SetPoints(points);
  line->SetAlpha(0);
  _lines.push_back(line);
  // Two yoyo loops of half the show time each: at 500 ms, 250 ms in and 250 ms out.
  Tween fade = Tweens::Fade(*line, 1, *_lineShowTime * 0.5).SetLoops(2, LoopType::Yoyo);
  fade.OnComplete({this, [this, line] {
                     std::erase(_lines, line);
                     if (line) line->Destroy();
                   }});
  // Finished fades are dropped here, so the list does not grow with each line drawn.
  std::erase_if(_lineFadeTweens, [](const Tween& tween) { return !tween.IsActive(); });
  _lineFadeTweens.push_back(fade);
}

Task<> PatternVisualizerComponentView::AnimateBagRewards(CurrencyType rewardType, RewardParticleType effectType,
                                                         Vector2 position, int amount, Sprite sprite,
                                                         Ref<TargetedParticleEmitter> emitter) {
  if (amount <= 0) co_return;
  // The multiplier changes only how many particles fly; the sum credited below is built from the
  // plain amount.
  const int particles = ParticlesFor(amount * *_gameServiceModel->CurrentMultiplier);
  const auto rewardId = static_cast<std::int64_t>(rewardType);
  _rewardBagManager->ActivateRewardBag(rewardId);
  const Vector2 target = _rewardBagManager->GetBagPositionForCollectibleId(rewardId);
  const Seconds interval = ParticleAnimationTime / particles;

  if (!emitter)
    emitter = co_await _genericUiFactoryInjection->RequestTargetedParticleEmitter(effectType, _supplyParent);
  if (!emitter) co_return;

  auto settings = std::make_shared<PositionParticleEmitSettings>(position, target);
  settings->ParticleAmount = particles;
  settings->Interval = interval;
  settings->SortingLayer = WindowLayer::Screen;
  settings->SortingOrder = ITargetedParticleEmitSettings::DefaultSortingOrder;
  settings->Sprite = std::move(sprite);
  auto added = std::make_shared<float>(0);
  settings->OnParticleComplete = {
      this, [this, rewardId, amount, particles, added](int arrived) {
        // Credits the share due so far minus what was credited before. With an amount of 5 and 10
        // particles, a count of 3 makes 1.5 due, and with 1.0 already added it adds 0.5.
        const float add =
            static_cast<float>(arrived) / static_cast<float>(particles) * static_cast<float>(amount) - *added;
        if (add <= 0) return;
        _rewardBagManager->AddReward(rewardId, add);
        *added += add;
      }};
  emitter->ApplyModel(settings);
}

void PatternVisualizerComponentView::OnDispose() {
  // Fades stop first, so none goes on working with a line destroyed below.
  for (Tween& fade : _lineFadeTweens) fade.Kill();
  _lineFadeTweens.clear();
  for (const Ref<Node>& line : _lines) {
    if (line) line->Destroy();
  }
  _lines.clear();
}

}  // namespace Plumtide::Scenes::Game::UI::PatternVisualizer
