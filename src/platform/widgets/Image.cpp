/*
 * Reaches the sprite through the node's item, which must be a PictureItem, as the casts do not
 * check it.
 */
#include "platform/widgets/Image.h"

#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/widgets/PictureItem.h"

namespace Platform {

Sprite Image::GetSprite() const { return static_cast<PictureItem&>(GetNode().Item()).GetSprite(); }

void Image::SetSprite(Sprite sprite) { static_cast<PictureItem&>(GetNode().Item()).SetSprite(std::move(sprite)); }

Vector2 Image::SpriteToScreen(Vector2 fraction) const {
  const auto& picture = static_cast<const PictureItem&>(GetNode().Item());
  const QRectF rect = picture.SpriteRect();
  // Qt's y grows downwards and the fraction's upwards, so (0, 1) gives the upper left.
  const QPointF inItem(rect.left() + fraction.X * rect.width(), rect.bottom() - fraction.Y * rect.height());
  return ToScreen(ItemToWindow(picture).map(inItem));
}

}  // namespace Platform
