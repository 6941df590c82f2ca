#pragma once

#include <string>

#include "platform/assets/Sprite.h"
#include "platform/json/JsonMapping.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Engine {

/// The address of a template that a config asset points to. In JSON it is that text.
struct AssetReference {
  void FromJson(const Json& json) { Platform::FromJson(json, Address); }
  Json ToJson() const { return Address; }

  std::string Address;
};

/// The same for a sprite, which it keeps once that is loaded.
struct AssetReferenceSprite {
  void FromJson(const Json& json) { Platform::FromJson(json, Address); }
  Json ToJson() const { return Address; }

  std::string Address;
  /// The load that is under way or done, if any.
  mutable Task<Sprite> Load;
};

}  // namespace Plumtide::Engine
