#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <memory>
#include <span>
#include <vector>

namespace Platform {

/// A scene graph node that shows an image. Nodes that show the same image share one texture.
///
/// The image is drawn in blocks, strips of a few rows cut where what they show changes, and what is clear is left
/// out. Blocks that the image covers wholly are drawn without blending, front to back, so that nothing behind them is
/// drawn at all: software OpenGL pays for every pixel that it draws, and most of what the world shows is painted over
/// by what stands in front of it. Only the blocks along the outlines are blended. Qt's own software renderer, which
/// draws no such blocks, is given the whole image.
class ImageNode final : public QSGNode {
 public:
  /// In pixels of the image. No two blocks overlap.
  struct Blocks {
    /// Opaque, and so is each pixel beside them.
    std::vector<QRect> Covering;
    /// The rest of what is not clear.
    std::vector<QRect> Blended;
  };
  /// An image's texture and blocks, shared by the nodes of a window that show it.
  struct Picture : Blocks {
    std::shared_ptr<QSGTexture> Texture;
    QSize Size;
  };

  void Show(QQuickWindow& window, const QImage& image, const QRectF& rect);
  void Show(QQuickWindow& window, std::shared_ptr<const Picture> picture, const QRectF& rect);
  /// The one texture of the window that shows the image.
  static std::shared_ptr<QSGTexture> TextureOf(QQuickWindow& window, const QImage& image);
  static std::shared_ptr<const Picture> PictureOf(QQuickWindow& window, const QImage& image);
  static Blocks Divide(const QImage& given);
  /// Fills the node's geometry with the blocks of the picture, placed in `rect` and read from its part of the atlas.
  static void Lay(QSGGeometryNode& node, std::span<const QRect> blocks, const Picture& picture, const QRectF& rect);

 private:
  void ShowWhole(QQuickWindow& window, const QRectF& rect);

  QSGImageNode* _whole = nullptr;
  QSGGeometryNode* _covering = nullptr;
  QSGGeometryNode* _blended = nullptr;
  std::shared_ptr<const Picture> _picture;
  QRectF _rect;
};

}  // namespace Platform
