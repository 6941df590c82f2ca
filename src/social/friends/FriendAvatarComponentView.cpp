/*
 * Fills a friend's badge from its model and plays the rise of the friendship bar. OnModelApplied
 * chooses by the model's dynamic type which picture, bar and level text show, and ties its later
 * answers to ModelSubscriptions. AnimateFriendshipLevel either moves the bar directly or starts
 * FlyHearts, whose arriving hearts push that same bar in steps to the new experience. Start has to
 * run before these, since it injects the profile service and the signal sender they use.
 */
#include "social/friends/FriendAvatarComponentView.h"

#include <cmath>

#include "engine/audiosignals/AudioSignals.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/signals/SignalBus.h"
#include "profile/player/IProfileService.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/TargetedParticleEmitter.h"

using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    TransformParticleEmitSettings;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;
using Plumtide::Services::Friends::Domain::FriendPtr;
using Plumtide::Services::Friends::Domain::NpcFriend;
using Plumtide::Services::Friends::Domain::RealFriend;

namespace Plumtide::Services::Friends {

using Engine::Audio::Signals::Rewards::RewardHearts;

// The rise is scaled, bent by the power and rounded up: 5000 becomes 10, then about 5.01, so 6
// hearts, while 100000 comes to about 40.8 and is held to 30. Zero gives none. A negative rise
// must be kept out by the caller, as its fractional power is NaN.
int FriendAvatarComponentView::HeartsFor(std::int64_t difference) {
  const float count =
      std::ceil(std::pow(static_cast<float>(difference) * ParticleAmountMultiplier, ParticleAmountExponent));
  return std::min(MaxParticles, static_cast<int>(count));
}

void FriendAvatarComponentView::Start() { Engine::Core::DynamicInjection::Inject(*this); }

// The model must not be null, as its name and avatar are read whatever its type.
void FriendAvatarComponentView::OnModelApplied(const FriendPtr& model) {
  const auto* npc = dynamic_cast<const NpcFriend*>(model.get());
  if (npc && model->Friendship) {
    _levelFillComponent->GetNode().SetActive(true);
    _levelFillComponent->Initialize(model->Friendship->LpsSegment.get(), model->Friendship->Experience);
  } else {
    _levelFillComponent->GetNode().SetActive(false);
  }

  const auto* real = dynamic_cast<const RealFriend*>(model.get());
  // Hidden until statistics arrive, so that a badge given a new model does not go on showing the
  // level of the previous one.
  _experienceContainer->SetActive(false);
  if (real && model->Friendship) {
    _profileService->GetUserStatistics(model->Id(), {ModelSubscriptions, [this](const auto& statistics) {
                                                       if (!statistics) return;
                                                       _experienceContainer->SetActive(true);
                                                       _experienceText->SetText(std::to_string(statistics->Level));
                                                     }});
  }

  _avatarContainer->SetActive(real != nullptr);
  _npcAvatarContainer->SetActive(npc != nullptr);
  if (_nameText) _nameText->SetText(model->DisplayName());
  if (_namePlateImage && npc) _namePlateImage->SetColor(npc->Color);
  model->Avatar().Subscribe(ModelSubscriptions, [this](const Sprite& avatar) { OnAvatarChanged(avatar); });
}

void FriendAvatarComponentView::OnAvatarChanged(const Sprite& avatar) {
  // An empty sprite is passed over, which leaves the picture already in place.
  if (!avatar) return;
  if (_npcAvatarImg) _npcAvatarImg->SetSprite(avatar);
  if (_avatarImg) _avatarImg->SetSprite(avatar);
}

Seconds FriendAvatarComponentView::AnimateFriendshipLevel(std::int64_t newExperience, WindowLayer animationLayer,
                                                          Ref<Node> origin) {
  // Measured from the bar's target, not from what it shows at the moment, so a call made during a
  // running animation counts just the additional rise.
  const std::int64_t difference = newExperience - _levelFillComponent->TargetExperience();
  // With a falling value or no node to fly from, the bar moves by itself, and its own duration is
  // returned instead of AnimationTime.
  if (difference < 0 || !origin) {
    _signalSender->SendEmpty<RewardHearts>();
    return _levelFillComponent->AnimateToExperience(newExperience);
  }
  const int count = HeartsFor(difference);
  // The task is not awaited: the caller gets AnimationTime at once while the hearts are still
  // being prepared. The origin is handed over as a position, so the node need not outlive that
  // wait.
  if (count > 0) FlyHearts(newExperience, difference, count, animationLayer, origin->Position());
  return AnimationTime;
}

Task<> FriendAvatarComponentView::FlyHearts(std::int64_t newExperience, std::int64_t difference, int count,
                                            WindowLayer animationLayer, Vector2 origin) {
  const auto factory = Engine::Core::DynamicInjection::TryResolve<Scenes::Generic::Factories::IGenericUiFactory>();
  if (!factory) co_return;
  const Ref<TargetedParticleEmitter> emitter =
      co_await factory->RequestTargetedParticleEmitter(RewardParticleType::Hearts, &GetNode());
  // The badge may have been destroyed while the emitter was being made, so nothing of it may be
  // touched before this check.
  if (!emitter || !IsAlive()) co_return;
  auto settings =
      std::make_shared<TransformParticleEmitSettings>(origin, _levelFillComponent->AnimationTargetTransform());
  settings->ParticleAmount = count;
  settings->Interval = AnimationTime / count;
  settings->SortingLayer = animationLayer;
  settings->SortingOrder = 50;
  // The value the bar climbs from, fixed now because the bar's own target changes with each heart
  // that lands.
  const std::int64_t start = newExperience - difference;
  settings->OnParticleComplete = {
      this, [this, start, difference, count](int arrived) {
        const float share = static_cast<float>(arrived) / static_cast<float>(count);
        // With a start of 1000, a rise of 5000 and 6 hearts, arrived = 3 gives a share of 0.5, a
        // step of 2500 and a bar at 3500.
        const auto step = static_cast<std::int64_t>(std::nearbyint(share * static_cast<float>(difference)));
        _levelFillComponent->AnimateToExperience(start + step);
        _signalSender->SendEmpty<RewardHearts>();
      }};
  // Ends on the exact integer, free of the rounding that the float shares bring in.
  settings->OnAnimationComplete = {this,
                                   [this, newExperience] { _levelFillComponent->AnimateToExperience(newExperience); }};
  emitter->ApplyModel(settings);
}

void FriendAvatarComponentView::Show() {
  GetNode().SetActive(true);
  GetNode().SetAlpha(1);
}

void FriendAvatarComponentView::Hide() {
  GetNode().SetAlpha(0);
  GetNode().SetActive(false);
}

}  // namespace Plumtide::Services::Friends
