/*
 * Declares the badge's view, with the numbers that shape the flight of hearts and the scene nodes
 * it fills. The level bar is the shared piece: LevelFillComponent lends it out by reference, while
 * SetToExperience and AnimateFriendshipLevel move it from here.
 */
#pragma once

// A friend's badge: the picture or portrait, the name, and for an NPC the friendship bar, which hearts can fill.

#include <cstdint>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "social/friends/IFriendAvatarComponentView.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Profile {
class IPTDProfileService;
}

namespace Plumtide::Services::Friends {

using Domain::FriendPtr;

class FriendAvatarComponentView final : public IFriendAvatarComponentView {
 public:
  static constexpr float ParticleAmountMultiplier = 0.002f;
  // Being below 1, it makes the hearts grow more slowly than the experience: ten times the rise
  // gives about five times the hearts before rounding.
  static constexpr float ParticleAmountExponent = 0.7f;
  static constexpr int MaxParticles = 30;
  // Also the span over which the hearts are spread: 10 hearts get an interval of 0.1 seconds each.
  static constexpr Seconds AnimationTime = 1s;

  /// How many hearts fly for a rise of experience.
  static int HeartsFor(std::int64_t difference);

  Scenes::Generic::UI::TopBar::LevelVisualizer::LevelImageComponent& LevelFillComponent() const override {
    return *_levelFillComponent;
  }
  // Returns how long the rise is taken to last; without an origin the bar rises with no hearts.
  Seconds AnimateFriendshipLevel(std::int64_t newExperience, WindowLayer animationLayer, Ref<Node> origin) override;
  void SetToExperience(std::int64_t newExperience) override { _levelFillComponent->SetToExperience(newExperience); }
  void Show() override;
  void Hide() override;

 private:
  void Start() override;
  void OnModelApplied(const FriendPtr& model) override;
  void OnAvatarChanged(const Sprite& avatar);
  Task<> FlyHearts(std::int64_t newExperience, std::int64_t difference, int count, WindowLayer animationLayer,
                   Vector2 origin);

  // The fields with a nullptr default may be absent from a layout, so the code tests them before
  // use. Those without one are used untested and have to be wired.
  Wired<Image> _avatarImg{this, "avatarImg", nullptr};
  Wired<Image> _npcAvatarImg{this, "npcAvatarImg", nullptr};
  Wired<Node> _avatarContainer{this, "avatarContainer"};
  Wired<Node> _npcAvatarContainer{this, "npcAvatarContainer"};
  Wired<Label> _nameText{this, "nameText", nullptr};
  Wired<Image> _namePlateImage{this, "namePlateImage", nullptr};
  Wired<Scenes::Generic::UI::TopBar::LevelVisualizer::LevelImageComponent> _levelFillComponent{this,
                                                                                               "levelFillComponent"};
  Wired<Node> _experienceContainer{this, "experienceContainer"};
  // Shows the player's level from the statistics, not an amount of experience.
  Wired<Label> _experienceText{this, "experienceText"};
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  Inject<Profile::IPTDProfileService> _profileService;
};

}  // namespace Plumtide::Services::Friends
