/*
 * Shows a number digit by digit and holds new values back while a digit rolls. Changes of the
 * model and the end of each digit's roll both lead to CatchUp, which shows the model's current
 * value once the digits are at rest.
 */
#include "game/round/screen/RollingCounterComponent.h"

#include <algorithm>

#include "engine/extensions/Extensions.h"
#include "framework/core/signals/SignalBus.h"
#include "game/round/RoundAudioSignals.h"

using Plumtide::Engine::Core::Extensions::ReactivePropertyExtensions::InitialFunctionOnSubscribe;

namespace Plumtide::Scenes::Game {

void RollingCounterNumberComponent::Awake() {
  _animator->OnEvent("AnimationFinished", {this, &RollingCounterNumberComponent::AnimationFinished});
}

void RollingCounterNumberComponent::SetText(char character) {
  // An unchanged digit starts no roll, so it must not be marked as animating: no end would come to
  // clear the mark, and CatchUp would stay blocked.
  if (std::exchange(_currentCharacter, character) == character) return;
  _isAnimating = true;
  _textIndex = (_textIndex + 1) % _textObjects->size();
  (*_textObjects)[_textIndex]->SetText({&character, 1});
  _animator->SetInteger("label", static_cast<int>(_textIndex));
  _animator->SetTrigger("roll");
}

void RollingCounterNumberComponent::AnimationFinished() {
  // Cleared before the event, because CatchUp asks for it while the event is being raised.
  _isAnimating = false;
  AnimationIsFinished.Raise();
}

void RollingCounterComponent::Awake() {
  for (const auto& digit : *_numberComponents)
    digit->AnimationIsFinished.Subscribe(this, &RollingCounterComponent::CatchUp);
}

void RollingCounterComponent::OnModelApplied(const ReactiveProperty<int>* const& model) {
  InitialFunctionOnSubscribe(*model, [this](int number) {
    Show(std::max(number, 0));
  }).Subscribe(ModelSubscriptions, [this] { CatchUp(); });
}

void RollingCounterComponent::CatchUp() {
  if (Model == nullptr || Model->Value() < 0 || Model->Value() == _currentShownNumber) return;
  if (std::ranges::any_of(*_numberComponents, [](const auto& digit) { return digit->IsAnimating(); })) return;
  _signalSender->SendEmpty<Signals::BingoCounterChanged>();
  Show(Model->Value());
}

// The rightmost digit comes first: 305 on four digits sets 5, 0, 3, 0. Places beyond the last
// component are dropped. The number must not be negative, which both callers see to.
void RollingCounterComponent::Show(int number) {
  _currentShownNumber = number;
  for (const auto& digit : *_numberComponents) {
    digit->SetText(static_cast<char>('0' + number % 10));
    number /= 10;
  }
}

}  // namespace Plumtide::Scenes::Game
