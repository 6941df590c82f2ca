#pragma once

#include "game/round/cards/CardCellView.h"
#include "game/round/cards/CardComponentModel.h"
#include "game/round/domain/GameEffectType.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/container/Inject.h"
#include "platform/core/ScheduledCall.h"
#include "platform/widgets/Button.h"

namespace Plumtide::Services::Game {
class IGameServiceModel;
}

namespace Plumtide::Scenes::Game {

using Domain::GameEffectType;
using PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using UI::Card::CardComponentModel;
using UI::Card::CardCell::CardCellView;

/// One bingo card: its cells, its call button, and how it pulses, shakes and turns over.
class CardComponentView final : public Engine::Core::PanelView<CardComponentModel>, public ICardComponentView {
 public:
  using CreateEffectCallback = Callback<Task<Ref<Node>>(GameEffectType type, Ref<Node> parent)>;

  const std::vector<Ref<CardCellView>>& Cells() const override { return _cells; }
  Ref<Button> CallBingoButton() const { return _callBingoButton; }
  void RegisterCreateEffectCallback(CreateEffectCallback createEffect) { _createEffect = std::move(createEffect); }
  void SetPatternVisualizer(Ref<IPatternVisualizer> visualizer) { _patternVisualizer = std::move(visualizer); }

  /// Shows the answer to a call. No patterns mean a false one.
  void OnBingosCalled(const std::vector<GamePattern>& bingoPatterns);
  void HighlightPattern(const GamePattern& gamePattern, Seconds highlightTime) override;
  void ShowCellDaubed(int cellIndex, bool hasCollectible);
  /// The card stays pressed in until the release.
  void OnCellButtonPressed();
  void OnCellButtonReleased();
  /// Turns the card over for good.
  void VisuallyLockCard(bool isCorrectBingo);

  /// The player has pressed the button.
  Event<> BingoCalled;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnModelApplied(const std::shared_ptr<CardComponentModel>& model) override;
  void OnDispose() override { _whileShown.Renew(); }

  void OnCallBingoButtonClicked();
  /// Neither locked nor cooling down.
  bool IsOpen() const;
  void UpdateCallButtonInteractable();
  void UpdateCallButtonEnabled();
  void UpdateCardInteractable();
  void OnLockChanged(bool isLocked);
  void OnCooldownSecondsChanged(int seconds);
  void DoScaleCard(float size);
  void PlayBingoOverlayEffect(bool isCardLocked);
  void PlayPatternEffect(const GamePattern& pattern);
  Task<> PlayEffect(GameEffectType type, int cellIndex, float degrees = 0);

  Wired<Node> _cellGrid{this, "cellGrid"};
  Wired<Button> _callBingoButton{this, "callBingoButton"};
  /// Tells the verdict on a locked card.
  Wired<Label> _callButtonText{this, "callButtonText"};
  static constexpr std::string_view AnimCorrectBingo = "trueBingo";
  static constexpr std::string_view AnimFalseBingo = "falseBingo";
  static constexpr std::string_view Cooldown = "cooldown";
  WiredAnimator _cardAnimator{
      this, "cardAnimator", {.Parameters = {Cooldown}, .Triggers = {AnimCorrectBingo, AnimFalseBingo}}};
  Wired<Node> _winFx{this, "winFx"};
  static constexpr std::string_view BingoCount = "bingoCount";
  static constexpr std::string_view IsFlipped = "isFlipped";
  WiredAnimator _winFxAnimator{this, "winFxAnimator", {.Parameters = {IsFlipped, BingoCount}}};
  Wired<Node> _contentCard{this, "contentCard"};
  Wired<Label> _cooldownTimerText{this, "cooldownTimerText"};
  /// The part that takes taps while the card is open.
  Wired<Node> _graphicRaycaster{this, "graphicRaycaster"};
  Wired<float> _startRotationMaximum{this, "startRotationMaximum", 2};
  Wired<Seconds> _scaleTime{this, "scaleTime", 200ms};
  Wired<Seconds> _winFxDisableTime{this, "winFxDisableTime", 3s};
  Inject<Services::Game::IGameServiceModel> _gameServiceModel;

  std::vector<Ref<CardCellView>> _cells;
  CreateEffectCallback _createEffect;
  Ref<IPatternVisualizer> _patternVisualizer;
  Scope _whileShown{this};
  Tween _cardPositionTween;
  Tween _cardScaleTween;
  ScheduledCall _winFxDisableTimer;
  /// The patterns of the latest confirmed call.
  int _bingoCount = 0;
};

}  // namespace Plumtide::Scenes::Game
