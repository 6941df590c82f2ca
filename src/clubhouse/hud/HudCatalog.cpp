/*
 * Opens the catalog from its button or from a signal and keeps the world map's events off while it
 * is open. Both routes meet in Open, which refuses a second catalog, and OnClosed undoes what Open
 * set up. A separate path shows the one-time glow on the button and records the tap that ends it.
 */
#include "clubhouse/hud/HudCatalog.h"

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/catalog/ui/CatalogPopUp.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "engine/core/DynamicInjection.h"
#include "ui/factories/IGenericUiFactory.h"

namespace Plumtide::Scenes::Clubhouse {
namespace {

// Looked up at each use and null when no map is registered, so callers have to check it.
std::shared_ptr<IWorldMapPresenter> WorldMap() {
  return Engine::Core::DynamicInjection::TryResolve<IWorldMapPresenter>();
}

}  // namespace

void HudCatalog::FollowView(ClubhouseHudView& view) {
  _view = &view;
  view.CatalogButtonClicked.Subscribe(_viewSubscriptions, [this] { OnCatalogButtonClicked(); });
  // Not awaited: it runs up to its first wait and finishes later, while the rest of this method
  // goes on.
  ShowHint();
  _signalSubscriber->Subscribe(_viewSubscriptions, this, &HudCatalog::OnOpenCatalogSignal);
}

void HudCatalog::Dispose() {
  _viewSubscriptions.Renew();
  _hintTap.Renew();
}

// After the first round, the catalog's button glows until it is tapped.
Task<> HudCatalog::ShowHint() {
  const auto& played = _gamesPlayed->Data();
  // Exactly one game played brings the hint: 0 is too early, and 2 is too late even if the button
  // was never tapped.
  if (played.AmountOfGamesPlayed != 1 || played.HasDoneCatalogOnBoarding || !_view) co_return;
  const Ref<Node> button = &_view->CatalogButton()->GetNode();
  const Ref<FTUE::Components::HighlightGlowComponent> glow =
      co_await _genericUiFactory->CreateRectOutlineGlowObject(button);
  // Creating the glow takes time, so the view is checked again in case it has gone meanwhile.
  if (!glow || !_view) co_return;
  _hint = glow;
  _view->CatalogButtonClicked.Subscribe(_hintTap, [this] {
    _hintTap.End();
    if (_hint) _hint->GetNode().Destroy();
    // Saved on the tap and not on display, so a glow that was shown but not tapped does not count
    // as done. The tap counts even if the catalog then does not open.
    _gamesPlayed->Data().HasDoneCatalogOnBoarding = true;
    _gamesPlayed->Save();
  });
}

// The button opens the catalog only while the bottom bar shows: while it slides away for a delivery, an unboxing or a
// window in front, a tap that still reaches it does nothing.
void HudCatalog::OnCatalogButtonClicked() {
  if (*_model->IsBottomBarVisible) Open();
}

void HudCatalog::Open() {
  // A set `_catalog` doubles as the mark of an open catalog; OnClosed clears it so that the next
  // call can open one.
  if (_catalog || !*_connectionMonitor->IsConnectedAndLoggedIn()) return;
  const auto catalog = _windowManager->Open<CatalogPopUpPresenter>(nullptr, false);
  _catalog = catalog.get();
  // This also makes OnOpenCatalogSignal turn away further requests while the catalog is open.
  if (const auto world = WorldMap()) world->SetEventAvailable(false);
  catalog->OnClosed.Subscribe(_viewSubscriptions, [this](bool hasBought) { OnClosed(hasBought); });
}

void HudCatalog::OnOpenCatalogSignal(const Services::Clubhouse::Catalog::OpenCatalogSignal& signal) {
  const std::shared_ptr<IWorldMapPresenter> world = WorldMap();
  if (!world || !world->IsEventAvailable()) return;
  // Any waiting regular item, or a single one in the vault, is enough to refuse the request.
  if (!_deliveryItemsService->GetRegularItems().empty() || _deliveryItemsService->GetCurrentVaultCount() >= 1) return;
  const auto item = signal.ItemEntityToOpenTo;
  const auto clubItemId = signal.ClubItemIdToOpenTo;
  Open();
  // Open may have refused for want of a login, and then there is nothing to select in.
  if (!_catalog) return;
  // The entity takes precedence over the id. With no entity, an id of 7 selects item 7, while 0 or
  // less leaves the catalog without a selection.
  if (item) {
    _catalog->SelectSpecificItem(item);
  } else if (clubItemId > 0) {
    _catalog->SelectSpecificItem(clubItemId);
  }
}

void HudCatalog::OnClosed(bool hasBought) {
  const std::shared_ptr<IWorldMapPresenter> world = WorldMap();
  // Events are available again before the map hears of the closing, so its reaction already finds
  // them on.
  if (world) world->SetEventAvailable(true);
  if (world) world->OnCatalogClosed(hasBought);
  _catalog = nullptr;
  // After a purchase the other pop-ups go too; without one they stay open.
  if (hasBought) _windowManager->CloseWindows(WindowLayer::PopUp);
}

}  // namespace Plumtide::Scenes::Clubhouse
