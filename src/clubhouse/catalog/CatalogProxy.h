/*
 * Keeps the catalog's books for readers, who can tell from IsInitialized whether they are filled
 * yet, since that is done by a task that waits. Two tasks meet in the members: LoadConfig fills
 * _catalogClientConfig and _locationToConfigMap, and BuildPages reads the config to fill _books.
 */
#pragma once

#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/catalog/ICatalogService.h"
#include "framework/assets/IResourceManager.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::Clubhouse::Catalog::Proxy {
using CV::Framework::Clearable::IClearable;

/// Lays the built catalog out by the client config, which it loads at the start and then binds in its container.
class CatalogProxy final : public Object,
                           public ICatalogProxy,
                           public IClearable,
                           public IInitializable,
                           public IDisposable {
 public:
  DESCRIBE_BASES(CatalogProxy, ICatalogProxy, IClearable)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }
  void Clear() override;

  bool IsInitialized() const override { return _isInitialized; }
  const CatalogBooks& CatalogPageCollections() const override { return _books; }
  std::shared_ptr<const CatalogItemLocationConfig> GetConfigForLocation(int locationId) const override;

 private:
  Task<> LoadConfig();
  Task<> BuildPages();
  // Throws, through LayOutPages, if a section with collections has no page sizes or one that is
  // not positive.
  CatalogCollectionGroup LayOutBook(const std::shared_ptr<CatalogGroup>& group) const;

  Inject<ICatalogServiceModel> _catalogServiceModel;
  Inject<IResourceManager> _resourceManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::SharedModels::Login::ISharedLoginModel> _loginModel;
  Inject<Container> _container;
  Scope _listening{this};
  // Null until LoadConfig has loaded it, which BuildPages waits for.
  std::shared_ptr<CatalogClientConfig> _catalogClientConfig;
  OrderedMap<int, std::shared_ptr<const CatalogItemLocationConfig>> _locationToConfigMap;
  // By the group's id. Groups without collections are not in it.
  CatalogBooks _books;
  bool _isInitialized = false;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog::Proxy
