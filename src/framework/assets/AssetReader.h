#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/json/ConfigAsset.h"

namespace CV::Framework::AssetsManager {

/// The sprite at an address, or all sprites of a folder.
using SpriteList = std::vector<Sprite>;

SpriteList LoadSpriteList(std::string_view address);

/// Reads a `Template`, a `Sprite`, a `SpriteList`, or a described record from a config asset. For a view class it is
/// the template, as there is no view before that is instantiated.
template <class T>
auto ReadAsset(std::string_view address) {
  if constexpr (std::same_as<T, Template> || std::derived_from<T, Component>) {
    return Template::Load(address);
  } else if constexpr (std::same_as<T, Sprite>) {
    return Sprite::Load(address);
  } else if constexpr (std::same_as<T, SpriteList>) {
    return LoadSpriteList(address);
  } else {
    return LoadConfigAsset<T>(address);
  }
}

/// What loading a T gives. Its default value is none.
template <class T>
using Asset = decltype(ReadAsset<T>({}));

/// ReadAsset for code that is not a template. It gives nothing if the address holds another kind of asset.
struct AssetReader {
  template <class T>
  static AssetReader Of() {
    const auto read = [](std::string_view address) -> std::any {
      const Asset<T> asset = ReadAsset<T>(address);
      if constexpr (std::same_as<T, SpriteList>) {
        return asset.empty() ? std::any() : asset;
      } else {
        return asset ? asset : std::any();
      }
    };
    return {read, std::derived_from<T, Component>};
  }

  std::any (*Read)(std::string_view address);
  bool IsForComponent;
};

}  // namespace CV::Framework::AssetsManager
