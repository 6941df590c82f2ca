#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/reactive/ReactiveProperty.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Scenes::Lobby::Domain {

/// The club item that first place wins with one card pack. It begins to load its picture when it is made.
class PrizeData final : public Object {
 public:
  using ClubItem = std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>;
  using SpriteLoader = std::function<void(const ClubItem& item, Callback<void(Platform::Sprite)> loaded)>;

  PrizeData(int packId, ClubItem clubItem, const SpriteLoader& loadSprite, std::int64_t changeTimestamp);

  const ClubItem& ClubItemData() const { return _clubItemData; }

  const int PackId;
  /// When the prize pool changes, as Unix time in seconds; 0 if that is not known.
  const std::int64_t ChangeTimestamp;
  ReactiveProperty<Platform::Sprite> Sprite;

 private:
  void OnSpriteLoaded(const Platform::Sprite& sprite);

  ClubItem _clubItemData;
};

}  // namespace Plumtide::Scenes::Lobby::Domain
