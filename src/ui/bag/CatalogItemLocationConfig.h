#pragma once

#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/assets/ConfigColor.h"

namespace Plumtide::Services::Clubhouse::Catalog {

/// How a room or a district is named, coloured and pictured wherever its items are shown.
struct CatalogItemLocationConfig {
  DESCRIBE(CatalogItemLocationConfig, (),
           (LocationId, LocationNameKey, LinkedColor, LinkedBuildModeColor, LocationIndicatorSprite,
            LocationPreviewSprite))

  /// One of SectionTypes.
  int LocationId = 0;
  std::string LocationNameKey;
  Engine::ConfigColor LinkedColor;
  Engine::ConfigColor LinkedBuildModeColor;
  Engine::AssetReferenceSprite LocationIndicatorSprite;
  Engine::AssetReferenceSprite LocationPreviewSprite;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog
