#pragma once

#include "framework/core/windows/IWindowView.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Scenes::Clubhouse {

class AnimationCharacterComponent;
class ClubItemView;
class ItemSwapMenuItemComponent;
class SectionRewardComponent;
class SectionUnlockDialogItemView;
class SpriteParticleEmitterEffect;
class UnboxClubItemComponentView;
class UtilityItemBubbleView;
struct CharacterAnimationSpotEntry;

namespace Domain {

/// Which way a car on the map faces.
enum class CarDirection { Up, Down, Left, Right };
DESCRIBE_ENUM(CarDirection, Up, Down, Left, Right)

}  // namespace Domain

}  // namespace Plumtide::Scenes::Clubhouse

namespace Plumtide::Scenes::Clubhouse::Factory {

/// Makes the views of the clubhouse scene. What is made is injected from the scene, and handed to the callback, or
/// none if it could not be made.
class IClubhouseFactory {
 public:
  using WindowCallback = Callback<void(Ref<WindowSystem::Windows::IWindowView>)>;

  virtual ~IClubhouseFactory() = default;

  /// While the HUD, a club item or a reward bubble is being made; the clubhouse has not loaded until none is.
  virtual bool CreationTasksInProgress() const = 0;
  virtual void CreateMainHud(Ref<Node> parent, WindowCallback callback) = 0;
  virtual void CreateFriendMainHud(Ref<Node> parent, WindowCallback callback) = 0;
  /// Fails if the item has no template.
  virtual Task<Ref<ClubItemView>> CreateClubhouseItem(
      std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> data, Ref<Node> parent) = 0;
  virtual void ReturnClubhouseItem(Ref<ClubItemView> view) = 0;
  virtual void CreateUnlockDialogPresenter(Ref<Node> parent, WindowCallback callback) = 0;
  /// One entry of the unlock dialog's items; none if it could not be made.
  virtual Task<Ref<SectionUnlockDialogItemView>> CreateUnlockDialogItem(Ref<Node> parent) = 0;
  virtual void CreateShopWindow(Ref<Node> parent, WindowCallback callback) = 0;
  virtual void CreateGiftRewardOverview(Ref<Node> parent, WindowCallback callback) = 0;
  /// One of the cars, at random, seen from that side.
  virtual void LoadRandomCarSprite(Domain::CarDirection direction, Callback<void(Sprite)> callback) = 0;
  /// The entry's person, under the spot.
  virtual void CreateAnimationCharacter(Ref<Node> parent, const CharacterAnimationSpotEntry& entry,
                                        Callback<void(Ref<AnimationCharacterComponent>)> callback) = 0;
  virtual void CreateRegisterGuestView(Ref<Node> parent, WindowCallback callback) = 0;
  virtual void CreateAccountSettingsView(Ref<Node> parent, WindowCallback callback) = 0;
  virtual void CreateUpdateEmailPasswordView(Ref<Node> parent, WindowCallback callback) = 0;
  virtual void CreateGameAnnouncementView(Ref<Node> parent, WindowCallback callback) = 0;
  /// None if it could not be made.
  virtual Task<Ref<SectionRewardComponent>> CreateSectionRewardComponent(Ref<Node> parent) = 0;
  virtual void ReturnSectionRewardComponent(Ref<SectionRewardComponent> bubble) = 0;
  /// The sparkles of a section that lights up.
  virtual void CreateSectionUnlockEffect(Ref<Node> parent,
                                         Callback<void(Ref<SpriteParticleEmitterEffect>)> callback) = 0;
  /// The sparkles of an item just placed.
  virtual void CreateItemPlaceEffect(Ref<Node> parent, Callback<void(Ref<SpriteParticleEmitterEffect>)> callback) = 0;
  /// None if it could not be made.
  virtual Task<Ref<UtilityItemBubbleView>> CreateUtilityItemComponent(Ref<Node> parent) = 0;
  virtual Task<Ref<UnboxClubItemComponentView>> CreateUnboxingItem(Ref<Node> parent) = 0;
  /// An entry of the item swap menu; none if it could not be made.
  virtual Task<Ref<ItemSwapMenuItemComponent>> RequestSwapMenuItem(Ref<Node> parent) = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse::Factory
