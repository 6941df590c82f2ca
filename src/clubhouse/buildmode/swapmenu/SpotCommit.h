#pragma once

#include <memory>

#include "clubhouse/buildmode/BuildModeModels.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}

namespace Plumtide::Scenes::Clubhouse {

/// Leaving a spot: the one swap or the one removal that the choice made there calls for, and closing the menu, which
/// leaves its spot. Until then the server hears nothing of the menu.
class SpotCommit final : public Object, public IDisposable {
 public:
  explicit SpotCommit(std::shared_ptr<ItemSwapMenuModel> model) : _model(std::move(model)) {}

  void Dispose() override { EndLifetime(); }

  /// Commits the choice on the selected spot, if any, and leaves build mode. Nothing while the menu is closed.
  Task<> CloseMenu();
  /// Commits the choice on the selected spot: whether the server took it. Succeeds at once without a spot, and when
  /// nothing has changed.
  Task<bool> DeselectCurrentItemSpot();

 private:
  Inject<Services::Clubhouse::IClubHouseService> _clubHouseService;

  std::shared_ptr<ItemSwapMenuModel> _model;
  bool _isDeselecting = false;
};

}  // namespace Plumtide::Scenes::Clubhouse
