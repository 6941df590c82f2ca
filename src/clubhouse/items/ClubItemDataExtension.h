#pragma once

#include <string>

#include "clubhouse/items/ClubItemData.h"

/// The addresses of a club item's assets.
namespace Plumtide::Services::Clubhouse::ClubItemDataExtension {

std::string GetPrefabId(const ClubItemData& item);
std::string GetSprite(const ClubItemData& item);
std::string GetThumbnail(const ClubItemData& item);

bool ShouldExcludeItemFromCatalog(const ClubItemData& item);

}  // namespace Plumtide::Services::Clubhouse::ClubItemDataExtension
