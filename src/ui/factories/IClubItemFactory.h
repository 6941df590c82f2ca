#pragma once

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/core/Callback.h"
#include "ui/bag/CatalogItemLocationConfig.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Scenes::Generic::Factories {

/// Serves the pictures of club items and of their locations.
class IClubItemFactory {
 public:
  using Location = Services::Clubhouse::Catalog::CatalogItemLocationConfig;

  virtual ~IClubItemFactory() = default;

  /// The item's thumbnail if it has one, and else its full picture.
  virtual void GetSprite(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> itemData,
                         Callback<void(Sprite)> callback) = 0;

  // Without a callback these load nothing.
  virtual void LoadLocationSprite(const Location& locationConfig, Callback<void(Sprite)> onComplete) = 0;
  virtual void LoadSectionPreviewSprite(const Location& locationConfig, Callback<void(Sprite)> onComplete) = 0;
};

}  // namespace Plumtide::Scenes::Generic::Factories
