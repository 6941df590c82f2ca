#pragma once

#include <vector>

#include "engine/views/ComponentView.h"
#include "framework/core/Namespaces.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals

namespace Plumtide::Scenes::Game {

/// One digit. Its labels take the new character in turn, and its template rolls from the last one to that.
class RollingCounterNumberComponent final : public Component {
 public:
  void SetText(char character);
  bool IsAnimating() const { return _isAnimating; }

  Event<> AnimationIsFinished;

 private:
  void Awake() override;
  void AnimationFinished();

  WiredAnimator _animator{
      this, "animator", {.Parameters = {"label"}, .Triggers = {"roll"}, .Cues = {"AnimationFinished"}}};
  WiredList<Label> _textObjects{this, "textObjects"};
  char _currentCharacter = '0';
  std::size_t _textIndex = 0;
  bool _isAnimating = false;
};

/// Shows a live number, padded with zeros. Values that come while its digits roll are skipped, but for the latest.
class RollingCounterComponent final : public Engine::Components::UI::ComponentView<const ReactiveProperty<int>*> {
 private:
  void Awake() override;
  void OnModelApplied(const ReactiveProperty<int>* const& model) override;
  void CatchUp();
  void Show(int number);

  Inject<ISignalSender> _signalSender;
  /// From the right to the left.
  WiredList<RollingCounterNumberComponent> _numberComponents{this, "numberComponents"};
  int _currentShownNumber = 0;
};

}  // namespace Plumtide::Scenes::Game
