/*
 * Fetches sprites for club items and map locations and hands them to callbacks. Item sprites are
 * cached by asset name, so a repeated request is answered from the map, while a first one goes
 * through LoadItemSprite. Location sprites come from asset references and pass through Deliver,
 * without that cache.
 */
#include "clubhouse/items/ClubItemFactory.h"

#include "clubhouse/catalog/CatalogClientConfig.h"
#include "clubhouse/items/ClubItemDataExtension.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/core/OrderedMap.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;

namespace ClubItemDataExtension = Plumtide::Scenes::Clubhouse::Extensions::ClubItemDataExtension;

namespace Plumtide::Scenes::Generic::Factories {

using namespace Services::Clubhouse;

void ClubItemFactory::GetSprite(std::shared_ptr<ClubItemData> itemData, Callback<void(Sprite)> callback) {
  if (!itemData) return callback({});
  if (itemData->AssetName.empty()) {
    CVLog::LogError(PTDLogType::Factory, "Asset name is null id: {0}, section type: {1}", itemData->Id,
                    itemData->SectionType);
    return callback({});
  }
  // A cached sprite reaches the callback before this method returns; a loaded one may come later,
  // so callers must cope with both.
  if (const Sprite* known = Find(_spritesMap, itemData->AssetName)) return callback(*known);
  LoadItemSprite(std::move(itemData), std::move(callback));
}

Task<> ClubItemFactory::LoadItemSprite(std::shared_ptr<ClubItemData> itemData, Callback<void(Sprite)> callback) {
  const std::string thumbnail = ClubItemDataExtension::GetThumbnail(*itemData);
  const std::string fullSize = ClubItemDataExtension::GetSprite(*itemData);
  const bool hasThumbnail = co_await ResourceManager->AssetExists(thumbnail);
  // Prefers the thumbnail and falls back to the full-size sprite.
  const Sprite sprite = co_await ResourceManager->LoadAssetAsync<Sprite>(hasThumbnail ? thumbnail : fullSize);
  // A failed load leaves nothing in the cache, so the next request tries again.
  if (!sprite) {
    co_return CVLog::LogError(PTDLogType::Factory, "Can't find sprite for {0} \n Exception: {1}", fullSize,
                              "it could not be loaded");
  }
  _spritesMap[itemData->AssetName] = sprite;
  callback(sprite);
}

void ClubItemFactory::LoadLocationSprite(const Location& locationConfig, Callback<void(Sprite)> onComplete) {
  Deliver(locationConfig.LocationIndicatorSprite, std::move(onComplete));
}

void ClubItemFactory::LoadSectionPreviewSprite(const Location& locationConfig, Callback<void(Sprite)> onComplete) {
  Deliver(locationConfig.LocationPreviewSprite, std::move(onComplete));
}

Task<> ClubItemFactory::Deliver(Engine::AssetReferenceSprite reference, Callback<void(Sprite)> onComplete) {
  // Without a callback nothing is loaded. The reference is a parameter by value, so it doesn't
  // depend on the caller's Location during the wait.
  if (onComplete) onComplete(co_await LoadSprite(reference));
}

}  // namespace Plumtide::Scenes::Generic::Factories
