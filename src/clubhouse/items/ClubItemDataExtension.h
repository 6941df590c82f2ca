#pragma once

#include <string>

#include "ui/bag/ClubItemData.h"
#include "ui/bag/InventoryDtos.h"

namespace Plumtide::Scenes::Clubhouse::Extensions::ClubItemDataExtension {

using Services::Clubhouse::Catalog::Domain::ClubItemData;

/// Copies what the server says of the item.
void Fill(ClubItemData& item, const CV::Framework::Customization::InventoryPart::DataPart::GameItemDto& gameItem);

// The addresses of its assets.
std::string GetPrefabId(const ClubItemData& item);
std::string GetSprite(const ClubItemData& item);
std::string GetThumbnail(const ClubItemData& item);

bool ShouldExcludeItemFromCatalog(const ClubItemData& item);

}  // namespace Plumtide::Scenes::Clubhouse::Extensions::ClubItemDataExtension
