#pragma once

#include <memory>

#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter {
class TargetedParticleEmitter;
}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories

namespace Plumtide::Scenes::Clubhouse {

class IItemSwapMenuManager;
class IWorldMapPresenter;
class SwapMenuChoice;

/// A delivered item that stands on no spot: the camera goes to its section's box, and the item flies from the menu
/// into it. However that ends, the box counts the item exactly once.
class SectionFlyIn final : public Object, public IDisposable {
 public:
  SectionFlyIn(std::shared_ptr<ItemSwapMenuModel> model, Ref<ItemSwapMenuView> view, SwapMenuChoice& choice)
      : _model(std::move(model)), _view(std::move(view)), _choice(&choice) {}

  /// Drops a flight under way without counting it.
  void Dispose() override;

  void ShowInSection(const ClubItemShowData& showData);
  /// Lands the flight under way at once, which counts the item into its box.
  void LandRunningFlight();

 private:
  Task<> FlyIntoBox(std::shared_ptr<SwapMenuData> menu, Ref<CustomizableSectionView> sectionView);

  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<IItemSwapMenuManager> _itemSwapMenuManager;
  Inject<IWorldMapPresenter> _worldMapPresenter;

  std::shared_ptr<ItemSwapMenuModel> _model;
  Ref<ItemSwapMenuView> _view;
  SwapMenuChoice* _choice;
  Ref<Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter> _runningEmitter;
};

}  // namespace Plumtide::Scenes::Clubhouse
