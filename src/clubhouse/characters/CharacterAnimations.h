#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"

namespace Plumtide::Services::Settings {
class IPTDSettingsServiceModel;
}
namespace Plumtide::Services::FTUE {
class IFtueService;
}
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Core::Signals {
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Scenes::Clubhouse::Factory {
class IClubhouseFactory;
}

// The people who potter about the clubhouse's furniture.
namespace Plumtide::Scenes::Clubhouse {

/// One of the people, as a config asset of the folder `Plumtide/Animation/Characters`.
struct AnimationCharacter {
  /// Its address, which tells one from another.
  std::string AssetName;
  /// Its chance of being picked, against the others'.
  float Weight = 1;
  DESCRIBE(AnimationCharacter, (), (Weight))
};

struct CharacterAnimationSettings {
  static constexpr const char* Address = "Plumtide/Animation/CharacterAnimationSettings";
  /// The least and the greatest share of the spots to fill.
  std::vector<float> OccupancyRate{0.1f, 0.3f};
  DESCRIBE(CharacterAnimationSettings, (), (OccupancyRate))
};

/// A person whom a spot can show, and the template that shows that person there.
struct CharacterAnimationSpotEntry {
  /// The character's address.
  std::string Character;
  std::string AnimationPrefab;
  float Weight = 1;
  DESCRIBE(CharacterAnimationSpotEntry, (), (Character, AnimationPrefab, Weight))
};

/// The root of a person's template.
class AnimationCharacterComponent final : public Component {
 public:
  const Ref<Animator>& GetAnimator() const { return _animator; }
  /// The pictures that the person is made of.
  const std::vector<Ref<Image>>& Renderers() const { return *_partRenderers; }
  /// Moves every part by `offset` in the drawing order of its layer, so that the person stands before or behind the
  /// furniture whatever the parts' parents; 0 changes nothing.
  void SetRenderOffset(int offset);

 private:
  Wired<Animator> _animator{this, "animator", nullptr};
  WiredList<Image> _partRenderers{this, "partRenderers", {}};
};

class CharacterAnimationSpot;

class ICharacterAnimationManager {
 public:
  virtual ~ICharacterAnimationManager() = default;
  virtual void RegisterAnimationSpot(Ref<CharacterAnimationSpot> spot) = 0;
  virtual void UnregisterAnimationSpot(Ref<CharacterAnimationSpot> spot) = 0;
  /// People fade out while it holds, so that the furniture shows.
  virtual void SetBuildModeActive(const ReactiveProperty<bool>& buildModeActive) = 0;
};

/// A place where a person may stand, such as beside a piece of furniture.
class CharacterAnimationSpot : public Component {
 public:
  /// The animator's parameter for the look of the furniture that the person uses.
  static constexpr std::string_view AnimItemVersion = "itemVersion";

  /// While false, the spot takes no part.
  void SetIsAvailable(const ReactiveProperty<bool>& isAvailable);
  const CharacterAnimationSpotEntry* GetEntryForCharacter(const AnimationCharacter& character) const;
  virtual bool IsRequirementMet() const { return true; }
  int Priority() const { return *_priority; }
  float SpotMultiplier() const { return *_spotMultiplier; }
  /// The person has arrived.
  Task<> SetCharacter(Ref<AnimationCharacterComponent> character);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Task<> ApplyAvailability(bool isAvailable);

  Wired<bool> _shouldSetItemVersion{this, "shouldSetItemVersion", false};
  Wired<int> _itemVersion{this, "itemVersion", 0};
  Wired<Animator> _syncedAnimator{this, "syncedAnimator", nullptr};
  Wired<bool> _disableSyncedAnimatorOnNoCharacter{this, "disableSyncedAnimatorOnNoCharacter", false};
  Wired<float> _spotMultiplier{this, "spotMultiplier", 1};
  Wired<int> _priority{this, "priority", 1};
  /// Added to the drawing order of the person's parts.
  Wired<int> _sortOrderOffset{this, "sortOrderOffset", 0};
  WiredValue<std::vector<CharacterAnimationSpotEntry>> _characterAnimations{this, "characterAnimations", {}};
  Inject<ICharacterAnimationManager> _characterAnimationManager;
  Scope _availableSubscription{this};
  bool _isInitialized = false;
  bool _isRegistered = false;
};

/// A spot for players of some levels only, once the tutorial is over.
class ConditionalCharacterAnimationSpot final : public CharacterAnimationSpot {
 public:
  bool IsRequirementMet() const override;

 private:
  /// The least and the greatest level, both included.
  Wired<Vector2> _levelRequirement{this, "levelRequirement", {0, 150}};
  Inject<Services::FTUE::IFtueService> _ftueService;
  Inject<CV::Framework::SharedModels::User::IUserModel> _ptdProfileModel;
};

/// Fills a random share of the spots with people, each at most once, by weight, the spots of highest priority first.
class CharacterAnimationManager final : public Object,
                                        public ICharacterAnimationManager,
                                        public IInitializable,
                                        public IDisposable {
 public:
  DESCRIBE_BASES(CharacterAnimationManager, ICharacterAnimationManager)

  static constexpr const char* CharacterAnimationSettingsPath = CharacterAnimationSettings::Address;
  static constexpr const char* AnimationCharacterPath = "Plumtide/Animation/Characters";
  static constexpr Seconds FadeTime = 500ms;

  void Initialize() override;
  void Dispose() override;
  void RegisterAnimationSpot(Ref<CharacterAnimationSpot> spot) override;
  void UnregisterAnimationSpot(Ref<CharacterAnimationSpot> spot) override;
  void SetBuildModeActive(const ReactiveProperty<bool>& buildModeActive) override;

  /// The person on a spot, or none.
  const AnimationCharacter* CharacterOn(const CharacterAnimationSpot& spot) const;
  float OccupancyRate() const { return _occupancyRate; }

 private:
  struct UsedAnimationCharacterInfo {
    std::shared_ptr<const Clubhouse::AnimationCharacter> AnimationCharacter;
    Ref<AnimationCharacterComponent> AnimatingObject;
  };

  void Fill();
  void Place(Ref<CharacterAnimationSpot> spot, std::shared_ptr<const AnimationCharacter> character,
             const CharacterAnimationSpotEntry& entry);
  void OnArrived(Ref<CharacterAnimationSpot> spot, std::shared_ptr<const AnimationCharacter> character,
                 Ref<AnimationCharacterComponent> instance);
  void ClearCharacters();
  void Fade();

  Inject<Factory::IClubhouseFactory> _clubhouseFactory;
  Inject<CV::Framework::Core::Signals::ISignalSubscriber> _signalSubscriber;
  Inject<Services::Settings::IPTDSettingsServiceModel> _ptdSettingsServiceModel;

  std::vector<std::shared_ptr<const AnimationCharacter>> _availableAnimationCharacters;
  /// By priority, each in the order of registration.
  std::map<int, std::vector<Ref<CharacterAnimationSpot>>> _availableAnimationSpots;
  std::map<const CharacterAnimationSpot*, UsedAnimationCharacterInfo> _usedAnimationCharacters;
  std::vector<Tween> _fadeTweens;
  Scope _serviceSubscriptions{this};
  Scope _buildModeSubscription{this};
  bool _isBuildModeActive = false;
  bool _isClubhouseFullyLoaded = false;
  bool _areAnimationsEnabled = true;
  float _occupancyRate = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse
