#include "platform/qt/ImageNode.h"

#include <QPainter>
#include <QSGOpaqueTextureMaterial>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarepixmaptexture_p.h>

namespace Platform {

namespace {

/// How many rows of pixels a strip of blocks spans: few enough that the blended blocks follow the outlines of rooms
/// and furniture closely, and enough to keep the blocks few.
constexpr int StripHeight = 32;
/// Runs of columns narrower than this are not worth a block of their own. An opaque one is blended with what lies
/// around it, and a clear gap between two blended runs is blended with them.
constexpr int ShortestRun = 8;

enum class Cover { None, Part, Whole };

struct CoverRun {
  Cover Kind;
  int Begin, End;
};

/// Turns too short runs into blended ones, and joins neighbours of the same kind.
std::vector<CoverRun> Simplified(std::vector<CoverRun> runs) {
  for (std::size_t at = 0; at < runs.size(); ++at) {
    CoverRun& run = runs[at];
    const bool isShort = run.End - run.Begin < ShortestRun;
    if (run.Kind == Cover::Whole && isShort) run.Kind = Cover::Part;
    if (run.Kind == Cover::None && isShort && at > 0 && at + 1 < runs.size()) run.Kind = Cover::Part;
  }
  std::vector<CoverRun> joined;
  for (const CoverRun& run : runs) {
    if (!joined.empty() && joined.back().Kind == run.Kind)
      joined.back().End = run.End;
    else
      joined.push_back(run);
  }
  return joined;
}

}  // namespace

ImageNode::Blocks ImageNode::Divide(const QImage& given) {
  const bool isRead = given.format() == QImage::Format_ARGB32_Premultiplied ||
                      given.format() == QImage::Format_ARGB32 || given.format() == QImage::Format_RGB32;
  const QImage image = isRead ? given : given.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int width = image.width(), height = image.height();
  Blocks blocks;
  // Of each column of a strip, the bits that all its pixels have and those that any of them has: it is opaque where
  // all have the whole alpha, and clear where none has any. Whole pixels are combined, several at a time, rather than
  // their alpha picked out one by one, which is a few times slower: a picture is divided in the frame that first shows
  // it, and the hub's first frame divides a hundred.
  std::vector<QRgb> all(width), any(width);
  std::vector<CoverRun> runs;
  // The blocks that the strip above ended with, and where they are in their list.
  std::vector<std::pair<CoverRun, std::size_t>> above, below;
  for (int top = 0; top < height; top += StripHeight) {
    const int bottom = std::min(top + StripHeight, height);
    std::ranges::fill(all, ~QRgb(0));
    std::ranges::fill(any, QRgb(0));
    // A covering block is drawn without blending, and a smooth scale mixes into its edge the pixels just outside, so
    // the row above and the row below the strip must be opaque too.
    for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, height); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      if (y >= top && y < bottom) {
        for (int x = 0; x < width; ++x) {
          any[x] |= line[x];
          all[x] &= line[x];
        }
      } else {
        for (int x = 0; x < width; ++x) all[x] &= line[x];
      }
    }
    const auto isOpaque = [&](int x) { return qAlpha(all[x]) == 255; };
    runs.clear();
    for (int x = 0; x < width; ++x) {
      // The same holds for the columns beside.
      const bool opaque = isOpaque(x) && (x == 0 || isOpaque(x - 1)) && (x + 1 == width || isOpaque(x + 1));
      const Cover kind = qAlpha(any[x]) == 0 ? Cover::None : opaque ? Cover::Whole : Cover::Part;
      if (!runs.empty() && runs.back().Kind == kind)
        runs.back().End = x + 1;
      else
        runs.push_back({kind, x, x + 1});
    }
    // A block that has one of the same kind and width right below it grows down instead: large triangles cost the
    // software renderer less than as many pixels in thin ones.
    below.clear();
    auto open = above.begin();
    for (const CoverRun& run : Simplified(runs)) {
      if (run.Kind == Cover::None) continue;
      std::vector<QRect>& kind = run.Kind == Cover::Whole ? blocks.Covering : blocks.Blended;
      while (open != above.end() && open->first.Begin < run.Begin) ++open;
      const bool grows = open != above.end() && open->first.Begin == run.Begin && open->first.End == run.End &&
                         open->first.Kind == run.Kind;
      if (grows)
        kind[open->second].setBottom(bottom - 1);
      else
        kind.emplace_back(run.Begin, top, run.End - run.Begin, bottom - top);
      below.emplace_back(run, grows ? open->second : kind.size() - 1);
    }
    std::swap(above, below);
  }
  return blocks;
}

std::shared_ptr<const ImageNode::Picture> ImageNode::PictureOf(QQuickWindow& window, const QImage& image) {
  static std::unordered_map<qint64, std::weak_ptr<const ImageNode::Picture>> pictures;
  const qint64 key = image.cacheKey();
  if (auto picture = pictures[key].lock()) return picture;

  auto* made = new ImageNode::Picture;
  made->Texture = ImageNode::TextureOf(window, image);
  made->Size = image.size();
  if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
    static_cast<ImageNode::Blocks&>(*made) = Divide(image);
  const std::shared_ptr<const ImageNode::Picture> picture(made, [key](const ImageNode::Picture* unused) {
    pictures.erase(key);
    delete unused;
  });
  pictures[key] = picture;
  return picture;
}

void ImageNode::Lay(QSGGeometryNode& node, std::span<const QRect> blocks, const Picture& picture, const QRectF& rect) {
  // Short indices reach 16383 blocks, which only a large and ragged image exceeds.
  const bool shortIndices = blocks.size() * 4 <= std::numeric_limits<quint16>::max();
  const int indexType = shortIndices ? QSGGeometry::UnsignedShortType : QSGGeometry::UnsignedIntType;
  if (node.geometry()->indexType() != indexType) {
    node.setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0, indexType));
    node.geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
  }
  QSGGeometry& geometry = *node.geometry();
  geometry.allocate(static_cast<int>(blocks.size() * 4), static_cast<int>(blocks.size() * 6));
  // Blocks that meet share their edges to the last bit, so that no pixel between them is left out or drawn twice.
  const QRectF source = picture.Texture->normalizedTextureSubRect();
  const QSize size = picture.Size;
  const auto shownX = [&](int x) { return static_cast<float>(rect.x() + rect.width() * x / size.width()); };
  const auto shownY = [&](int y) { return static_cast<float>(rect.y() + rect.height() * y / size.height()); };
  const auto readX = [&](int x) { return static_cast<float>(source.x() + source.width() * x / size.width()); };
  const auto readY = [&](int y) { return static_cast<float>(source.y() + source.height() * y / size.height()); };
  auto* vertex = geometry.vertexDataAsTexturedPoint2D();
  const auto setIndex = [&](int at, quint32 value) {
    if (shortIndices)
      geometry.indexDataAsUShort()[at] = static_cast<quint16>(value);
    else
      geometry.indexDataAsUInt()[at] = value;
  };
  for (quint32 first = 0, at = 0; const QRect& block : blocks) {
    const int left = block.x(), top = block.y(), right = left + block.width(), bottom = top + block.height();
    (vertex++)->set(shownX(left), shownY(top), readX(left), readY(top));
    (vertex++)->set(shownX(right), shownY(top), readX(right), readY(top));
    (vertex++)->set(shownX(left), shownY(bottom), readX(left), readY(bottom));
    (vertex++)->set(shownX(right), shownY(bottom), readX(right), readY(bottom));
    for (const quint32 corner : {0, 1, 2, 1, 3, 2}) setIndex(static_cast<int>(at++), first + corner);
    first += 4;
  }
  node.markDirty(QSGNode::DirtyGeometry);
}

namespace {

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

void UseTexture(QSGGeometryNode& node, QSGTexture* texture, QSGTexture::Filtering filtering) {
  for (QSGMaterial* material : {node.material(), node.opaqueMaterial()}) {
    if (auto* textured = static_cast<QSGOpaqueTextureMaterial*>(material)) {
      textured->setTexture(texture);
      textured->setFiltering(filtering);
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
  Show(window, PictureOf(window, image), rect);
}

void ImageNode::Show(QQuickWindow& window, std::shared_ptr<const Picture> picture, const QRectF& rect) {
  if (picture == _picture && rect == _rect) return;
  const bool isNew = picture != _picture;
  // The picture shown until now keeps its texture alive until neither block node reads it: the renderer compares a
  // node's new material with its neighbours', and the other node still holds the old one.
  const auto shown = std::exchange(_picture, std::move(picture));
  _rect = rect;
  if (std::exchange(_window, &window) != &window) WatchMoves(window);
  Wake();
  if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) return ShowWhole(window, rect);

  if (_covering == nullptr) {
    appendChildNode(_covering = BlockNode(true));
    appendChildNode(_blended = BlockNode(false));
  }
  _density = window.effectiveDevicePixelRatio();
  if (isNew) {
    UseTexture(*_covering, _picture->Texture.get(), QSGTexture::Linear);
    UseTexture(*_blended, _picture->Texture.get(), QSGTexture::Linear);
    _filtering = QSGTexture::Linear;
  }
  // Laid where it is until it has stood still for a frame.
  _placed.reset();
  _laid = QRectF();
  LayAt(rect, QSGTexture::Linear);
}

namespace {

/// The nodes that stand still, of every window.
std::unordered_set<const QSGNode*>& Resting() {
  static std::unordered_set<const QSGNode*> resting;
  return resting;
}

/// What of an item moves the nodes below it: its place, its transform, its parent, and its size, about which it may be
/// scaled or turned.
constexpr quint32 MovesBelow =
    QQuickItemPrivate::TransformUpdateMask | QQuickItemPrivate::ParentChanged | QQuickItemPrivate::Size;
/// What of an item moves what it draws itself, as particles are drawn under transforms of their own.
constexpr quint32 MovesWithin = QQuickItemPrivate::ContentUpdateMask;

}  // namespace

ImageNode::ImageNode() { setFlag(UsePreprocess); }

ImageNode::~ImageNode() { Resting().erase(this); }

void ImageNode::Rest() {
  if (_restsIn != nullptr || _window == nullptr) return;
  _restsIn = _window;
  Resting().insert(this);
  setFlag(UsePreprocess, false);
}

void ImageNode::Wake() {
  if (std::exchange(_restsIn, nullptr) == nullptr) return;
  Resting().erase(this);
  setFlag(UsePreprocess);
}

void ImageNode::WatchMoves(QQuickWindow& window) {
  constexpr const char* Watched = "imageNodesWatchMoves";
  if (window.property(Watched).isValid()) return;
  window.setProperty(Watched, true);
  // Before the items' changes reach their nodes, while the dirty items still say what changed.
  QObject::connect(
      &window, &QQuickWindow::beforeSynchronizing, &window, [&window] { WakeMoved(window); }, Qt::DirectConnection);
}

void ImageNode::WakeMoved(QQuickWindow& window) {
  if (Resting().empty()) return;
  // What lies below the nodes of the items that moved, most often a few walkers and bubbles, and the whole map while
  // it pans; nothing else can have moved.
  std::vector<ImageNode*> woken;
  const std::function<void(QSGNode&)> visit = [&](QSGNode& node) {
    if (node.type() == QSGNode::BasicNodeType && Resting().contains(&node)) {
      auto* image = static_cast<ImageNode*>(&node);
      if (image->_restsIn == &window) woken.push_back(image);
    }
    for (QSGNode* child = node.firstChild(); child != nullptr; child = child->nextSibling()) visit(*child);
  };
  for (QQuickItem* item = QQuickWindowPrivate::get(&window)->dirtyItemList; item != nullptr;
       item = QQuickItemPrivate::get(item)->nextDirtyItem) {
    const QQuickItemPrivate& state = *QQuickItemPrivate::get(item);
    if ((state.dirtyAttributes & MovesBelow) != 0 && state.itemNodeInstance != nullptr)
      visit(*state.itemNodeInstance);
    else if ((state.dirtyAttributes & MovesWithin) != 0 && state.paintNode != nullptr)
      visit(*state.paintNode);
  }
  for (ImageNode* node : woken) node->Wake();
}

std::optional<QRectF> ImageNode::OnWholePixels(const QMatrix4x4& matrix, qreal density, const QRectF& rect,
                                               QSize size) {
  const qreal across = matrix(0, 0) * density, down = matrix(1, 1) * density;
  const bool upright = matrix(0, 1) == 0 && matrix(1, 0) == 0 && matrix(3, 0) == 0 && matrix(3, 1) == 0 &&
                       matrix(3, 3) == 1 && across > 0 && down > 0;
  if (!upright || std::abs(rect.width() * across - size.width()) > 1 ||
      std::abs(rect.height() * down - size.height()) > 1)
    return std::nullopt;
  const qreal left = std::round((matrix(0, 3) * density + rect.x() * across));
  const qreal top = std::round((matrix(1, 3) * density + rect.y() * down));
  return QRectF((left - matrix(0, 3) * density) / across, (top - matrix(1, 3) * density) / down, size.width() / across,
                size.height() / down);
}

bool ImageNode::MovedByWholePixels(const QMatrix4x4& from, const QMatrix4x4& to, qreal density) {
  constexpr float Tolerance = 1.0f / 512;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const float moved = (to(row, column) - from(row, column)) * (column == 3 && row < 2 ? density : 1);
      const float off = column == 3 && row < 2 ? moved - std::round(moved) : moved;
      if (std::abs(off) > Tolerance) return false;
    }
  }
  return true;
}

void ImageNode::preprocess() {
  if ((_covering == nullptr && _whole == nullptr) || _picture == nullptr) return;
  QMatrix4x4 matrix;
  for (const QSGNode* above = parent(); above != nullptr; above = above->parent()) {
    if (above->type() == QSGNode::TransformNodeType)
      matrix = static_cast<const QSGTransformNode*>(above)->matrix() * matrix;
  }
  const bool still = _placed && MovedByWholePixels(*_placed, matrix, _density);
  _placed = matrix;
  if (still) Rest();
  const std::optional<QRectF> onPixels = still ? OnWholePixels(matrix, _density, _rect, _picture->Size) : std::nullopt;
  if (_whole != nullptr)
    return PlaceWhole(onPixels.value_or(_rect), onPixels ? QSGTexture::Nearest : QSGTexture::Linear);
  if (onPixels)
    LayAt(*onPixels, QSGTexture::Nearest);
  else
    LayAt(_rect, QSGTexture::Linear);
}

void ImageNode::LayAt(const QRectF& rect, QSGTexture::Filtering filtering) {
  if (std::exchange(_filtering, filtering) != filtering) {
    UseTexture(*_covering, _picture->Texture.get(), filtering);
    UseTexture(*_blended, _picture->Texture.get(), filtering);
  }
  // The same place, give or take the rounding of the transforms that lead to it.
  constexpr qreal Rounding = 1e-4;
  const bool same = std::abs(rect.x() - _laid.x()) < Rounding && std::abs(rect.y() - _laid.y()) < Rounding &&
                    std::abs(rect.width() - _laid.width()) < Rounding &&
                    std::abs(rect.height() - _laid.height()) < Rounding && !_laid.isNull();
  if (same) return;
  _laid = rect;
  Lay(*_covering, _picture->Covering, *_picture, rect);
  Lay(*_blended, _picture->Blended, *_picture, rect);
}

/// Paints the picture as the software renderer paints an image node, with QPainter, but within each rectangle of what
/// it is given to repaint by itself. Where that region is a single rectangle, QPainter copies a picture that stands on
/// whole pixels unfiltered pixel for pixel, scaled or not; a region of several rectangles would make it fill the
/// picture line by line instead, and hand each fill of a hundred lines or more to Qt's global thread pool and wait for
/// it, which at rest, where a few walkers leave ragged regions behind, is most of what the ground's tiles cost.
class ImageNode::Whole final : public QSGRenderNode {
 public:
  explicit Whole(QQuickWindow& window) : _window(window) {}

  void SetTexture(QSGTexture& texture) {
    // The software adaptation makes its textures from images as pixmaps, and paints its image nodes from those.
    Q_ASSERT(std::strcmp(texture.metaObject()->className(), "QSGSoftwarePixmapTexture") == 0);
    const QPixmap& pixmap = static_cast<QSGSoftwarePixmapTexture&>(texture).pixmap();
    if (pixmap.cacheKey() == _pixmap.cacheKey()) return;
    _pixmap = pixmap;
    markDirty(DirtyMaterial);
  }

  void Place(const QRectF& rect, QSGTexture::Filtering filtering) {
    if (rect == _rect && filtering == _filtering) return;
    _rect = rect;
    _filtering = filtering;
    markDirty(DirtyMaterial);
  }

  QSGTexture::Filtering Filtering() const { return _filtering; }

  RenderingFlags flags() const override {
    // As opaque as an image node of the same texture.
    return _pixmap.hasAlphaChannel() ? BoundedRectRendering : BoundedRectRendering | OpaqueRendering;
  }
  QRectF rect() const override { return _rect; }
  StateFlags changedStates() const override { return {}; }

  void render(const RenderState* state) override {
    if (_pixmap.isNull() || _rect.isEmpty()) return;
    auto* painter = static_cast<QPainter*>(
        _window.rendererInterface()->getResource(&_window, QSGRendererInterface::PainterResource));
    if (painter == nullptr) return;
    const QTransform transform = matrix()->toTransform();
    const qreal opacity = inheritedOpacity();
    painter->save();
    painter->setOpacity(opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, _filtering == QSGTexture::Linear);
    painter->setRenderHint(QPainter::Antialiasing, false);
    // What is opaque replaces what lies behind, as the renderer paints opaque image nodes.
    painter->setCompositionMode(opacity >= 1 && !_pixmap.hasAlphaChannel() ? QPainter::CompositionMode_Source
                                                                           : QPainter::CompositionMode_SourceOver);
    const std::optional<QPoint> copiedAt = _filtering == QSGTexture::Nearest ? CopiedAt(transform) : std::nullopt;
    const auto paint = [&] {
      if (copiedAt) {
        painter->setTransform(QTransform::fromTranslate(copiedAt->x(), copiedAt->y()));
        painter->drawPixmap(QPoint(), _pixmap);
      } else {
        painter->setTransform(transform);
        painter->drawPixmap(_rect, _pixmap, QRectF(QPointF(), _pixmap.size()));
      }
    };
    const QRegion* region = state->clipRegion();
    if (region == nullptr) {
      paint();
    } else {
      // The region is in the painter's own units, as a clip set without a transform of the world is. What paints into a
      // picture of another size, as an item's grab does, keeps the painter's window and viewport for that.
      for (const QRect& part : *region) {
        painter->setTransform(QTransform());
        painter->setClipRect(part, Qt::ReplaceClip);
        paint();
      }
    }
    painter->restore();
  }

 private:
  /// Where the picture lands one texel to a pixel on whole pixels, if it does. QPainter scales whatever the world's
  /// zoom places, even where that comes to one texel a pixel, and then reads each pixel by steps of a fixed-point sum;
  /// placed by whole pixels alone, the same pixels are copied as they stand, a few times faster.
  std::optional<QPoint> CopiedAt(const QTransform& transform) const {
    constexpr qreal Rounding = 1e-3;
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0 ||
        _pixmap.devicePixelRatio() != 1)
      return std::nullopt;
    const QRectF target = transform.mapRect(_rect);
    const QPointF corner(std::round(target.x()), std::round(target.y()));
    if (std::abs(target.x() - corner.x()) > Rounding || std::abs(target.y() - corner.y()) > Rounding ||
        std::abs(target.width() - _pixmap.width()) > Rounding ||
        std::abs(target.height() - _pixmap.height()) > Rounding)
      return std::nullopt;
    return corner.toPoint();
  }

  QQuickWindow& _window;
  QPixmap _pixmap;
  QRectF _rect;
  QSGTexture::Filtering _filtering = QSGTexture::Linear;
};

void ImageNode::ShowWhole(QQuickWindow& window, const QRectF& rect) {
  if (_whole == nullptr) appendChildNode(_whole = new Whole(window));
  _density = window.effectiveDevicePixelRatio();
  _whole->SetTexture(*_picture->Texture);
  _placed.reset();
  PlaceWhole(rect, QSGTexture::Linear);
}

void ImageNode::PlaceWhole(const QRectF& rect, QSGTexture::Filtering filtering) {
  // QPainter copies the picture pixel for pixel where it stands on whole pixels unfiltered, and blends each pixel from
  // four otherwise.
  _whole->Place(rect, filtering);
}

}  // namespace Platform
