/*
 * Turns the built catalog and the client config into books of laid-out collections. The config
 * loads once from Initialize, while each CatalogEntitiesLoaded signal runs BuildPages, which waits
 * for the config, a signed-in idle session and the catalog, in whatever order they come. Clear
 * drops the books but keeps the config and the location map, so the next signal can lay out again.
 */
#include "clubhouse/catalog/CatalogProxy.h"

#include <algorithm>

#include "framework/core/logging/PTDLogType.h"
#include "platform/container/Container.h"
#include "platform/tasks/Waits.h"

using CV::Framework::SharedModels::Login::LoginState;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionPtr;
using Plumtide::Services::Clubhouse::Catalog::Signals::CatalogEntitiesLoaded;

namespace Plumtide::Services::Clubhouse::Catalog::Proxy {

void CatalogProxy::Initialize() {
  _signalSubscriber->Subscribe<CatalogEntitiesLoaded>(_listening, this, &CatalogProxy::BuildPages);
  LoadConfig();
}

void CatalogProxy::Clear() {
  _books.clear();
  _isInitialized = false;
}

// Null for an unknown location, and for every location until the config has loaded.
std::shared_ptr<const CatalogItemLocationConfig> CatalogProxy::GetConfigForLocation(int locationId) const {
  const auto* config = Find(_locationToConfigMap, locationId);
  return config != nullptr ? *config : nullptr;
}

Task<> CatalogProxy::LoadConfig() {
  _catalogClientConfig =
      co_await _resourceManager->LoadAssetAsync<CatalogClientConfig>(std::string(CatalogClientConfig::Address));
  if (!_catalogClientConfig) co_return;
  _container->BindInstance(_catalogClientConfig);
  for (const CatalogLocationGroup& group : _catalogClientConfig->LocationConfigs) {
    for (const auto& location : group.LocationConfigs) _locationToConfigMap.emplace(location->LocationId, location);
  }
}

Task<> CatalogProxy::BuildPages() {
  // The session can end during the wait, and then the next one's catalog is waited for.
  const auto isReady = [this] {
    return _catalogClientConfig && *_loginModel->State() == LoginState::SignedInGameServerIdle &&
           _catalogServiceModel->IsInitialized();
  };
  if (!isReady()) co_await WaitUntil(isReady);

  for (const auto& group : _catalogClientConfig->CatalogGroups) {
    // The signal can come again while the books stand; those already laid out keep their pages. A
    // group's id holds as long as the loaded config, so it can serve as the key.
    if (_books.contains(group->Id)) continue;
    CatalogCollectionGroup book = LayOutBook(group);
    if (!book.Collections.empty()) _books[group->Id] = std::make_shared<CatalogCollectionGroup>(std::move(book));
  }
  _isInitialized = true;
}

CatalogCollectionGroup CatalogProxy::LayOutBook(const std::shared_ptr<CatalogGroup>& group) const {
  CatalogCollectionGroup book{.CatalogGroup = group};
  for (const auto& config : group->CatalogConfigs) {
    const auto* section = Find(*_catalogServiceModel->CatalogSections(), config->CatalogType);
    if (section == nullptr) {
      CVLog::LogError(PTDLogType::Catalog, "Configured catalog category not found: {0}", config->CatalogType);
      continue;
    }
    for (const CatalogCollectionPtr& collection : (*section)->CollectionEntities) {
      // The index is the count so far, so it runs on across the book's sections: after a section
      // of 3 collections, the next one starts at 3. CatalogFactory picks the cover by it.
      book.Collections.push_back(std::make_shared<CatalogPageCollection>(
          static_cast<int>(book.Collections.size()), LayOutPages(collection, config->EligiblePageItemAmounts),
          collection, config));
    }
  }
  // Stable, so collections of the same level keep the config's order: levels 5, 1, 5 end with
  // indexes 1, 0, 2.
  std::ranges::stable_sort(book.Collections, {}, [](const auto& laidOut) {
    return laidOut->CatalogCollectionEntity->CollectionCollectionData.UnlockLevel;
  });
  return book;
}

}  // namespace Plumtide::Services::Clubhouse::Catalog::Proxy
