#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "game/round/patternvisualizer/PatternVisualizerComponentView.h"
#include "platform/core/ScheduledCall.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals

namespace Plumtide::Scenes::Game::UI::PatternVisualizer {

using Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::RewardParticleType;
using PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Services::Clubhouse::Catalog::Domain::CurrencyType;

/// Shows the patterns of the cards one after another, each with its sound. A bingo's patterns play as a set of their
/// own; the combos of all cards wait in one queue.
class PatternVisualizerComponentPresenter final
    : public Engine::Core::PanelPresenter<PatternVisualizerComponentView, PatternVisualizerComponentModel>,
      public IPatternVisualizer {
 public:
  /// `cardCanvas` is the canvas over the cards, in whose space lines are drawn.
  PatternVisualizerComponentPresenter(Ref<PatternVisualizerComponentView> view,
                                      std::shared_ptr<PatternVisualizerComponentModel> model, Ref<Node> cardCanvas);

  Seconds LineShowTime() const { return View->LineShowTime(); }

  void VisualizePatterns(std::vector<GamePattern> patterns, Ref<ICardComponentView> card, bool asBingos) override;
  void AddPattern(GamePattern pattern, Ref<ICardComponentView> card) override;
  Seconds GetTimeForPatternAmount(int amountOfPatterns) const override {
    return View->GetTimeForPatternAmount(amountOfPatterns);
  }
  void AnimateBagRewards(CurrencyType rewardType, RewardParticleType effectType, Vector2 position, int amount,
                         Sprite sprite) override;
  void AnimateBagRewards(
      CurrencyType rewardType,
      Ref<Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter> usedParticleEmitter,
      int amount, Sprite sprite) override;

 private:
  using PatternSet = std::deque<std::pair<GamePattern, int>>;

  void OnApplyView(PatternVisualizerComponentView& view) override { view.SetCanvas(_cardCanvas); }
  void OnDispose() override;
  void VisualizeNextOfSet(std::shared_ptr<PatternSet> patterns, Ref<ICardComponentView> card, bool asBingos);
  void VisualizeNextPattern();
  void PlaySoundForPattern(const GamePattern& pattern);

  Ref<Node> _cardCanvas;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  std::vector<std::shared_ptr<ScheduledCall>> _bingoWaitTweens;
  std::optional<ScheduledCall> _waitForNextTween;
};

}  // namespace Plumtide::Scenes::Game::UI::PatternVisualizer
