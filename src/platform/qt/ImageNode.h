#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>

namespace Platform {

/// A scene graph node that shows an image. Nodes that show the same image share one texture.
///
/// The image is drawn in blocks, and blocks with nothing in them are left out. Blocks that the image covers wholly
/// are drawn without blending, front to back, so that nothing behind them is drawn at all: software OpenGL pays for
/// every pixel that it draws, and most of what the world shows is painted over by what stands in front of it. Qt's
/// own software renderer, which draws no such blocks, is given the whole image.
class ImageNode final : public QSGNode {
 public:
  struct Picture;

  void Show(QQuickWindow& window, const QImage& image, const QRectF& rect);
  /// The one texture of the window that shows the image.
  static std::shared_ptr<QSGTexture> TextureOf(QQuickWindow& window, const QImage& image);

 private:
  void ShowWhole(QQuickWindow& window, const QRectF& rect);

  QSGImageNode* _whole = nullptr;
  QSGGeometryNode* _covering = nullptr;
  QSGGeometryNode* _blended = nullptr;
  std::shared_ptr<const Picture> _picture;
  QRectF _rect;
};

}  // namespace Platform
