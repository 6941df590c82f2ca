/*
 * Declares the factory that clubhouse code uses through IClubhouseFactory to have views made and
 * some of them taken back. Creation is asynchronous: a method either returns a task to await or
 * takes a callback that runs when the view is there. The private coroutines take their addresses
 * and parents by value, since they run on after the public method has returned. The state shared
 * between calls is the sprite cache and the count of creations under way.
 */
#pragma once

#include <array>
#include <map>
#include <optional>

#include "clubhouse/factory/IClubhouseFactory.h"
#include "engine/core/PtdFactory.h"

namespace Plumtide::Scenes::Clubhouse::Factory {

/// Makes the views of the clubhouse scene from their templates.
class ClubhouseFactory final : public Engine::Core::PtdFactory, public IClubhouseFactory {
 public:
  DESCRIBE_BASES(ClubhouseFactory, PtdFactory, IClubhouseFactory)

  static constexpr std::array<std::string_view, 7> PossibleCarPaths = {"carblack", "carblue",  "cargreen", "carpurple",
                                                                       "cartaxi",  "carturbo", "carwhite"};

  // True while at least one counted creation runs: the two HUDs, club items, section rewards and
  // utility bubbles. With two under way, it stays true until both have ended.
  bool CreationTasksInProgress() const override { return _countTasksInProgress > 0; }
  void CreateMainHud(Ref<Node> parent, WindowCallback callback) override;
  void CreateFriendMainHud(Ref<Node> parent, WindowCallback callback) override;
  Task<Ref<ClubItemView>> CreateClubhouseItem(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> data,
                                              Ref<Node> parent) override;
  // Takes an empty reference without complaint. The view must not be used afterwards, as its node
  // is released or destroyed.
  void ReturnClubhouseItem(Ref<ClubItemView> view) override;
  Task<Ref<SectionRewardComponent>> CreateSectionRewardComponent(Ref<Node> parent) override;
  void ReturnSectionRewardComponent(Ref<SectionRewardComponent> bubble) override;
  Task<Ref<UtilityItemBubbleView>> CreateUtilityItemComponent(Ref<Node> parent) override;
  Task<Ref<UnboxClubItemComponentView>> CreateUnboxingItem(Ref<Node> parent) override;
  void CreateSectionUnlockEffect(Ref<Node> parent, Callback<void(Ref<SpriteParticleEmitterEffect>)> callback) override;
  void CreateItemPlaceEffect(Ref<Node> parent, Callback<void(Ref<SpriteParticleEmitterEffect>)> callback) override;
  Task<Ref<ItemSwapMenuItemComponent>> RequestSwapMenuItem(Ref<Node> parent) override;
  void CreateUnlockDialogPresenter(Ref<Node> parent, WindowCallback callback) override;
  Task<Ref<SectionUnlockDialogItemView>> CreateUnlockDialogItem(Ref<Node> parent) override;
  void CreateShopWindow(Ref<Node> parent, WindowCallback callback) override;
  void CreateGiftRewardOverview(Ref<Node> parent, WindowCallback callback) override;
  // Picks the car anew at each call, so two calls for one direction may give different cars.
  void LoadRandomCarSprite(Domain::CarDirection direction, Callback<void(Sprite)> callback) override;
  void CreateAnimationCharacter(Ref<Node> parent, const CharacterAnimationSpotEntry& entry,
                                Callback<void(Ref<AnimationCharacterComponent>)> callback) override;
  void CreateRegisterGuestView(Ref<Node> parent, WindowCallback callback) override;
  void CreateAccountSettingsView(Ref<Node> parent, WindowCallback callback) override;
  void CreateUpdateEmailPasswordView(Ref<Node> parent, WindowCallback callback) override;
  void CreateGameAnnouncementView(Ref<Node> parent, WindowCallback callback) override;

 private:
  /// Counted creations keep the clubhouse from counting as loaded.
  Task<> CreateWindow(std::string address, Ref<Node> parent, WindowCallback callback, bool counted);
  Task<> CreateCharacter(std::string address, Ref<Node> parent,
                         Callback<void(Ref<AnimationCharacterComponent>)> callback);
  Task<> CreateEffect(std::string address, Ref<Node> parent, Callback<void(Ref<SpriteParticleEmitterEffect>)> callback);
  // Calls back with the cached sprite, after loading it or waiting for the request that does. The
  // sprite may be empty.
  Task<> LoadCarSprite(std::string key, std::string address, Callback<void(Sprite)> callback);

  /// A key without a sprite is being loaded. One that failed keeps an empty sprite.
  std::map<std::string, std::optional<Sprite>> _carSpriteCache;
  // Raised and lowered through Counting, which keeps the two in balance.
  int _countTasksInProgress = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse::Factory
