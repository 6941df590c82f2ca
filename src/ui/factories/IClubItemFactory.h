#pragma once

#include <memory>

#include "clubhouse/items/ClubItemData.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Callback.h"

namespace Plumtide::Scenes::Generic {

/// Serves the pictures of club items.
class IClubItemFactory {
 public:
  virtual ~IClubItemFactory() = default;

  /// The item's thumbnail if it has one, and else its full picture.
  virtual void GetSprite(std::shared_ptr<Services::Clubhouse::ClubItemData> itemData,
                         Callback<void(Sprite)> callback) = 0;

  // TODO(catalog): LoadLocationSprite and LoadSectionPreviewSprite, over PtdFactory::LoadSprite
};

}  // namespace Plumtide::Scenes::Generic
