/*
 * Ties a material to a node and finds the one that applies to an item. SetMaterial marks the item
 * with a dynamic property, and MaterialFor climbs the parents until it meets that mark.
 */
#include "platform/effects/Renderer.h"

#include <QQuickItem>

#include "platform/qt/ItemTree.h"
#include "platform/widgets/RasterItem.h"

namespace Platform {
namespace {

/// Marks the items that have a material, so that the search makes no nodes for the others.
constexpr const char* HasMaterialProperty = "hasMaterial";

}  // namespace

void Renderer::Awake() {
  // The copy keeps later changes to this material from reaching others that loaded the same asset.
  if (!_materialAddress->empty()) SetMaterial(std::make_shared<Material>(*Material::Load(*_materialAddress)));
}

Renderer& Renderer::Of(Node& node) {
  const Ref<Renderer> own = node.GetComponent<Renderer>();
  return own ? *own : *node.AddComponent<Renderer>();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  GetNode().Item().setProperty(HasMaterialProperty, _material != nullptr);

  // Renewed before subscribing, so that the redraw is tied to the new material's scope and not to
  // the previous one's.
  _followsMaterial.Renew();
  const Action redraw(_followsMaterial, [this] { RasterItem::RefreshBelow(GetNode().Item()); });
  if (_material) _material->Changed.Subscribe(redraw);
  redraw();
}

const Material* Renderer::MaterialFor(QQuickItem& item) {
  for (QQuickItem* ancestor = &item; ancestor != nullptr; ancestor = ParentOf(*ancestor)) {
    if (ancestor->property(HasMaterialProperty).toBool()) return Of(*Node::Of(ancestor))._material.get();
  }
  return nullptr;
}

}  // namespace Platform
