/*
 * Spaces patterns out in time, on two paths that do not wait for each other. VisualizePatterns
 * makes a set that its timer callbacks share, and VisualizeNextOfSet works through it, so several
 * sets can run side by side. AddPattern appends to the model's queue, which VisualizeNextPattern
 * drains with a single timer. Both paths show a pattern through the view and then signal its
 * sound, and OnDispose cancels the waits of both.
 */
#include "game/round/patternvisualizer/PatternVisualizerComponentPresenter.h"

#include "framework/core/signals/SignalBus.h"
#include "game/round/RoundAudioSignals.h"
#include "ui/particles/ParticleEmitSettings.h"
#include "ui/particles/TargetedParticleEmitter.h"

using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game::UI::PatternVisualizer {

PatternVisualizerComponentPresenter::PatternVisualizerComponentPresenter(
    Ref<PatternVisualizerComponentView> view, std::shared_ptr<PatternVisualizerComponentModel> model,
    Ref<Node> cardCanvas)
    : PanelPresenter(std::move(view), std::move(model)), _cardCanvas(std::move(cardCanvas)) {}

void PatternVisualizerComponentPresenter::VisualizePatterns(std::vector<GamePattern> patterns,
                                                            Ref<ICardComponentView> card, bool asBingos) {
  auto set = std::make_shared<PatternSet>();
  for (GamePattern& pattern : patterns) {
    // Read first, so that nothing touches `pattern` after it has been moved from.
    const int points = pattern.Points;
    set->emplace_back(std::move(pattern), points);
  }
  VisualizeNextOfSet(std::move(set), std::move(card), asBingos);
}

void PatternVisualizerComponentPresenter::VisualizeNextOfSet(std::shared_ptr<PatternSet> patterns,
                                                             Ref<ICardComponentView> card, bool asBingos) {
  // Tested again at each step, because the card or the view may have gone during the wait. The
  // rest of the set is then dropped.
  if (patterns->empty() || !card || !View) return;
  // A copy, not a reference: the next line destroys the front element.
  const auto [pattern, amount] = patterns->front();
  patterns->pop_front();
  View->VisualizePattern(pattern, *card, amount, asBingos);
  PlaySoundForPattern(pattern);
  if (patterns->empty()) return;

  // The callback has to know its own entry to remove it, so an empty call is created first,
  // captured, and only then given its schedule.
  auto wait = std::make_shared<ScheduledCall>();
  const auto next = [this, wait, patterns, card, asBingos] {
    // Compares pointers, so the waits of other sets stay in the list.
    std::erase(_bingoWaitTweens, wait);
    VisualizeNextOfSet(patterns, card, asBingos);
  };
  *wait = After(View->TimeBetweenPatterns(), {this, next});
  _bingoWaitTweens.push_back(std::move(wait));
}

void PatternVisualizerComponentPresenter::AddPattern(GamePattern pattern, Ref<ICardComponentView> card) {
  const int points = pattern.Points;
  Model->PatternsToVisualize.push_back({std::move(pattern), std::move(card), points});
  // A timer that is set means the queue is already being drained, and this combo will get its
  // turn.
  if (!_waitForNextTween) VisualizeNextPattern();
}

void PatternVisualizerComponentPresenter::VisualizeNextPattern() {
  // The timer is cleared only after a full wait brings nothing new. With a gap of 2 seconds, a
  // combo at 0 shows at once and one at 0.5 shows at 2; one at 3 still waits until 4.
  if (Model->PatternsToVisualize.empty()) {
    _waitForNextTween.reset();
    return;
  }
  const QueuedPattern next = std::move(Model->PatternsToVisualize.front());
  Model->PatternsToVisualize.pop_front();
  // A combo whose card has gone is skipped, though the wait below still follows.
  if (next.Card) {
    View->VisualizePattern(next.Pattern, *next.Card, next.Amount, false);
    PlaySoundForPattern(next.Pattern);
  }
  _waitForNextTween = After(View->TimeBetweenPatterns(), {this, [this] { VisualizeNextPattern(); }});
}

void PatternVisualizerComponentPresenter::AnimateBagRewards(CurrencyType rewardType, RewardParticleType effectType,
                                                            Vector2 position, int amount, Sprite sprite) {
  View->AnimateBagRewards(rewardType, effectType, position, amount, std::move(sprite));
}

void PatternVisualizerComponentPresenter::AnimateBagRewards(CurrencyType rewardType,
                                                            Ref<TargetedParticleEmitter> usedParticleEmitter,
                                                            int amount, Sprite sprite) {
  if (!usedParticleEmitter) return;
  // Read before the call, since the emitter is moved from among its arguments.
  const Vector2 position = usedParticleEmitter->GetNode().Position();
  View->AnimateBagRewards(rewardType, RewardParticleType::CardStream, position, amount, std::move(sprite),
                          std::move(usedParticleEmitter));
}

// Names have to match exactly, case included. The three line bingos share one signal, and a name
// not listed sends none.
void PatternVisualizerComponentPresenter::PlaySoundForPattern(const GamePattern& pattern) {
  using namespace Signals::Patterns;
  const std::string& name = pattern.Name;
  if (name == "Horizontal Bingo" || name == "Vertical Bingo" || name == "Diagonal Bingo") {
    _signalSender->SendEmpty<PatternLineBingo>();
  } else if (name == "Jumping Bingo") {
    _signalSender->SendEmpty<PatternJumpingBingo>();
  } else if (name == "Four Queens") {
    _signalSender->SendEmpty<PatternFourQueens>();
  } else if (name == "Treasury") {
    _signalSender->SendEmpty<PatternTreasury>();
  } else if (name == "Flower Blossom") {
    _signalSender->SendEmpty<PatternFlowerBlossom>();
  } else if (name == "Tiny Bingo") {
    _signalSender->SendEmpty<PatternTinyBingo>();
  }
}

void PatternVisualizerComponentPresenter::OnDispose() {
  // The callbacks hold `this`, so none may be left pending once the presenter is disposed of.
  if (_waitForNextTween) _waitForNextTween->Cancel();
  _waitForNextTween.reset();
  for (const auto& wait : _bingoWaitTweens) wait->Cancel();
  _bingoWaitTweens.clear();
}

}  // namespace Plumtide::Scenes::Game::UI::PatternVisualizer
