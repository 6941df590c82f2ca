/*
 * Hands the reference size to its node as two properties, and refreshes the raster items below
 * when `rasterScale` changes.
 */
#include "platform/widgets/Canvas.h"

#include "platform/widgets/RasterItem.h"

namespace Platform {

void Canvas::Awake() {
  On("rasterScaleChanged", {this, [this] { RasterItem::RefreshBelow(GetNode().Item()); }});
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
  Set("referenceWidth", resolution.X);
  Set("referenceHeight", resolution.Y);
}

}  // namespace Platform
