/*
 * Fills club item data from the server's record, derives asset addresses from the asset name and
 * decides which items the catalogue leaves out.
 */
#include "clubhouse/items/ClubItemDataExtension.h"

namespace Plumtide::Scenes::Clubhouse::Extensions::ClubItemDataExtension {
namespace {

constexpr std::string_view ThumbnailPrefix = "tn_";

}  // namespace

void Fill(ClubItemData& item, const CV::Framework::Customization::InventoryPart::DataPart::GameItemDto& gameItem) {
  item.Id = gameItem.Id;
  item.Type = gameItem.TypeId;
  item.AssetName = gameItem.AssetName;
  item.Status = static_cast<int>(gameItem.Status);
}

std::string GetPrefabId(const ClubItemData& item) { return "ClubItemPrefabs/" + item.AssetName + ".prefab"; }

std::string GetSprite(const ClubItemData& item) { return "ClubItemSprites/" + item.AssetName + ".png"; }

std::string GetThumbnail(const ClubItemData& item) {
  std::string address = GetSprite(item);
  // The prefix goes before the file name, not the path: "chairs/red" gives
  // "ClubItemSprites/chairs/tn_red.png".
  return address.insert(address.rfind('/') + 1, ThumbnailPrefix);
}

bool ShouldExcludeItemFromCatalog(const ClubItemData& item) {
  using Status = CV::Framework::Customization::InventoryPart::DataPart::GameItemDto::StatusType;
  const auto status = static_cast<Status>(item.Status);
  // HasClientAssets turns true only when an item's asset check succeeds, so until then the item is
  // left out whatever its status.
  return !item.HasClientAssets || status == Status::Hidden || status == Status::Secret;
}

}  // namespace Plumtide::Scenes::Clubhouse::Extensions::ClubItemDataExtension
