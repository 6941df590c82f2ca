/*
 * Gathers the sprites behind an address, leaving out members that yield none, so the list can be
 * shorter or empty.
 */
#include "framework/assets/AssetReader.h"

#include "platform/assets/AssetSystem.h"

namespace CV::Framework::AssetsManager {

SpriteList LoadSpriteList(std::string_view address) {
  SpriteList sprites;
  for (const std::string& member : AddressesOf(address)) {
    if (Sprite sprite = Sprite::Load(member)) sprites.push_back(std::move(sprite));
  }
  return sprites;
}

}  // namespace CV::Framework::AssetsManager
