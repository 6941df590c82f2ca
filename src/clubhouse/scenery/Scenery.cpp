/*
 * Varies the map's scenery at random: which cars are there, how they look, and which state an
 * animation plays next. An animator event calls SetRandomState, which changes the state at once or
 * after a pause. RandomAnimationVehicles replaces Start without calling the base, so its
 * animator's events only redraw cars.
 */
#include "clubhouse/scenery/Scenery.h"

#include "engine/core/DynamicInjection.h"
#include "platform/core/Random.h"
#include "platform/tasks/Waits.h"

namespace Plumtide::Scenes::Clubhouse::UI::Scenery {

Task<> CarRandomizer::SetRandomSprite() {
  // With a chance of 0.2, a draw of 0.1 hides the car and one of 0.2 or more shows it.
  const bool shown = Random::Value() >= *_chanceOfNoCar;
  _carBody->SetActive(shown);
  if (!shown) co_return;
  // The factory may not be there yet, so it is looked for once a frame. Once found it is kept, and
  // later calls skip the wait.
  while (_clubhouseFactory == nullptr) {
    _factoryOwner = Engine::Core::DynamicInjection::TryResolve<IClubhouseFactory>();
    _clubhouseFactory = _factoryOwner.get();
    if (_clubhouseFactory == nullptr) co_await NextFrame();
  }
  _clubhouseFactory->LoadRandomCarSprite(*_carDirection, {this, [this](Sprite sprite) {
                                                            if (_carRenderer && sprite) _carRenderer->SetSprite(sprite);
                                                          }});
}

void RandomAnimation::Start() {
  if (*_maxAnimStates > 0) _randomState = Random::Range(0, *_maxAnimStates);
  // With a start delay even the first change may pause. Otherwise the current state starts at a
  // random point, so that copies of one animation don't move in step.
  if (*_startDelay) {
    _firstTime = false;
  } else if (_animator && !_animator->State().empty()) {
    _animator->Play(_animator->State(), static_cast<float>(Random::Value()));
  }
  if (_animator) _animator->OnEvent("SetRandomState", {this, [this](int) { SetRandomState(); }});
  SetRandomState();
}

void RandomAnimation::SetRandomState() {
  if (!_firstTime && *_maxDelay > 0) {
    if (_animator) _animator->SetSpeed(0);
    const Seconds delay(Random::Range(*_minDelay, *_maxDelay));
    // Drops a pause that is still running, so that two requests in a row make one change.
    _delayedTween.Cancel();
    _delayedTween = After(delay, {this, &RandomAnimation::ChangeState}, TimeKind::Unscaled);
    return;
  }
  ChangeState();
  _firstTime = false;
}

void RandomAnimation::ChangeState() {
  // Steps on by 1 to the number of states minus 1, so the state always differs from the last. With
  // 3 states, from state 2 a step of 1 gives 0 and a step of 2 gives 1.
  if (*_maxAnimStates > 1) _randomState = (_randomState + Random::Range(1, *_maxAnimStates)) % *_maxAnimStates;
  if (!_animator) return;
  _animator->SetSpeed(1);
  _animator->SetInteger("animState", _randomState);
  _animator->SetTrigger("changeState");
}

void RandomAnimationVehicles::Start() {
  for (const Ref<CarRandomizer>& car : *_carRandomizers) {
    if (car) car->SetRandomSprite();
  }
  if (_animator) _animator->OnEvent("RandomizeCar", {this, [this](int index) { RandomizeCar(index); }});
}

void RandomAnimationVehicles::RandomizeCar(int index) {
  // The index comes from the animation's event and may not fit the list, whose slots can also be
  // empty.
  if (index >= 0 && index < static_cast<int>(_carRandomizers->size()) && (*_carRandomizers)[index]) {
    (*_carRandomizers)[index]->SetRandomSprite();
  }
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Scenery
