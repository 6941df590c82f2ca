/*
 * Builds shared pieces of UI from asset paths and keeps two caches: a pool of emitters per
 * particle type and one set of currency sprites. A request for an emitter goes through PoolOf to
 * the type's pool, and the emitter then moves under the caller's parent. The type stamped on it at
 * creation leads it back to the same pool. The remaining Create methods go to the asset on each
 * call, and the factory keeps none of their results.
 */
#include "ui/factories/GenericUiFactory.h"

#include "engine/core/Loader.h"
#include "engine/core/Pools.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Scene.h"
#include "ui/bag/InventoryPopUpView.h"
#include "ui/highlight/HighlightGlowComponent.h"
#include "ui/particles/TargetedParticleEmitter.h"
#include "ui/tooltip/TextTooltipView.h"

using Plumtide::Scenes::Generic::UI::Inventory::InventoryPopUpView;
using Plumtide::Scenes::Generic::UI::Inventory::Components::InventoryItemComponentView;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::Tooltip::TextTooltipView;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipOriginDirection;

using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Generic {
namespace {

// PoolOf's create callback reads this with at(), so a type without an entry throws
// std::out_of_range when its pool creates an emitter, not when the pool is made. A new particle
// type needs a line here.
const std::map<RewardParticleType, std::string> RewardParticleMap{
    {RewardParticleType::CardStream, "CommonUI/Generic/RewardParticles/CardsPfx"},
    {RewardParticleType::CardExplosion, "CoreGameUI/GameField/Effects/GameCardPowerupEnergyPfx"},
    {RewardParticleType::CoinStream, "CommonUI/Generic/RewardParticles/CoinsPfx"},
    {RewardParticleType::CoinExplosion, "CoreGameUI/GameField/Effects/GameCardPowerupCoinBoosterPfx"},
    {RewardParticleType::Collectibles, "CommonUI/Generic/RewardParticles/CollectiblesPfx"},
    {RewardParticleType::CollectiblesExplosion, "CommonUI/Generic/RewardParticles/CollectiblesExplosionPfx"},
    {RewardParticleType::Consumables, "CommonUI/Generic/RewardParticles/ConsumablesPfx"},
    {RewardParticleType::Diamonds, "CommonUI/Generic/RewardParticles/DiamondsPfx"},
    {RewardParticleType::DiamondsExplosion, "CommonUI/Generic/RewardParticles/DiamondsExplosionPfx"},
    {RewardParticleType::Energy, "CommonUI/Generic/RewardParticles/EnergyPfx"},
    {RewardParticleType::Hearts, "CommonUI/Generic/RewardParticles/HeartsPfx"},
    {RewardParticleType::Stars, "CommonUI/Generic/RewardParticles/StarsPfx"},
    {RewardParticleType::Supplies, "CommonUI/Generic/RewardParticles/SuppliesPfx"},
    {RewardParticleType::SuppliesExplosion, "CommonUI/Generic/RewardParticles/SuppliesExplosionPfx"},
    {RewardParticleType::ClubItems, "CommonUI/Generic/RewardParticles/ClubItemsPfx"},
};

}  // namespace

namespace Factories {
namespace ObjectPools {

// Serves a single particle type and stamps it on what it creates, because
// ReturnTargetedParticleEmitter has nothing but the emitter to find the pool by.
class ParticleEmitterPool final : public Engine::Core::Pooling::AsyncComponentPool<TargetedParticleEmitter> {
 public:
  ParticleEmitterPool(RewardParticleType particleType, Callback<Task<Ref<TargetedParticleEmitter>>()> createDelegate,
                      Callback<void(TargetedParticleEmitter&)> releaseDelegate, Ref<Node> inActiveParent)
      : AsyncComponentPool(std::move(createDelegate), std::move(releaseDelegate), std::move(inActiveParent)),
        _particleType(particleType) {}

 private:
  void OnCreated(TargetedParticleEmitter& item) override {
    item.SetPooled();
    item.ParticleType = _particleType;
  }

  RewardParticleType _particleType;
};

}  // namespace ObjectPools

ParticleEmitterPool& GenericUiFactory::PoolOf(RewardParticleType particleType) {
  // Adds a null entry for a new type. References into a std::map survive later insertions, so the
  // assignment at the end fills this same entry.
  auto& pool = _particleObjectPoolMap[particleType];
  if (pool) return *pool;

  // One node under the project scene's root gathers the holders of all types. Each type's own
  // holder is both where its emitters are created and the inactive parent that its pool is given.
  if (!_particlePoolHolder) _particlePoolHolder = Node::Create("ParticlePools", Scene::Project()->Root());
  const Ref<Node> holder = Node::Create(fmt::format("{0}Holder", particleType), _particlePoolHolder);
  const Callback<Task<Ref<TargetedParticleEmitter>>()> create(this, [this, particleType, holder] {
    return InstantiateObject<TargetedParticleEmitter>(RewardParticleMap.at(particleType), holder);
  });
  const Callback<void(TargetedParticleEmitter&)> release(
      this, [this](TargetedParticleEmitter& emitter) { ResourceManager->Release(&emitter.GetNode()); });
  pool = Make<ParticleEmitterPool>(particleType, create, release, holder);
  return *pool;
}

Task<Ref<TargetedParticleEmitter>> GenericUiFactory::RequestTargetedParticleEmitter(RewardParticleType particleType,
                                                                                    Ref<Node> parent) {
  const Ref<TargetedParticleEmitter> emitter = co_await PoolOf(particleType).Get();
  if (!emitter) co_return nullptr;
  // Tested after the await, since the parent may have gone while the emitter was loading. The
  // emitter goes back before the throw, or no later request could get it again. A parent that was
  // null from the start ends the same way.
  if (!parent) {
    ReturnTargetedParticleEmitter(*emitter);
    throw OperationCanceledException();
  }
  emitter->GetNode().SetParent(*parent);
  // A reused emitter may still carry the scale of its last use.
  emitter->GetNode().SetScale({1, 1});
  co_return emitter;
}

void GenericUiFactory::ReturnTargetedParticleEmitter(TargetedParticleEmitter& emitter) {
  // The emitter's own type picks the pool. If no pool was ever made for that type, the call does
  // nothing.
  if (const auto* pool = Find(_particleObjectPoolMap, emitter.ParticleType)) (*pool)->Put(&emitter);
}

Task<Ref<InventoryPopUpView>> GenericUiFactory::CreateInventoryPopUp(Ref<Node> parent) {
  return InstantiateObject<InventoryPopUpView>("CommonUI/Inventory/InventoryPopUp", parent);
}

Task<Ref<InventoryItemComponentView>> GenericUiFactory::CreateInventoryPopUpItem(Ref<Node> parent) {
  return InstantiateObject<InventoryItemComponentView>("CommonUI/Inventory/InventoryPopUpItem", parent);
}

Task<Ref<TextTooltipView>> GenericUiFactory::CreateTextTooltip(Ref<Node> parent, TextTooltipOriginDirection direction) {
  // The formatted direction ends the path, so each direction in use needs an asset of its own.
  return InstantiateObject<TextTooltipView>(fmt::format("CommonUI/Generic/Tooltips/TextTooltip{0}", direction), parent);
}

Task<Ref<Engine::Core::Loader>> GenericUiFactory::CreateLoader(Ref<Node> parent) {
  return InstantiateObject<Engine::Core::Loader>("CommonUI/Generic/Loader", parent);
}

Task<Ref<FTUE::Components::HighlightGlowComponent>> GenericUiFactory::CreateRectOutlineGlowObject(Ref<Node> parent) {
  return LoadAndInstantiateObject<FTUE::Components::HighlightGlowComponent>("CommonUI/FTUE/GlowOutlineRect", parent);
}

Task<Sprite> GenericUiFactory::GetCurrencySprite(CurrencyType currencyType) {
  // The first caller starts the load for all currencies, and the task is kept. Callers that come
  // during the load wait for the same task instead of starting another.
  if (!_currencySpritesLoad) _currencySpritesLoad = LoadCurrencySprites();
  co_await *_currencySpritesLoad;
  // The loader skips None, so asking for it adds and gives an empty sprite.
  co_return _currencySprites[currencyType];
}

Task<> GenericUiFactory::LoadCurrencySprites() {
  std::map<CurrencyType, Task<Sprite>> loads;
  for (const auto& [currency, name] : Enumerators<CurrencyType>) {
    if (currency == CurrencyType::None) continue;
    // The enumerator's name is also the file's name: one called Coins would load
    // Currencies/Coins.png, so renaming an enumerator means renaming its picture.
    loads[currency] = ResourceManager->LoadAssetAsync<Sprite>(fmt::format("Currencies/{0}.png", name));
  }
  // Awaits only after every load has been started, so that they overlap. An await in the loop
  // above would fetch the sprites one after another.
  for (const auto& [currency, load] : loads) _currencySprites[currency] = co_await load;
}

}  // namespace Factories
}  // namespace Plumtide::Scenes::Generic
