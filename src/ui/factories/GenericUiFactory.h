/*
 * Holds the state behind the shared UI factory, which fills as it is used: a pool at the first
 * request for its particle type, and the sprites together at the first request for a currency.
 * PoolOf and LoadCurrencySprites are the private steps that fill it.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/core/PtdFactory.h"
#include "ui/factories/IGenericUiFactory.h"

namespace Plumtide::Scenes::Generic::Factories::ObjectPools {
// A declaration is enough here, because std::shared_ptr can hold an incomplete type. The
// definition can so stay in the source file.
class ParticleEmitterPool;
}

namespace Plumtide::Scenes::Generic {

using Factories::ObjectPools::ParticleEmitterPool;
using Services::Clubhouse::Catalog::Domain::CurrencyType;
using UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::RewardParticleType;

namespace Factories {

using UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;

/// Lasts as long as the process, and so do its idle emitters and its sprites.
class GenericUiFactory : public Engine::Core::PtdFactory, public IGenericUiFactory {
 public:
  DESCRIBE_BASES(GenericUiFactory, PtdFactory, IGenericUiFactory)

  Task<Sprite> GetCurrencySprite(CurrencyType currencyType) override;
  Task<Ref<TargetedParticleEmitter>> RequestTargetedParticleEmitter(RewardParticleType particleType,
                                                                    Ref<Node> parent) override;
  // The emitter's ParticleType must still be the one it was created with, as it selects the pool.
  void ReturnTargetedParticleEmitter(TargetedParticleEmitter& emitter) override;
  Task<Ref<UI::Inventory::InventoryPopUpView>> CreateInventoryPopUp(Ref<Node> parent) override;
  Task<Ref<UI::Inventory::Components::InventoryItemComponentView>> CreateInventoryPopUpItem(Ref<Node> parent) override;
  Task<Ref<UI::Tooltip::TextTooltipView>> CreateTextTooltip(
      Ref<Node> parent, UI::Tooltip::Domain::TextTooltipOriginDirection direction) override;
  Task<Ref<Engine::Core::Loader>> CreateLoader(Ref<Node> parent) override;
  Task<Ref<FTUE::Components::HighlightGlowComponent>> CreateRectOutlineGlowObject(Ref<Node> parent) override;

 private:
  ParticleEmitterPool& PoolOf(RewardParticleType particleType);
  Task<> LoadCurrencySprites();

  // Entries are never removed, so a reference from PoolOf stays good as long as the factory.
  std::map<RewardParticleType, std::shared_ptr<ParticleEmitterPool>> _particleObjectPoolMap;
  Ref<Node> _particlePoolHolder;
  std::map<CurrencyType, Sprite> _currencySprites;
  // Empty until the first request. _currencySprites is read only after this task has been awaited.
  std::optional<Task<>> _currencySpritesLoad;
};

}  // namespace Factories

}  // namespace Plumtide::Scenes::Generic
