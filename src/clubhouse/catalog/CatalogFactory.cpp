/*
 * Makes the catalog's pop-up ahead of its first opening, and its carousel entries and cover
 * sprites on request. Initialize starts a background wait that makes the pop-up once the hub
 * shows, while GetCatalogPopUp makes it sooner if asked; both go through _popUp, so that one view
 * is made and shared. Carousel entries are made afresh for each call, while loaded covers stay in
 * a pool keyed by address.
 */
#include "clubhouse/catalog/CatalogFactory.h"

#include "app/states/IAppStateService.h"
#include "clubhouse/catalog/CatalogClientConfig.h"
#include "clubhouse/catalog/ui/CatalogCarouselItem.h"
#include "clubhouse/catalog/ui/CatalogPopUpView.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/Canvas.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;

namespace Plumtide::Scenes::Clubhouse::Factory::Catalog {

using Services::AppStates::Domain::AppState;

void CatalogFactory::Initialize() {
  _signalSubscriber->Subscribe<ClubhouseLoadedSignal>(_loadedSubscription, [this](const auto&) {
    // One signal is enough: the flag stays set, so the subscription can go.
    _hasLoaded = true;
    _loadedSubscription.Renew();
  });
  MakeOnceTheHubShows();
}

Task<> CatalogFactory::MakeOnceTheHubShows() {
  // Its thousands of items would hold up the hub's first frame by a good part of a second, and the loading screen's
  // farewell with it; an opening that comes first makes it at once.
  co_await WaitUntil([this] {
    const AppState state = *_appStates->CurrentState();
    return _popUp || (_hasLoaded && state != AppState::Preloading && state != AppState::Login);
  });
  // GetCatalogPopUp may have started the view during the wait, and a second one must not be made.
  if (!_popUp) _popUp = MakePopUp();
}

Task<Ref<CatalogPopUpView>> CatalogFactory::MakePopUp() {
  const Ref<Canvas> canvas = _windowManagerFactory->GetMainCanvas();
  const Ref<CatalogPopUpView> view =
      co_await InstantiateObject<CatalogPopUpView>(std::string(PopUpAddress), canvas ? &canvas->GetNode() : nullptr);
  // Hidden until a window shows it; its carousel is built meanwhile.
  if (view) view->GetNode().SetAlpha(0);
  _popUpView = view;
  co_return view;
}

Task<Ref<CatalogPopUpView>> CatalogFactory::GetCatalogPopUp(Ref<Node> parent) {
  if (!_popUpView) {
    // _popUp is set once the making has started and _popUpView when it ends, so openings in
    // between wait for the same view.
    if (!_popUp) _popUp = MakePopUp();
    co_await WaitUntil([this] { return _popUpView || !_popUp; });
  }
  if (_popUpView && parent && _popUpView->GetNode().Parent() != parent) _popUpView->GetNode().SetParent(*parent);
  co_return _popUpView;
}

Task<Ref<CatalogCarouselItem>> CatalogFactory::CreateCatalogItem(
    std::shared_ptr<const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection> collection, Ref<Node> parent) {
  const auto& config = collection->CatalogClientSectionConfig;
  if (!config || config->SectionItemPrefab.Address.empty()) {
    CVLog::LogError(PTDLogType::Factory, "The catalog collection {0} has no carousel entry",
                    collection->CollectionIndex);
    co_return nullptr;
  }
  co_return co_await InstantiateObject<CatalogCarouselItem>(config->SectionItemPrefab, std::move(parent));
}

Task<> CatalogFactory::LoadCoverImage(
    std::shared_ptr<const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection> collection,
    Callback<void(Sprite)> callback) {
  const auto& config = collection->CatalogClientSectionConfig;
  if (!config || config->CoverImages.empty()) {
    // Content without covers would otherwise divide by zero.
    CVLog::LogError(PTDLogType::Factory, "The catalog collection {0} has no cover images", collection->CollectionIndex);
    if (callback) callback(Sprite());
    co_return;
  }
  const auto count = static_cast<int>(config->CoverImages.size());
  // The covers repeat: with 3 of them, index 5 takes the one at 2. Adding count keeps a negative
  // index in range too, so -1 also takes 2.
  const auto& cover = config->CoverImages[((collection->CollectionIndex % count) + count) % count];

  const auto pending = [&] {
    const auto found = _collectionCoverPool.find(cover.Address);
    return found != _collectionCoverPool.end() && !found->second;
  };
  while (pending()) co_await NextFrame();

  Sprite result;
  if (const auto found = _collectionCoverPool.find(cover.Address); found != _collectionCoverPool.end()) {
    result = found->second;
  } else {
    // The empty sprite marks the load before it suspends, so that later callers wait in the loop
    // above. Nothing suspends between that loop's end and here, so several waiters do not all
    // start a load.
    _collectionCoverPool[cover.Address] = Sprite();
    try {
      result = co_await LoadSprite(cover);
    } catch (const std::exception& error) {
      CVLog::LogError(PTDLogType::Factory, "Cannot load the catalog cover {0}: {1}", cover.Address, error.what());
    }
    if (result) {
      _collectionCoverPool[cover.Address] = result;
    } else {
      // An empty entry left here would read as a load under way and hold later callers forever.
      // Once it is gone, the next waiter or caller tries again.
      _collectionCoverPool.erase(cover.Address);
    }
  }
  if (callback) callback(result);
}

}  // namespace Plumtide::Scenes::Clubhouse::Factory::Catalog
