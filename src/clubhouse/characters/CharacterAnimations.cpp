/*
 * Puts randomly drawn characters on the clubhouse's animation spots and takes them away again.
 * Spots register themselves when they start and come and go with their availability, while the
 * manager groups them by priority and records which character holds which spot. Filling waits
 * until the clubhouse has loaded and animations are enabled, and the record is written before the
 * factory is asked for an instance. An instance that arrives is kept only if that record still
 * matches. Build mode changes the characters' alpha and leaves the records alone.
 */
#include "clubhouse/characters/CharacterAnimations.h"

#include <cmath>

#include "clubhouse/factory/IClubhouseFactory.h"
#include "engine/connection/ProjectSignals.h"
#include "engine/extensions/RandomChoice.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Tweens.h"
#include "platform/core/Random.h"
#include "platform/json/ConfigAsset.h"
#include "platform/tasks/Waits.h"
#include "profile/animationsettings/IPTDSettingsServiceModel.h"
#include "tutorial/IFtueService.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;

namespace Plumtide::Scenes::Clubhouse {

// Registers without looking at the availability. A false that came earlier waits in
// ApplyAvailability for _isInitialized and then takes the spot out again.
void CharacterAnimationSpot::Start() {
  if (*_disableSyncedAnimatorOnNoCharacter && _syncedAnimator) _syncedAnimator->SetEnabled(false);
  _characterAnimationManager->RegisterAnimationSpot(this);
  _isRegistered = true;
  _isInitialized = true;
}

void CharacterAnimationSpot::OnDestroy() {
  _availableSubscription.End();
  if (_isRegistered) _characterAnimationManager->UnregisterAnimationSpot(this);
}

void CharacterAnimationSpot::SetIsAvailable(const ReactiveProperty<bool>& isAvailable) {
  _availableSubscription.Renew();
  isAvailable.Subscribe(_availableSubscription, [this](bool available) { ApplyAvailability(available); });
}

// _isRegistered keeps repeated values without effect: a second true does not list the spot twice,
// and a second false does not ask for its removal again.
Task<> CharacterAnimationSpot::ApplyAvailability(bool isAvailable) {
  while (!_isInitialized) co_await NextFrame();
  if (isAvailable && !_isRegistered) {
    _isRegistered = true;
    _characterAnimationManager->RegisterAnimationSpot(this);
  } else if (!isAvailable && _isRegistered) {
    _isRegistered = false;
    _characterAnimationManager->UnregisterAnimationSpot(this);
  }
}

const CharacterAnimationSpotEntry* CharacterAnimationSpot::GetEntryForCharacter(
    const AnimationCharacter& character) const {
  const auto found =
      std::ranges::find(*_characterAnimations, character.AssetName, &CharacterAnimationSpotEntry::Character);
  return found != _characterAnimations->end() ? &*found : nullptr;
}

void AnimationCharacterComponent::SetRenderOffset(int offset) {
  if (offset == 0) return;
  for (const Ref<Image>& part : *_partRenderers) {
    if (!part) continue;
    Node& node = part->GetNode();
    const Sorting sorting = node.GetSorting();
    node.OverrideSorting(sorting.Layer, sorting.Order + offset);
  }
}

Task<> CharacterAnimationSpot::SetCharacter(Ref<AnimationCharacterComponent> character) {
  if (character) character->SetRenderOffset(*_sortOrderOffset);
  const Ref<Animator> animator = character ? character->GetAnimator() : Ref<Animator>();
  if (!animator) co_return;
  if (*_shouldSetItemVersion) animator->SetInteger(AnimItemVersion, *_itemVersion);
  if (!_syncedAnimator) {
    // So that two of the same do not move in step.
    animator->Play(animator->State(), static_cast<float>(Random::Value()));
    co_return;
  }
  // The synced animator may have been off since Start, so it gets a frame to run before its time
  // is read. Both animators are tested again after the wait, since either can go away meanwhile.
  _syncedAnimator->SetEnabled(true);
  co_await NextFrame();
  if (animator && _syncedAnimator) animator->Play(animator->State(), _syncedAnimator->NormalizedTime());
}

// Both bounds lose their fraction before the comparison, so 10.9 counts as 10. The manager asks
// while choosing a spot, so a later change of level does not remove a character already placed.
bool ConditionalCharacterAnimationSpot::IsRequirementMet() const {
  const int level = _ptdProfileModel->Level().Value();
  return level >= static_cast<int>(_levelRequirement->X) && level <= static_cast<int>(_levelRequirement->Y) &&
         !_ftueService->HasUnfinishedFtue();
}

void CharacterAnimationManager::Initialize() {
  for (const std::string& address : ListConfigAssets(AnimationCharacterPath)) {
    if (auto character = LoadConfigAsset<AnimationCharacter>(address)) {
      // The spots' entries must match this name exactly: "Cat.json" is found by an entry for
      // "Cat". An address without ".json" is kept whole.
      character->AssetName = address.substr(0, address.rfind(".json"));
      _availableAnimationCharacters.push_back(std::move(character));
    }
  }
  const auto settings = LoadConfigAsset<CharacterAnimationSettings>(CharacterAnimationSettingsPath);
  const std::vector<float> rate =
      settings && settings->OccupancyRate.size() == 2 ? settings->OccupancyRate : std::vector<float>{0.1f, 0.3f};
  // Drawn here and not in Fill, so that repeated fills aim at the same share of the spots.
  _occupancyRate = Random::Range(rate[0], rate[1]);

  _signalSubscriber->Subscribe<ClubhouseLoadedSignal>(_serviceSubscriptions, [this] {
    _isClubhouseFullyLoaded = true;
    if (_areAnimationsEnabled) Fill();
  });
  _ptdSettingsServiceModel->AreAnimationsEnabled().SubscribePairwise(_serviceSubscriptions, [this](bool, bool enabled) {
    _areAnimationsEnabled = enabled;
    if (!enabled) return ClearCharacters();
    if (_isClubhouseFullyLoaded) Fill();
  });
  _areAnimationsEnabled = _ptdSettingsServiceModel->AreAnimationsEnabled().Value();
}

void CharacterAnimationManager::Dispose() {
  _serviceSubscriptions.End();
  _buildModeSubscription.End();
  for (Tween& fade : _fadeTweens) fade.Kill();
  _fadeTweens.clear();
}

void CharacterAnimationManager::RegisterAnimationSpot(Ref<CharacterAnimationSpot> spot) {
  if (!spot) return;
  _availableAnimationSpots[spot->Priority()].push_back(spot);
  if (_isClubhouseFullyLoaded && _areAnimationsEnabled) Fill();
}

// Erasing the record also settles a character still being made, because OnArrived then finds no
// match and destroys it. Nobody is placed instead here; the next Fill makes up the number.
void CharacterAnimationManager::UnregisterAnimationSpot(Ref<CharacterAnimationSpot> spot) {
  for (auto& [priority, spots] : _availableAnimationSpots) std::erase(spots, spot);
  const auto used = _usedAnimationCharacters.find(spot.Get());
  if (used == _usedAnimationCharacters.end()) return;
  if (used->second.AnimatingObject) used->second.AnimatingObject->GetNode().Destroy();
  _usedAnimationCharacters.erase(used);
}

void CharacterAnimationManager::SetBuildModeActive(const ReactiveProperty<bool>& buildModeActive) {
  _buildModeSubscription.Renew();
  buildModeActive.Subscribe(_buildModeSubscription, [this](bool active) {
    _isBuildModeActive = active;
    Fade();
  });
}

const AnimationCharacter* CharacterAnimationManager::CharacterOn(const CharacterAnimationSpot& spot) const {
  const auto used = _usedAnimationCharacters.find(&spot);
  return used != _usedAnimationCharacters.end() ? used->second.AnimationCharacter.get() : nullptr;
}

// The target counts every registered spot, even one whose requirement is not met, and is rounded
// up: at a rate of 0.25, 10 spots give 2.5 and so 3 characters. Those already placed count towards
// it and stay where they are.
void CharacterAnimationManager::Fill() {
  std::size_t count = 0;
  for (const auto& [priority, spots] : _availableAnimationSpots) count += spots.size();
  const auto target = static_cast<std::size_t>(std::ceil(_occupancyRate * static_cast<float>(count)));
  if (_usedAnimationCharacters.size() >= target) return;

  std::vector<std::shared_ptr<const AnimationCharacter>> candidates;
  for (const auto& character : _availableAnimationCharacters) {
    const bool isUsed = std::ranges::any_of(
        _usedAnimationCharacters, [&](const auto& used) { return used.second.AnimationCharacter == character; });
    if (!isUsed) candidates.push_back(character);
  }
  // Each pass takes one character out of the candidates, whether or not a spot fits it, so the
  // loop ends even when the target cannot be reached.
  while (_usedAnimationCharacters.size() < target) {
    const auto* picked = Engine::Utils::GetRandomWeightedElement(candidates, [](const auto& c) { return c->Weight; });
    if (picked == nullptr) return;
    // The pick points into the candidates, so the character is copied out before the erase makes
    // that pointer invalid.
    const std::shared_ptr<const AnimationCharacter> character = *picked;
    std::erase(candidates, character);

    // The map runs from low to high priority, hence the reverse walk. The first group with a
    // fitting spot decides, and lower ones are not looked at.
    for (auto group = _availableAnimationSpots.rbegin(); group != _availableAnimationSpots.rend(); ++group) {
      std::vector<Ref<CharacterAnimationSpot>> fitting;
      for (const Ref<CharacterAnimationSpot>& spot : group->second) {
        if (spot && !_usedAnimationCharacters.contains(spot.Get()) && spot->GetEntryForCharacter(*character) &&
            spot->IsRequirementMet()) {
          fitting.push_back(spot);
        }
      }
      if (fitting.empty()) continue;
      // The entry's weight is multiplied by the spot's own factor: 2 times 0.5 against 3 times 1
      // gives chances of 1 to 3.
      const auto* spot = Engine::Utils::GetRandomWeightedElement(fitting, [&](const Ref<CharacterAnimationSpot>& each) {
        return each->GetEntryForCharacter(*character)->Weight * each->SpotMultiplier();
      });
      if (spot != nullptr) Place(*spot, character, *(*spot)->GetEntryForCharacter(*character));
      break;
    }
  }
}

void CharacterAnimationManager::Place(Ref<CharacterAnimationSpot> spot,
                                      std::shared_ptr<const AnimationCharacter> character,
                                      const CharacterAnimationSpotEntry& entry) {
  // Recorded before the request, so that spot and character count as taken while the instance is
  // being made, and OnArrived finds the record even if the factory answers at once.
  _usedAnimationCharacters[spot.Get()] = {character, {}};
  _clubhouseFactory->CreateAnimationCharacter(
      &spot->GetNode(), entry,
      {this, [this, spot, character](Ref<AnimationCharacterComponent> made) { OnArrived(spot, character, made); }});
}

// By now the spot may be gone, unregistered, cleared or given to another character, and then the
// instance is destroyed. A null instance leaves the record in place, so the spot still counts as
// used.
void CharacterAnimationManager::OnArrived(Ref<CharacterAnimationSpot> spot,
                                          std::shared_ptr<const AnimationCharacter> character,
                                          Ref<AnimationCharacterComponent> instance) {
  const auto used = spot ? _usedAnimationCharacters.find(spot.Get()) : _usedAnimationCharacters.end();
  if (used == _usedAnimationCharacters.end() || used->second.AnimationCharacter != character) {
    if (instance) instance->GetNode().Destroy();
    return;
  }
  if (!instance) return;
  used->second.AnimatingObject = instance;
  // Fade passes over characters that have not arrived yet, so the alpha for the present mode is
  // set here, without a tween.
  instance->GetNode().SetAlpha(_isBuildModeActive ? 0 : 1);
  spot->SetCharacter(instance);
}

void CharacterAnimationManager::ClearCharacters() {
  for (auto& [spot, used] : _usedAnimationCharacters) {
    if (used.AnimatingObject) used.AnimatingObject->GetNode().Destroy();
  }
  _usedAnimationCharacters.clear();
}

// Running fades are killed first, so that a quick switch of build mode does not leave two tweens
// pulling one alpha towards 0 and 1.
void CharacterAnimationManager::Fade() {
  for (Tween& fade : _fadeTweens) fade.Kill();
  _fadeTweens.clear();
  for (auto& [spot, used] : _usedAnimationCharacters) {
    if (used.AnimatingObject) {
      _fadeTweens.push_back(Tweens::Fade(used.AnimatingObject->GetNode(), _isBuildModeActive ? 0 : 1, FadeTime));
    }
  }
}

}  // namespace Plumtide::Scenes::Clubhouse
