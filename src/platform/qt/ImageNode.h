#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Platform {

/// A scene graph node that shows an image. Nodes that show the same image share one texture.
class ImageNode final : public QSGNode {
 public:
  void Show(QQuickWindow& window, const QImage& image, const QRectF& rect);
  /// The one texture of the window that shows the image.
  static std::shared_ptr<QSGTexture> TextureOf(QQuickWindow& window, const QImage& image);

 private:
  QSGImageNode* _node = nullptr;
  std::shared_ptr<QSGTexture> _texture;
};

}  // namespace Platform
