#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Platform {

/// A scene graph node that shows an image. Nodes that show the same image share one texture.
class ImageNode final : public QSGNode {
 public:
  void Show(QQuickWindow& window, const QImage& image, const QRectF& rect);

 private:
  QSGImageNode* _node = nullptr;
  std::shared_ptr<QSGTexture> _texture;
};

}  // namespace Platform
