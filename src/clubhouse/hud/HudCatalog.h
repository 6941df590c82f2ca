#pragma once

#include <memory>

#include "clubhouse/hud/ClubhouseHudModel.h"
#include "clubhouse/hud/ClubhouseHudView.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "game/round/domain/GamesPlayedData.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "ui/highlight/HighlightGlowComponent.h"

namespace Plumtide::Services::Clubhouse::Catalog {
struct OpenCatalogSignal;
}
namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories

namespace Plumtide::Scenes::Clubhouse {

class CatalogPopUpPresenter;

/// The HUD's way into the catalog: its button, the glow that points to it after the first round, and the requests of
/// other screens to open it at an item. While the catalog is open the world takes no taps.
class HudCatalog final : public Object, public IDisposable {
 public:
  explicit HudCatalog(std::shared_ptr<ClubhouseHudModel> model) : _model(std::move(model)) {}

  void FollowView(ClubhouseHudView& view);
  void EndView() { _viewSubscriptions.Renew(); }
  void Dispose() override;

  void Open();
  /// None while the catalog is closed.
  Ref<CatalogPopUpPresenter> Current() const { return _catalog; }

 private:
  Task<> ShowHint();
  void OnCatalogButtonClicked();
  void OnOpenCatalogSignal(const Services::Clubhouse::Catalog::OpenCatalogSignal& signal);
  void OnClosed(bool hasBought);

  InjectOptional<WindowSystem::IWindowManager> _windowManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<Services::Game::Domain::GamesPlayedData>>
      _gamesPlayed;

  std::shared_ptr<ClubhouseHudModel> _model;
  Ref<ClubhouseHudView> _view;
  Ref<CatalogPopUpPresenter> _catalog;
  Ref<FTUE::Components::HighlightGlowComponent> _hint;
  Scope _hintTap{this};
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
