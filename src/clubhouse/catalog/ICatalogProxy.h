#pragma once

#include "clubhouse/catalog/CatalogPages.h"

namespace Plumtide::Services::Clubhouse::Catalog::Proxy {

/// By the id of the config's group.
using CatalogBooks = OrderedMap<std::string, std::shared_ptr<const CatalogCollectionGroup>>;

/// The catalog as its screens show it.
class ICatalogProxy {
 public:
  virtual ~ICatalogProxy() = default;

  /// Whether this session's pages are laid out.
  virtual bool IsInitialized() const = 0;
  /// A book without collections is not among them.
  virtual const CatalogBooks& CatalogPageCollections() const = 0;
  /// By section type. Null for an unknown one, and in the first frames, until the config has loaded.
  virtual std::shared_ptr<const CatalogItemLocationConfig> GetConfigForLocation(int locationId) const = 0;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog::Proxy
