/*
 * Turns requests for clubhouse views into asynchronous instantiations from fixed or computed
 * template addresses. Windows, effects and characters go through private coroutines that hand the
 * result to a callback, while items, bubbles and dialog entries are returned as tasks. Some
 * creations hold a Counting object while they run, and CreationTasksInProgress reads the number it
 * keeps. Car sprites take a path of their own, through a cache in which requests for the same
 * picture share one load.
 */
#include "clubhouse/factory/ClubhouseFactory.h"

#include <stdexcept>

#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "clubhouse/characters/CharacterAnimations.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/hud/SectionUnlockDialogView.h"
#include "clubhouse/items/ClubItemDataExtension.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "clubhouse/utility/UtilityItemBubble.h"
#include "clubhouse/world/ClubItemView.h"
#include "platform/core/Random.h"
#include "platform/tasks/Waits.h"

namespace ClubItemDataExtension = Plumtide::Scenes::Clubhouse::Extensions::ClubItemDataExtension;
using CV::Framework::Core::WindowSystem::Windows::IWindowView;
using Plumtide::Scenes::Clubhouse::Domain::CarDirection;

namespace Plumtide::Scenes::Clubhouse::Factory {
namespace {

// Gives the word that ends a car sprite's file name. A value outside the four directions throws,
// and as LoadRandomCarSprite asks for the word first, that happens before a car is picked or the
// cache is touched.
constexpr std::string_view DirectionWord(CarDirection direction) {
  switch (direction) {
    case CarDirection::Up:
      return "back";
    case CarDirection::Down:
      return "front";
    case CarDirection::Left:
      return "left";
    case CarDirection::Right:
      return "right";
  }
  throw std::out_of_range("carDirection");
}

/// Counts a creation from its start to its end, however it ends.
class Counting {
 public:
  explicit Counting(int& count) : _count(count) { ++_count; }
  // A copy would take one off the count at its end without ever having added one, so copying is
  // ruled out.
  Counting(const Counting&) = delete;
  Counting& operator=(const Counting&) = delete;
  ~Counting() { --_count; }

 private:
  // Held by reference across suspensions, so the factory must outlive the creations that count in
  // it.
  int& _count;
};

}  // namespace

void ClubhouseFactory::CreateMainHud(Ref<Node> parent, WindowCallback callback) {
  CreateWindow("MetaGameUI/MainHUD/ClubhouseHUD.prefab", std::move(parent), std::move(callback), true);
}

void ClubhouseFactory::CreateFriendMainHud(Ref<Node> parent, WindowCallback callback) {
  CreateWindow("MetaGameUI/MainHUD/FriendClubhouseHUD.prefab", std::move(parent), std::move(callback), true);
}

Task<Ref<ClubItemView>> ClubhouseFactory::CreateClubhouseItem(
    std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> data, Ref<Node> parent) {
  // Lives in the coroutine's frame, so the item counts until its model is applied, and the count
  // also falls when the throw below ends the creation.
  const Counting counting(_countTasksInProgress);
  // The data is read before anything is loaded, so it must not be null.
  const std::string address = ClubItemDataExtension::GetPrefabId(*data);
  const Ref<ClubItemView> view = co_await InstantiateObject<ClubItemView>(address, std::move(parent));
  // A missing view is an error here, unlike in the callback creations, which pass an empty
  // reference on.
  if (!view) throw std::runtime_error("No club item view at " + address);
  view->ApplyModel(std::move(data));
  co_return view;
}

void ClubhouseFactory::ReturnClubhouseItem(Ref<ClubItemView> view) {
  if (!view) return;
  const Ref<Node> node = &view->GetNode();
  // What the resource manager does not take back is destroyed here, so the node leaves the scene
  // either way.
  if (!ResourceManager->Release(node)) node->Destroy();
}

Task<Ref<SectionRewardComponent>> ClubhouseFactory::CreateSectionRewardComponent(Ref<Node> parent) {
  const Counting counting(_countTasksInProgress);
  co_return co_await InstantiateObject<SectionRewardComponent>("MetaGameUI/WorldUI/RewardItemBubble.prefab",
                                                               std::move(parent));
}

void ClubhouseFactory::ReturnSectionRewardComponent(Ref<SectionRewardComponent> bubble) {
  if (!bubble) return;
  const Ref<Node> node = &bubble->GetNode();
  if (!ResourceManager->Release(node)) node->Destroy();
}

Task<Ref<UtilityItemBubbleView>> ClubhouseFactory::CreateUtilityItemComponent(Ref<Node> parent) {
  const Counting counting(_countTasksInProgress);
  co_return co_await InstantiateObject<UtilityItemBubbleView>("MetaGameUI/WorldUI/UtilityItemBubble.prefab",
                                                              std::move(parent));
}

// Not counted, so an unboxing under way does not show in CreationTasksInProgress.
Task<Ref<UnboxClubItemComponentView>> ClubhouseFactory::CreateUnboxingItem(Ref<Node> parent) {
  co_return co_await InstantiateObject<UnboxClubItemComponentView>("MetaGameUI/Unboxing/UnboxClubItem.prefab",
                                                                   std::move(parent));
}

Task<Ref<ItemSwapMenuItemComponent>> ClubhouseFactory::RequestSwapMenuItem(Ref<Node> parent) {
  co_return co_await InstantiateObject<ItemSwapMenuItemComponent>("MetaGameUI/BuildMode/ItemSwapMenuItem.prefab",
                                                                  std::move(parent));
}

void ClubhouseFactory::CreateSectionUnlockEffect(Ref<Node> parent,
                                                 Callback<void(Ref<SpriteParticleEmitterEffect>)> callback) {
  CreateEffect("MetaGame/Clubhouse/Particles/UnlockSectionPfx.prefab", std::move(parent), std::move(callback));
}

void ClubhouseFactory::CreateItemPlaceEffect(Ref<Node> parent,
                                             Callback<void(Ref<SpriteParticleEmitterEffect>)> callback) {
  CreateEffect("MetaGame/Clubhouse/Particles/PlaceItemPfx.prefab", std::move(parent), std::move(callback));
}

Task<> ClubhouseFactory::CreateEffect(std::string address, Ref<Node> parent,
                                      Callback<void(Ref<SpriteParticleEmitterEffect>)> callback) {
  const Ref<SpriteParticleEmitterEffect> made =
      co_await InstantiateObject<SpriteParticleEmitterEffect>(std::move(address), std::move(parent));
  // The callback may be left out. If nothing could be made it is still called, with an empty
  // reference, so the receiver has to check.
  if (callback) callback(made);
}

void ClubhouseFactory::CreateUnlockDialogPresenter(Ref<Node> parent, WindowCallback callback) {
  CreateWindow("MetaGameUI/SectionUnlockDialog/SectionUnlockDialog.prefab", std::move(parent), std::move(callback),
               false);
}

Task<Ref<SectionUnlockDialogItemView>> ClubhouseFactory::CreateUnlockDialogItem(Ref<Node> parent) {
  co_return co_await InstantiateObject<SectionUnlockDialogItemView>(
      "MetaGameUI/SectionUnlockDialog/SectionUnlockDialogItem.prefab", std::move(parent));
}

void ClubhouseFactory::CreateShopWindow(Ref<Node> parent, WindowCallback callback) {
  CreateWindow("CommonUI/Shop/ShopScreen.prefab", std::move(parent), std::move(callback), false);
}

void ClubhouseFactory::CreateGiftRewardOverview(Ref<Node> parent, WindowCallback callback) {
  CreateWindow("FriendList/FriendListRewardOverlay.prefab", std::move(parent), std::move(callback), false);
}

void ClubhouseFactory::CreateAnimationCharacter(Ref<Node> parent, const CharacterAnimationSpotEntry& entry,
                                                Callback<void(Ref<AnimationCharacterComponent>)> callback) {
  constexpr std::string_view LongPrefix = "Assets/Prefabs/World/MetaGame/CharacterAnimations";
  // Copied and shortened before the coroutine starts, so that nothing refers to the caller's entry
  // after the first suspension.
  std::string address = entry.AnimationPrefab;
  if (const auto at = address.find(LongPrefix); at != std::string::npos) {
    // Entries may hold the long project path:
    // "Assets/Prefabs/World/MetaGame/CharacterAnimations/a.prefab" becomes
    // "MetaGame/CharacterAnimations/a.prefab". An address without that part is used as it is.
    address.replace(at, LongPrefix.size(), "MetaGame/CharacterAnimations");
  }
  CreateCharacter(std::move(address), std::move(parent), std::move(callback));
}

Task<> ClubhouseFactory::CreateCharacter(std::string address, Ref<Node> parent,
                                         Callback<void(Ref<AnimationCharacterComponent>)> callback) {
  const Ref<AnimationCharacterComponent> made =
      co_await InstantiateObject<AnimationCharacterComponent>(std::move(address), std::move(parent));
  if (callback) callback(made);
}

void ClubhouseFactory::CreateRegisterGuestView(Ref<Node> parent, WindowCallback callback) {
  CreateWindow("Login/RegisterGuest.prefab", std::move(parent), std::move(callback), false);
}

void ClubhouseFactory::CreateAccountSettingsView(Ref<Node> parent, WindowCallback callback) {
  CreateWindow("Settings/AccountSettingsPopUp", std::move(parent), std::move(callback), false);
}

void ClubhouseFactory::CreateUpdateEmailPasswordView(Ref<Node> parent, WindowCallback callback) {
  CreateWindow("Settings/UpdateEmailPasswordPopUp", std::move(parent), std::move(callback), false);
}

void ClubhouseFactory::CreateGameAnnouncementView(Ref<Node> parent, WindowCallback callback) {
  CreateWindow("Clubhouse/GameAnnouncement.prefab", std::move(parent), std::move(callback), false);
}

Task<> ClubhouseFactory::CreateWindow(std::string address, Ref<Node> parent, WindowCallback callback, bool counted) {
  // Optional because a Counting adds to the count as soon as it exists. When engaged it lasts
  // until the coroutine ends, so the window still counts while its callback runs.
  std::optional<Counting> counting;
  if (counted) counting.emplace(_countTasksInProgress);
  const Ref<Node> node = co_await InstantiateObject<Node>(std::move(address), std::move(parent));
  // A template that fails to load or has no window view on its node gives an empty reference, and
  // the callback hears of it all the same.
  const Ref<IWindowView> view = node ? ComponentOf<IWindowView>(*node) : Ref<IWindowView>();
  if (callback) callback(view);
}

void ClubhouseFactory::LoadRandomCarSprite(CarDirection direction, Callback<void(Sprite)> callback) {
  const std::string_view word = DirectionWord(direction);
  const std::string_view car = Random::Pick(PossibleCarPaths);
  // For "cartaxi" going down, the key is "cartaxifront" and the file is
  // w_vehicle_cartaxi_front.png. Seven cars in four directions make at most 28 cache entries.
  const std::string key = std::string(car) + std::string(word);
  LoadCarSprite(key, fmt::format("BaseWorldSprites/Vehicles/w_vehicle_{}_{}.png", car, word), std::move(callback));
}

Task<> ClubhouseFactory::LoadCarSprite(std::string key, std::string address, Callback<void(Sprite)> callback) {
  if (const auto cached = _carSpriteCache.find(key); cached == _carSpriteCache.end()) {
    // The empty entry goes in before the wait, so that a second request for this key finds it and
    // does not load the sprite again.
    _carSpriteCache[key] = std::nullopt;
    Sprite sprite = co_await LoadSprite(std::move(address));
    // Looked up by key again after the wait, and this assignment is what lets the waiting requests
    // go on.
    _carSpriteCache[key] = sprite;
  } else {
    // Another request is loading it. A failed load leaves an empty sprite, so that nobody waits for ever.
    while (!_carSpriteCache[key]) co_await NextFrame();
  }
  // Both branches get here with the entry filled, so it can be dereferenced; for a sprite loaded
  // earlier, the loop above ends without waiting a frame.
  if (callback) callback(*_carSpriteCache[key]);
}

}  // namespace Plumtide::Scenes::Clubhouse::Factory
