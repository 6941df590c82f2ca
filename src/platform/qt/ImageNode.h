#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QMatrix4x4>

namespace Platform {

/// A scene graph node that shows an image. Nodes that show the same image share one texture.
///
/// The image is drawn in blocks, strips of a few rows cut where what they show changes, and what is clear is left
/// out. Blocks that the image covers wholly are drawn without blending, front to back, so that nothing behind them is
/// drawn at all: software OpenGL pays for every pixel that it draws, and most of what the world shows is painted over
/// by what stands in front of it. Only the blocks along the outlines are blended. Qt's own software renderer, which
/// draws no such blocks, is given the whole image, and lays it on whole pixels as the blocks are laid.
///
/// A picture is painted for the pixels that it covers on the window, to the nearest pixel, but it stands where its item
/// is, mostly between whole pixels, and is then read through a filter that blends each texel with its neighbours. While
/// it stands still, or moves by whole pixels only, it is laid on the whole pixels nearest to its place instead, one
/// texel to a pixel, and read without filtering, which costs the software renderer a good deal less and shows the
/// pixels as they were painted. What moves between pixels, turns, or shows its picture at another size, is laid where
/// it is and filtered, so that it glides.
///
/// The software renderer paints each picture within what changed of the window since the frame before, less what
/// stands opaque in front of it. Where that is more than one rectangle, QPainter would leave its plain copy and fill
/// the picture line by line through Qt's thread pool; the picture is painted one rectangle at a time instead.
class ImageNode final : public QSGNode {
 public:
  ImageNode();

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
  /// The texture of the picture that it shows, if any.
  QSGTexture* Texture() const { return _picture != nullptr ? _picture->Texture.get() : nullptr; }
  static std::shared_ptr<const Picture> PictureOf(QQuickWindow& window, const QImage& image);
  static Blocks Divide(const QImage& given);
  /// Fills the node's geometry with the blocks of the picture, placed in `rect` and read from its part of the atlas.
  static void Lay(QSGGeometryNode& node, std::span<const QRect> blocks, const Picture& picture, const QRectF& rect);
  /// Where an image of `size` pixels, shown in `rect` and placed by `matrix` on a window of `density`, lies one texel
  /// to a pixel on the pixels nearest to it, in the units of `rect`; nothing where it is turned or mirrored, or shown
  /// at a size more than a pixel from its own.
  static std::optional<QRectF> OnWholePixels(const QMatrix4x4& matrix, qreal density, const QRectF& rect, QSize size);

  /// Whether the transforms that led to `from` lead to `to` after a move by whole pixels of a window of `density`.
  static bool MovedByWholePixels(const QMatrix4x4& from, const QMatrix4x4& to, qreal density);

  /// Before each frame, lays the picture on whole pixels if it has stood still since the frame before, or has moved by
  /// whole pixels, as the whole map does while it pans. A picture that has stood still is then left alone, frame after
  /// frame, until an item above it moves, or the item that shows it changes what it holds.
  void preprocess() override;
  ~ImageNode() override;

 private:
  void ShowWhole(QQuickWindow& window, const QRectF& rect);
  void PlaceWhole(const QRectF& rect, QSGTexture::Filtering filtering);
  void LayAt(const QRectF& rect, QSGTexture::Filtering filtering);
  /// Takes it out of what is looked at before each frame, and back in.
  void Rest();
  void Wake();
  /// Wakes the resting nodes of the window that lie below an item that moved since its last frame.
  static void WakeMoved(QQuickWindow& window);
  static void WatchMoves(QQuickWindow& window);

  /// What the software renderer paints.
  class Whole;
  Whole* _whole = nullptr;
  QSGGeometryNode* _covering = nullptr;
  QSGGeometryNode* _blended = nullptr;
  std::shared_ptr<const Picture> _picture;
  QRectF _rect;
  /// Where the blocks are laid, and how they are read.
  QRectF _laid;
  QSGTexture::Filtering _filtering = QSGTexture::Linear;
  qreal _density = 1;
  /// Where the node's transforms placed it in the frame before.
  std::optional<QMatrix4x4> _placed;
  QQuickWindow* _window = nullptr;
  /// The window that it shows in, while it rests.
  QQuickWindow* _restsIn = nullptr;
};

}  // namespace Platform
