#include "platform/qt/ImageNode.h"

#include <QSGOpaqueTextureMaterial>
#include <QSGTextureMaterial>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>

namespace Platform {

/// An image's texture, and which of its blocks it covers wholly and which only in part.
struct ImageNode::Picture {
  std::shared_ptr<QSGTexture> Texture;
  QSize Size;
  std::vector<QRect> Covering;
  std::vector<QRect> Blended;
};

namespace {

/// Small enough to follow the outlines of rooms and furniture, large enough to keep the blocks few.
constexpr int BlockSide = 32;

enum class Cover { None, Part, Whole };

/// The blocks of each row, and runs of alike blocks joined into one.
void Divide(const QImage& image, ImageNode::Picture& picture) {
  const int columns = (image.width() + BlockSide - 1) / BlockSide;
  std::vector<Cover> row(columns);
  for (int top = 0; top < image.height(); top += BlockSide) {
    const int bottom = std::min(top + BlockSide, image.height());
    std::vector<uchar> least(columns, 255), most(columns, 0);
    for (int y = top; y < bottom; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const auto alpha = static_cast<uchar>(qAlpha(line[x]));
        uchar& low = least[x / BlockSide];
        uchar& high = most[x / BlockSide];
        low = std::min(low, alpha);
        high = std::max(high, alpha);
      }
    }
    for (int column = 0; column < columns; ++column)
      row[column] = most[column] == 0 ? Cover::None : least[column] == 255 ? Cover::Whole : Cover::Part;
    for (int column = 0; column < columns;) {
      const Cover kind = row[column];
      int end = column + 1;
      while (end < columns && row[end] == kind) ++end;
      const QRect run(QPoint(column * BlockSide, top),
                      QPoint(std::min(end * BlockSide, image.width()) - 1, bottom - 1));
      if (kind == Cover::Whole) picture.Covering.push_back(run);
      if (kind == Cover::Part) picture.Blended.push_back(run);
      column = end;
    }
  }
}

std::shared_ptr<const ImageNode::Picture> PictureOf(QQuickWindow& window, const QImage& image) {
  static std::unordered_map<qint64, std::weak_ptr<const ImageNode::Picture>> pictures;
  const qint64 key = image.cacheKey();
  if (auto picture = pictures[key].lock()) return picture;

  auto* made = new ImageNode::Picture;
  made->Texture = ImageNode::TextureOf(window, image);
  made->Size = image.size();
  if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
    const bool hasAlpha =
        image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32;
    Divide(hasAlpha ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied), *made);
  }
  const std::shared_ptr<const ImageNode::Picture> picture(made, [key](const ImageNode::Picture* unused) {
    pictures.erase(key);
    delete unused;
  });
  pictures[key] = picture;
  return picture;
}

/// Fills the node with the blocks, placed in `rect` and read from the texture's part of its atlas.
void Lay(QSGGeometryNode& node, std::span<const QRect> blocks, const ImageNode::Picture& picture, const QRectF& rect) {
  // Short indices reach 16383 blocks, which only a large and ragged image exceeds.
  const bool shortIndices = blocks.size() * 4 <= std::numeric_limits<quint16>::max();
  const int indexType = shortIndices ? QSGGeometry::UnsignedShortType : QSGGeometry::UnsignedIntType;
  if (node.geometry()->indexType() != indexType) {
    node.setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0, indexType));
    node.geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
  }
  QSGGeometry& geometry = *node.geometry();
  geometry.allocate(static_cast<int>(blocks.size() * 4), static_cast<int>(blocks.size() * 6));
  const QRectF source = picture.Texture->normalizedTextureSubRect();
  const qreal across = rect.width() / picture.Size.width(), down = rect.height() / picture.Size.height();
  auto* vertex = geometry.vertexDataAsTexturedPoint2D();
  const auto setIndex = [&](int at, quint32 value) {
    if (shortIndices)
      geometry.indexDataAsUShort()[at] = static_cast<quint16>(value);
    else
      geometry.indexDataAsUInt()[at] = value;
  };
  for (quint32 first = 0, at = 0; const QRect& block : blocks) {
    const QRectF shown(rect.x() + block.x() * across, rect.y() + block.y() * down, block.width() * across,
                       block.height() * down);
    const QRectF read(source.x() + source.width() * block.x() / picture.Size.width(),
                      source.y() + source.height() * block.y() / picture.Size.height(),
                      source.width() * block.width() / picture.Size.width(),
                      source.height() * block.height() / picture.Size.height());
    (vertex++)->set(shown.left(), shown.top(), read.left(), read.top());
    (vertex++)->set(shown.right(), shown.top(), read.right(), read.top());
    (vertex++)->set(shown.left(), shown.bottom(), read.left(), read.bottom());
    (vertex++)->set(shown.right(), shown.bottom(), read.right(), read.bottom());
    for (const quint32 corner : {0, 1, 2, 1, 3, 2}) setIndex(static_cast<int>(at++), first + corner);
    first += 4;
  }
  node.markDirty(QSGNode::DirtyGeometry);
}

QSGGeometryNode* BlockNode(bool covering) {
  auto* node = new QSGGeometryNode;
  auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0);
  geometry->setDrawingMode(QSGGeometry::DrawTriangles);
  node->setGeometry(geometry);
  node->setFlag(QSGNode::OwnsGeometry);
  // Under an opacity below one even a covering block is blended; QSGTextureMaterial applies the opacity.
  auto* blended = new QSGTextureMaterial;
  node->setMaterial(blended);
  node->setFlag(QSGNode::OwnsMaterial);
  if (covering) {
    node->setOpaqueMaterial(new QSGOpaqueTextureMaterial);
    node->setFlag(QSGNode::OwnsOpaqueMaterial);
  }
  return node;
}

void UseTexture(QSGGeometryNode& node, QSGTexture* texture) {
  for (QSGMaterial* material : {node.material(), node.opaqueMaterial()}) {
    if (auto* textured = static_cast<QSGOpaqueTextureMaterial*>(material)) {
      textured->setTexture(texture);
      textured->setFiltering(QSGTexture::Linear);
    }
  }
  // The texture has an alpha channel, which the covering blocks leave unused.
  if (QSGMaterial* opaque = node.opaqueMaterial()) opaque->setFlag(QSGMaterial::Blending, false);
  node.markDirty(QSGNode::DirtyMaterial);
}

}  // namespace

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
  auto picture = PictureOf(window, image);
  if (picture == _picture && rect == _rect) return;
  const bool isNew = picture != _picture;
  // The picture shown until now keeps its texture alive until neither block node reads it: the renderer compares a
  // node's new material with its neighbours', and the other node still holds the old one.
  const auto shown = std::exchange(_picture, std::move(picture));
  _rect = rect;
  if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) return ShowWhole(window, rect);

  if (_covering == nullptr) {
    appendChildNode(_covering = BlockNode(true));
    appendChildNode(_blended = BlockNode(false));
  }
  if (isNew) {
    UseTexture(*_covering, _picture->Texture.get());
    UseTexture(*_blended, _picture->Texture.get());
  }
  Lay(*_covering, _picture->Covering, *_picture, rect);
  Lay(*_blended, _picture->Blended, *_picture, rect);
}

void ImageNode::ShowWhole(QQuickWindow& window, const QRectF& rect) {
  if (_whole == nullptr) appendChildNode(_whole = window.createImageNode());
  _whole->setTexture(_picture->Texture.get());
  _whole->setFiltering(QSGTexture::Linear);
  _whole->setSourceRect(QRectF(QPointF(), _picture->Size));
  _whole->setRect(rect);
}

}  // namespace Platform
