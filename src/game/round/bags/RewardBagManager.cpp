/*
 * Leads won rewards to their bags and runs the multiplier's badge. Initialize stores a model and a
 * view for each bag under the bag's currency, and the lookups in FindBag depend on those maps.
 * AddReward raises the amount in the model, whose total reaches the view by subscription, and then
 * shows the bag. The badge grows with a reward, and Update shrinks it once no further reward has
 * come for a while.
 */
#include "game/round/bags/RewardBagManager.h"

#include "engine/audiosignals/AudioSignals.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "game/round/IGameServiceModel.h"
#include "game/round/IGameUIFactory.h"
#include "platform/animation/Tweens.h"
#include "platform/core/FrameLoop.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game {
namespace {

constexpr Seconds PulseTime = 300ms;

}  // namespace

void RewardBagManager::Awake() {
  FrameLoop::On(Phase::Update).Subscribe(this, [this] { Update(); });
}

void RewardBagManager::Initialize() {
  // The flag is set before the work, so a repeated call can't replace the models that the bags
  // already show.
  if (std::exchange(_isInitialized, true)) return;
  _scaleMultiplierSequence = Sequence(this);
  // Auto-kill is off because the same sequence is played forwards and backwards again and again.
  // It starts paused, so the badge rests until the first reward.
  _scaleMultiplierSequence.Append(Tweens::Scale(*_multiplierIconContainer, {1.1f, 1.1f}, PulseTime))
      .Join(Tweens::Scale(*_multiplierSpinner, {1, 1}, PulseTime))
      .SetAutoKill(false)
      .Pause();

  for (const Ref<RewardBagView>& bag : *_orderedSupplyBags) {
    auto model = std::make_shared<RewardBagModel>(_gameServiceModel->CurrentMultiplier);
    bag->ApplyModel(model);
    _rewardBagModels[bag->RewardId()] = std::move(model);
    _rewardBagViews[bag->RewardId()] = bag;
  }
  // Comes after the loop, as it sets the font on the bags in the map. A multiplier already above 1
  // is thus shown from the start.
  ApplyNewRewardMultiplier(*_gameServiceModel->CurrentMultiplier);
}

void RewardBagManager::AddReward(std::int64_t rewardId, float amount) {
  PlayRewardSound(rewardId);
  if (*_gameServiceModel->CurrentMultiplier > 1) {
    // Each reward moves the time on: with the default of 1.5 s, rewards at 0 s and 1 s keep the
    // badge large until 2.5 s.
    _scaleMultiplierBackTime = Time::Now() + *_scaleMultiplierDuration;
    if (!std::exchange(_isMultiplierScaled, true)) _scaleMultiplierSequence.PlayForward();
  }
  const Ref<RewardBagView> bag = FindBag(rewardId, "Tried to add a reward with and id that is not supported + ");
  if (!bag) return;
  // Uses the bag's own id, because FindBag may have fallen back to bag 0, under which the model is
  // then stored.
  RewardBagModel& model = *_rewardBagModels.at(bag->RewardId());
  // The amount is kept without the multiplier, which the model's total applies: 5 at a multiplier
  // of 2 shows as 10.
  model.Amount = *model.Amount + amount;
  ActivateRewardBag(rewardId);
}

void RewardBagManager::ActivateRewardBag(std::int64_t rewardId) {
  const Ref<RewardBagView> bag =
      FindBag(rewardId, "Tried to get a reward bag with a reward id that is not supported + ");
  if (bag) bag->GetNode().SetActive(true);
}

Vector2 RewardBagManager::GetBagPositionForCollectibleId(std::int64_t rewardId) const {
  const Ref<RewardBagView> bag =
      FindBag(rewardId, "Tried to get a reward bag with a reward id that is not supported + ");
  if (bag && bag->IsReady()) return bag->AnimationTargetPosition();

  // A bag that isn't ready has no settled position, so its place is worked out from the active
  // bags before it. With a distance of 50, a width of 100 and two active bags ahead, x is -50 -
  // 200 = -250.
  int index = 0;
  for (const Ref<RewardBagView>& other : *_orderedSupplyBags) {
    if (other == bag) break;
    if (other->GetNode().IsActiveSelf()) ++index;
  }
  // Without a bag the loop has counted every active one, so the index goes back to the first
  // place.
  if (!bag) index = 0;
  const Vector2 local{-*_initialElementDistance - *_elementWidth * static_cast<float>(index), *_elementHalfHeight};
  return GetNode().ScreenToWorld(GetNode().LocalToScreen(local));
}

void RewardBagManager::ApplyNewRewardMultiplier(int multiplier) {
  _doubleRewardContainer->SetActive(multiplier > 1);
  if (multiplier < 2) return;
  // The load isn't awaited: the font changes at once, and the picture follows when it arrives.
  LoadMultiplierSprite(multiplier);
  for (const auto& [id, bag] : _rewardBagViews) bag->SetFontMaterial(*_multiplierFontMaterial);
}

void RewardBagManager::OnDestroy() {
  _scaleMultiplierSequence.Kill();
  for (const auto& [id, bag] : _rewardBagViews) {
    if (bag) bag->CleanUp();
  }
}

Ref<RewardBagView> RewardBagManager::FindBag(std::int64_t rewardId, std::string_view message) const {
  for (const std::int64_t id : {rewardId, std::int64_t{0}}) {
    if (const auto found = _rewardBagViews.find(id); found != _rewardBagViews.end()) return found->second;
  }
  CVLog::LogError(PTDLogType::Game, "{0}{1}", message, rewardId);
  return {};
}

void RewardBagManager::PlayRewardSound(std::int64_t rewardId) {
  using namespace Engine::Audio::Signals::Rewards;
  switch (static_cast<CurrencyType>(rewardId)) {
    case CurrencyType::Coins:
      return _signalSender->SendEmpty<RewardCoins>();
    case CurrencyType::Energy:
      return _signalSender->SendEmpty<RewardEnergy>();
    case CurrencyType::Diamonds:
      return _signalSender->SendEmpty<RewardDiamonds>();
    case CurrencyType::Supplies:
      return _signalSender->SendEmpty<RewardSupplies>();
    default:
      return _signalSender->SendEmpty<RewardCollectibles>();
  }
}

Task<> RewardBagManager::LoadMultiplierSprite(int multiplier) {
  const Sprite sprite = co_await _gameUIFactory->LoadMultiplierSprite(multiplier);
  if (sprite) _multiplierImage->SetSprite(sprite);
}

void RewardBagManager::Update() {
  if (!_isMultiplierScaled || Time::Now() < _scaleMultiplierBackTime) return;
  _isMultiplierScaled = false;
  _scaleMultiplierSequence.PlayBackwards();
}

}  // namespace Plumtide::Scenes::Game
