#include "clubhouse/catalog/CatalogFactory.h"

#include "clubhouse/catalog/CatalogClientConfig.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/tasks/Waits.h"

namespace Plumtide::Scenes::Clubhouse::Factory::Catalog {

Task<> CatalogFactory::LoadCoverImage(
    std::shared_ptr<const Services::Clubhouse::Catalog::CatalogPageCollection> collection,
    Callback<void(Sprite)> callback) {
  const auto& config = collection->CatalogClientSectionConfig;
  if (!config || config->CoverImages.empty()) {
    // Content without covers would otherwise divide by zero.
    CVLog::LogError(PTDLogType::Factory, "The catalog collection {0} has no cover images", collection->CollectionIndex);
    if (callback) callback(Sprite());
    co_return;
  }
  const auto count = static_cast<int>(config->CoverImages.size());
  const auto& cover = config->CoverImages[((collection->CollectionIndex % count) + count) % count];

  const auto pending = [&] {
    const auto found = _collectionCoverPool.find(cover.Address);
    return found != _collectionCoverPool.end() && !found->second;
  };
  while (pending()) co_await NextFrame();

  Sprite result;
  if (const auto found = _collectionCoverPool.find(cover.Address); found != _collectionCoverPool.end()) {
    result = found->second;
  } else {
    _collectionCoverPool[cover.Address] = Sprite();
    try {
      result = co_await LoadSprite(cover);
    } catch (const std::exception& error) {
      CVLog::LogError(PTDLogType::Factory, "Cannot load the catalog cover {0}: {1}", cover.Address, error.what());
    }
    if (result) {
      _collectionCoverPool[cover.Address] = result;
    } else {
      _collectionCoverPool.erase(cover.Address);
    }
  }
  if (callback) callback(result);
}

}  // namespace Plumtide::Scenes::Clubhouse::Factory::Catalog
