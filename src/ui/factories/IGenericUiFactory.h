#pragma once

#include "platform/assets/Sprite.h"
#include "platform/tasks/Task.h"
#include "ui/currency/CurrencyType.h"

namespace Platform {
class Node;
}
namespace Plumtide::Engine::Core {
class Loader;
}
namespace Plumtide::Scenes::FTUE::Components {
class HighlightGlowComponent;
}

namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter {
class TargetedParticleEmitter;
}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter
namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain {
enum class RewardParticleType;
}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain

namespace Plumtide::Scenes::Generic::UI::Inventory {
class InventoryPopUpView;
}  // namespace Plumtide::Scenes::Generic::UI::Inventory
namespace Plumtide::Scenes::Generic::UI::Inventory::Components {
class InventoryItemComponentView;
}  // namespace Plumtide::Scenes::Generic::UI::Inventory::Components
namespace Plumtide::Scenes::Generic::UI::Tooltip {
class TextTooltipView;
}  // namespace Plumtide::Scenes::Generic::UI::Tooltip
namespace Plumtide::Scenes::Generic::UI::Tooltip::Domain {
enum class TextTooltipOriginDirection;
}  // namespace Plumtide::Scenes::Generic::UI::Tooltip::Domain

namespace Plumtide::Scenes::Generic {

using UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::RewardParticleType;

}  // namespace Plumtide::Scenes::Generic

namespace Plumtide::Scenes::Generic::Factories {

using UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;

/// Makes the pieces of UI that many screens share. What cannot be made is none, after an error line.
class IGenericUiFactory {
 public:
  virtual ~IGenericUiFactory() = default;

  /// None for a currency that has no sprite.
  virtual Task<Sprite> GetCurrencySprite(Services::Clubhouse::Catalog::Domain::CurrencyType currencyType) = 0;

  /// An idle emitter from the type's pool, to which it returns by itself at the end of its run.
  virtual Task<Ref<TargetedParticleEmitter>> RequestTargetedParticleEmitter(RewardParticleType particleType,
                                                                            Ref<Node> parent) = 0;
  virtual void ReturnTargetedParticleEmitter(TargetedParticleEmitter& emitter) = 0;

  virtual Task<Ref<UI::Inventory::InventoryPopUpView>> CreateInventoryPopUp(Ref<Node> parent) = 0;
  virtual Task<Ref<UI::Inventory::Components::InventoryItemComponentView>> CreateInventoryPopUpItem(
      Ref<Node> parent) = 0;
  virtual Task<Ref<UI::Tooltip::TextTooltipView>> CreateTextTooltip(
      Ref<Node> parent, UI::Tooltip::Domain::TextTooltipOriginDirection direction) = 0;
  virtual Task<Ref<Engine::Core::Loader>> CreateLoader(Ref<Node> parent) = 0;
  /// Fails if it cannot be made.
  virtual Task<Ref<FTUE::Components::HighlightGlowComponent>> CreateRectOutlineGlowObject(Ref<Node> parent) = 0;
};

}  // namespace Plumtide::Scenes::Generic::Factories
