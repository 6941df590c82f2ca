#pragma once

// How the catalog is laid out, and how each location of the clubhouse is named and coloured. It is content, not the
// server's, and is all in one config asset.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "platform/crypto/Crypto.h"
#include "ui/bag/CatalogItemLocationConfig.h"

namespace Plumtide::Services::Clubhouse::Catalog {

struct CatalogClientSectionConfig {
  DESCRIBE(CatalogClientSectionConfig, (), (CatalogType, EligiblePageItemAmounts, SectionItemPrefab, CoverImages))

  /// One of PTDCategoryType.
  int CatalogType = 0;
  /// The numbers of items that a page may hold.
  std::vector<int> EligiblePageItemAmounts;
  /// The carousel's entry for each collection.
  Engine::AssetReference SectionItemPrefab;
  /// The collections take them in turn.
  std::vector<Engine::AssetReferenceSprite> CoverImages;
};

/// One book of the carousel.
struct CatalogGroup {
  DESCRIBE(CatalogGroup, (), (CatalogConfigs))

  std::vector<std::shared_ptr<CatalogClientSectionConfig>> CatalogConfigs;
  /// Differs from run to run, and is never stored.
  std::string Id = Crypto::NewGuid();
};

struct CatalogLocationGroup {
  DESCRIBE(CatalogLocationGroup, (), (LocationPrefabPath, NameLocaKey, LocationConfigs))

  /// The suffix of the templates, such as those of the progress toasts, that have a variant for these locations.
  std::string LocationPrefabPath;
  std::string NameLocaKey;
  std::vector<std::shared_ptr<CatalogItemLocationConfig>> LocationConfigs;
};

struct CatalogClientConfig {
  DESCRIBE(CatalogClientConfig, (), (CatalogGroups, LocationConfigs))
  static constexpr std::string_view Address = "Configs/Catalog/CatalogClientConfig.asset";

  std::vector<std::shared_ptr<CatalogGroup>> CatalogGroups;
  std::vector<CatalogLocationGroup> LocationConfigs;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog
