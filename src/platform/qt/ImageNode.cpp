#include "platform/qt/ImageNode.h"

#include <unordered_map>

namespace Platform {

std::shared_ptr<QSGTexture> ImageNode::TextureOf(QQuickWindow& window, const QImage& image) {
  static std::unordered_map<qint64, std::weak_ptr<QSGTexture>> textures;
  const qint64 key = image.cacheKey();
  if (auto texture = textures[key].lock()) return texture;

  const std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas),
                                            [key](QSGTexture* unused) {
                                              textures.erase(key);
                                              delete unused;
                                            });
  textures[key] = texture;
  return texture;
}

void ImageNode::Show(QQuickWindow& window, const QImage& image, const QRectF& rect) {
  const bool isNew = _node == nullptr;
  if (isNew) _node = window.createImageNode();
  const auto previous = std::exchange(_texture, TextureOf(window, image));
  if (_texture != previous) _node->setTexture(_texture.get());
  _node->setFiltering(QSGTexture::Linear);
  _node->setSourceRect(image.rect());
  _node->setRect(rect);
  if (isNew) appendChildNode(_node);
}

}  // namespace Platform
