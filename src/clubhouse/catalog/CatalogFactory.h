#pragma once

#include <map>
#include <string>

#include "clubhouse/catalog/CatalogPages.h"
#include "engine/core/PtdFactory.h"

namespace Plumtide::Scenes::Clubhouse::Factory::Catalog {

/// Makes what the catalog shows of its collections.
class ICatalogFactory {
 public:
  virtual ~ICatalogFactory() = default;

  // TODO(catalog): GetCatalogPopUp and CreateCatalogItem, with the catalog's pop-up and carousel views

  /// The collection's cover, taken in turn from its section's covers; none if it cannot be loaded. Covers that are
  /// asked for at once load once.
  virtual Task<> LoadCoverImage(std::shared_ptr<const Services::Clubhouse::Catalog::CatalogPageCollection> collection,
                                Callback<void(Sprite)> callback) = 0;
};

class CatalogFactory final : public Engine::PtdFactory, public ICatalogFactory {
 public:
  DESCRIBE_BASES(CatalogFactory, ICatalogFactory)

  Task<> LoadCoverImage(std::shared_ptr<const Services::Clubhouse::Catalog::CatalogPageCollection> collection,
                        Callback<void(Sprite)> callback) override;

 private:
  /// By the cover's address. An entry without a sprite is a load under way.
  std::map<std::string, Sprite> _collectionCoverPool;
};

}  // namespace Plumtide::Scenes::Clubhouse::Factory::Catalog
