#pragma once

#include <map>
#include <optional>
#include <string>

#include "clubhouse/catalog/CatalogPages.h"
#include "engine/core/PtdFactory.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/container/Lifecycle.h"

namespace Plumtide::Scenes::Clubhouse {
class CatalogPopUpView;
class CatalogCarouselItem;
}  // namespace Plumtide::Scenes::Clubhouse

namespace Plumtide::Services::AppStates {
class IAppStateService;
}

namespace Plumtide::Scenes::Clubhouse::Factory::Catalog {

/// Makes what the catalog shows of its collections.
class ICatalogFactory {
 public:
  virtual ~ICatalogFactory() = default;

  /// The scene's one catalog view, made hidden under the main canvas unless a parent is given, at once if it is not
  /// made yet; every opening is given it again.
  virtual Task<Ref<CatalogPopUpView>> GetCatalogPopUp(Ref<Node> parent) = 0;
  /// None until it has been made.
  virtual Ref<CatalogPopUpView> PopUpView() const = 0;
  /// The carousel's entry of the collection, from its section's template.
  virtual Task<Ref<CatalogCarouselItem>> CreateCatalogItem(
      std::shared_ptr<const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection> collection,
      Ref<Node> parent) = 0;

  /// The collection's cover, taken in turn from its section's covers; none if it cannot be loaded. Covers that are
  /// asked for at once load once.
  virtual Task<> LoadCoverImage(
      std::shared_ptr<const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection> collection,
      Callback<void(Sprite)> callback) = 0;
};

class CatalogFactory final : public Engine::Core::PtdFactory, public ICatalogFactory, public IInitializable {
 public:
  DESCRIBE_BASES(CatalogFactory, ICatalogFactory, IInitializable)
  static constexpr std::string_view PopUpAddress = "MetaGameUI/Catalog/CatalogPopup.prefab";

  /// Starts making the catalog view, so that its carousel is built before the first opening.
  void Initialize() override;
  Ref<CatalogPopUpView> PopUpView() const override { return _popUpView; }
  Task<Ref<CatalogPopUpView>> GetCatalogPopUp(Ref<Node> parent) override;
  Task<Ref<CatalogCarouselItem>> CreateCatalogItem(
      std::shared_ptr<const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection> collection,
      Ref<Node> parent) override;

  Task<> LoadCoverImage(std::shared_ptr<const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection> collection,
                        Callback<void(Sprite)> callback) override;

 private:
  /// By the cover's address. An entry without a sprite is a load under way.
  std::map<std::string, Sprite> _collectionCoverPool;
  Task<Ref<CatalogPopUpView>> MakePopUp();
  /// Makes the view once the hub has taken over from the loading screen.
  Task<> MakeOnceTheHubShows();

  Inject<CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Services::AppStates::IAppStateService> _appStates;
  Scope _loadedSubscription;
  bool _hasLoaded = false;
  std::optional<Task<Ref<CatalogPopUpView>>> _popUp;
  Ref<CatalogPopUpView> _popUpView;
};

}  // namespace Plumtide::Scenes::Clubhouse::Factory::Catalog
