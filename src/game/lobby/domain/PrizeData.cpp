/*
 * Creates a prize that asks for its sprite at once and publishes it on arrival.
 */
#include "game/lobby/domain/PrizeData.h"

namespace Plumtide::Scenes::Lobby::Domain {

PrizeData::PrizeData(int packId, ClubItem clubItem, const SpriteLoader& loadSprite, std::int64_t changeTimestamp)
    : PackId(packId), ChangeTimestamp(changeTimestamp), _clubItemData(std::move(clubItem)) {
  loadSprite(_clubItemData, {this, &PrizeData::OnSpriteLoaded});
}

void PrizeData::OnSpriteLoaded(const Platform::Sprite& sprite) {
  // An empty sprite is dropped, so observers keep what they have.
  if (sprite) Sprite.SetAndForceNotify(sprite);
}

}  // namespace Plumtide::Scenes::Lobby::Domain
