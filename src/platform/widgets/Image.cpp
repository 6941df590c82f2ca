#include "platform/widgets/Image.h"

#include "platform/widgets/PictureItem.h"

namespace Platform {

Sprite Image::GetSprite() const { return static_cast<PictureItem&>(GetNode().Item()).GetSprite(); }

void Image::SetSprite(Sprite sprite) { static_cast<PictureItem&>(GetNode().Item()).SetSprite(std::move(sprite)); }

}  // namespace Platform
