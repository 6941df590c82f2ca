#pragma once

#include <memory>

#include "platform/effects/Material.h"
#include "platform/scene/Wired.h"

namespace Platform {

/// Draws the pictures, labels and slabs at and below its node with a material. The nearest one with a material counts.
/// `Shaded { material: "Materials/..." }` in a template gives the enclosing item one with its own copy of that asset.
class Renderer final : public Component {
 public:
  /// The node's own, which it gets at the first call.
  static Renderer& Of(Node& node);

  /// Null for the plain look.
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material);

  /// The material that an item is drawn with, if any. For the platform layer.
  static const Material* MaterialFor(QQuickItem& item);

 private:
  void Awake() override;

  Wired<std::string> _materialAddress{this, "material", {}};
  std::shared_ptr<Material> _material;
  Scope _followsMaterial{this};
};

}  // namespace Platform
