#include "platform/widgets/RasterItem.h"

#include <QCache>
#include <QElapsedTimer>
#include <QPainter>
#include <memory>
#include <unordered_map>

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include "platform/assets/SpriteFrame.h"
#include "platform/effects/Renderer.h"
#include "platform/effects/ShadedImageNode.h"
#include "platform/effects/Shaders.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ImageNode.h"
#include "platform/qt/ItemTree.h"
#include "platform/widgets/StillItem.h"

namespace Platform {
namespace {

constexpr const char* GroupTintProperty = "groupTint";
constexpr const char* NearbyProperty = "paintsOnlyNearby";
constexpr int LargestSide = 4096;
/// Most of what the cache holds at a time shows as well, and is found through its picture; the rest is what a window
/// or a walker's step let go of a moment ago.
constexpr qsizetype CacheBytes = 4 << 20;

}  // namespace

/// The pixels of a paint, the part of the item that they cover, and the look that they show.
struct RasterItem::Painting {
  QImage Image;
  QRectF Rect;
  QString Key;
};

namespace {

/// What painting has taken in this frame.
std::chrono::nanoseconds spent{};
/// Whether a frame sharpens all that it shows, whatever it spends.
bool sharpensAtOnce = false;

/// Recent paintings, for items that come to show them again, as after they were hidden or far off. Those that show now
/// are found through their pictures, so the cache need not hold the pixels of all that the screen shows.
QCache<QString, RasterItem::Painting>& Cache() {
  static QCache<QString, RasterItem::Painting> cache(CacheBytes);
  return cache;
}

/// The smallest part of the image outside which every pixel is clear.
QRect ShownPart(const QImage& image) {
  int top = image.height(), bottom = -1, left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int first = 0;
    while (first < image.width() && qAlpha(line[first]) == 0) ++first;
    if (first == image.width()) continue;
    int last = image.width() - 1;
    while (qAlpha(line[last]) == 0) --last;
    top = std::min(top, y);
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void Multiply(QImage& image, Color tint) {
  const auto factor = [&](float channel) { return RoundToInt(Clamp01(channel) * Clamp01(tint.A) * 256); };
  const int red = factor(tint.R), green = factor(tint.G), blue = factor(tint.B), alpha = factor(1);
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    pixel =
        qRgba(qRed(pixel) * red >> 8, qGreen(pixel) * green >> 8, qBlue(pixel) * blue >> 8, qAlpha(pixel) * alpha >> 8);
  }
}

QString TintKey(Color tint) { return QString::asprintf("%a %a %a %a ", tint.R, tint.G, tint.B, tint.A); }

/// The painting under the tint. The items that show it so at once share one picture of it through `LivePictures`: a
/// hub shows a hundred glows of one colour, and each copy of its own would be a texture of its own as well. Its pixels
/// are not kept beyond that: a tint that passes, as the dark clubhouse of the tutorial does, would otherwise leave a
/// dark copy of every picture in the clubhouse behind, and a look that shows again is tinted afresh in a moment.
QImage Tinted(const RasterItem::Painting& painting, Color tint) {
  QImage tinted = painting.Image;
  Multiply(tinted, tint);
  return tinted;
}

/// A picture that some item shows, and where it lies in the painted rectangle.
struct LivePicture {
  std::weak_ptr<const ImageNode::Picture> Picture;
  QRectF Rect;
};

/// The pictures that show a look as it is painted, or under a tint, by the look and the tint, for as long as any item
/// shows them: an item that comes to show one takes its texture, even once the pixels have left the cache.
std::unordered_map<QString, LivePicture>& LivePictures() {
  static std::unordered_map<QString, LivePicture> pictures;
  return pictures;
}

/// Forgets the pictures that no item shows any more, once there are many.
void ForgetGonePictures() {
  static std::size_t looked = 256;
  if (LivePictures().size() < looked) return;
  std::erase_if(LivePictures(), [](const auto& entry) { return entry.second.Picture.expired(); });
  looked = std::max<std::size_t>(256, 2 * LivePictures().size());
}

QSize PixelsOf(const QRectF& rect, qreal scale) {
  return (rect.size() * scale).toSize().boundedTo({LargestSide, LargestSide});
}

/// Repaints the raster items that wait below a wholly clear item once it comes to show: they paint nothing meanwhile.
class ClearWatch final : public QObject {
 public:
  explicit ClearWatch(QQuickItem& item) : QObject(&item) {
    connect(&item, &QQuickItem::opacityChanged, this, [this, &item] {
      if (item.opacity() == 0) return;
      ++_round;
      for (const QPointer<RasterItem>& waiting : std::exchange(_waiting, {})) {
        if (waiting) waiting->Repaint();
      }
    });
  }

  /// The watch of the item, made at the first call.
  static ClearWatch& Of(QQuickItem& item) {
    for (QObject* child : item.children()) {
      if (auto* watch = dynamic_cast<ClearWatch*>(child)) return *watch;
    }
    return *new ClearWatch(item);
  }

  void Add(RasterItem& waiting) { _waiting.emplace_back(&waiting); }
  /// How often the item has come to show.
  int Round() const { return _round; }

 private:
  std::vector<QPointer<RasterItem>> _waiting;
  int _round = 0;
};

void BeginInItemUnits(QPainter& painter, QImage& image, const QRectF& rect) {
  painter.begin(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(image.width() / rect.width(), image.height() / rect.height());
  painter.translate(-rect.topLeft());
}

}  // namespace

RasterItem::RasterItem() {
  setFlag(ItemHasContents);
  // One connection for both: a connection costs a hundred bytes, and the hub has thousands of raster items.
  connect(this, &RasterItem::lookChanged, this, [this] {
    Repaint();
    Rebake();
  });
  connect(this, &RasterItem::bakedChanged, this, [this] {
    Repaint();
    // Whoever painted it, or paints it now, has to know.
    if (auto* parent = ParentOf(*this)) {
      if (auto* into = NearestAncestor<RasterItem>(*parent)) into->Repaint();
    }
  });
}

void RasterItem::SetGroupTint(QQuickItem& root, Color tint) {
  root.setProperty(GroupTintProperty, ToQt(tint));
  RefreshBelow(root);
}

void RasterItem::RefreshBelow(QQuickItem& root) {
  // A still's tiles show what lies below it under its tints.
  if (StillItem* still = StillItem::Of(root)) still->Changed();
  for (QQuickItem* item : Subtree(root)) {
    if (auto* raster = qobject_cast<RasterItem*>(item))
      raster->Repaint();
    else if (item->flags().testFlag(ItemHasContents))
      item->update();
  }
}

void RasterItem::PaintOnlyNearby(QQuickItem& root) {
  root.setProperty(NearbyProperty, true);
  RefreshBelow(root);
}

void RasterItem::RefreshNearby(QQuickItem& root) {
  // Nothing is near a window that the items are not in.
  if (root.window() == nullptr) return;
  for (QQuickItem* item : Subtree(root)) {
    auto* raster = qobject_cast<RasterItem*>(item);
    if (raster == nullptr || !raster->_paintsNearby || !raster->isVisible()) continue;
    // One that was left unpainted is painted once it comes near, and one that shows lets its picture go once it has
    // gone farther; what lies between stays as it is.
    const bool changes = raster->_away ? !raster->LiesBeyond(raster->_nearbyRect, NearbyReach)
                                       : raster->_shownScale > 0 && raster->LiesBeyond(raster->_nearbyRect, KeptReach);
    if (changes) raster->Repaint();
  }
}

bool RasterItem::StaysAway(bool isShown) {
  _paintsNearby = false;
  for (const QQuickItem* ancestor = this; ancestor != nullptr && !_paintsNearby; ancestor = ParentOf(*ancestor))
    _paintsNearby = ancestor->property(NearbyProperty).isValid();
  if (!_paintsNearby) return _away = false;
  _nearbyRect = WholeRect();
  return _away = LiesBeyond(_nearbyRect, isShown ? KeptReach : NearbyReach);
}

bool RasterItem::LiesBeyond(const QRectF& whole, qreal reach) const {
  const QSizeF size = window()->size();
  const QRectF nearby =
      QRectF(QPointF(), size)
          .adjusted(-reach * size.width(), -reach * size.height(), reach * size.width(), reach * size.height());
  return !mapRectToScene(whole).intersects(nearby);
}

bool RasterItem::WaitsClear() {
  QQuickItem* clear = this;
  while (clear != nullptr && clear->opacity() != 0) clear = ParentOf(*clear);
  if (clear == nullptr) return false;
  // Told once, however often it is painted meanwhile.
  const auto* watching = dynamic_cast<const ClearWatch*>(_clearWatch.data());
  if (watching == nullptr || watching->parent() != clear || watching->Round() != _clearRound) {
    ClearWatch& watch = ClearWatch::Of(*clear);
    watch.Add(*this);
    _clearWatch = &watch;
    _clearRound = watch.Round();
  }
  return true;
}

void RasterItem::BeginFrame() { spent = {}; }

void RasterItem::SharpenAtOnce(bool atOnce) { sharpensAtOnce = atOnce; }

void RasterItem::PrepareFrame(QQuickWindow& window) {
  BeginSpriteFrame();
  // The items whose look has changed, in the order in which the frame paints them.
  for (QQuickItem* item = QQuickWindowPrivate::get(&window)->dirtyItemList; item != nullptr;
       item = QQuickItemPrivate::get(item)->nextDirtyItem) {
    const QQuickItemPrivate& state = *QQuickItemPrivate::get(item);
    auto* raster = qobject_cast<RasterItem*>(item);
    if (raster != nullptr && (state.dirtyAttributes & QQuickItemPrivate::ContentUpdateMask) != 0)
      raster->PrepareToPaint(state.paintNode != nullptr);
  }
}

void RasterItem::PrepareToPaint(bool isShown) {
  // As updatePaintNode will decide: a baked item is painted by another, and one that only has to be sharper takes
  // its turn in a later frame.
  if (BakedInto() != nullptr || StillItem::Of(*this) != nullptr || (_onlySharper && isShown) || !isVisible() ||
      WaitsClear() || StaysAway(isShown))
    return;
  const QRectF rect = WholeRect();
  const QSize pixels = PixelsOf(rect, RasterScaleOf(*this));
  const bool trimmed = Renderer::MaterialFor(*this) == nullptr;
  if (!pixels.isEmpty() && !Cache().contains(CacheKey(rect, pixels, trimmed))) PrepareWhole(rect, pixels);
}

bool RasterItem::SharpenIfSeen() {
  if (window() == nullptr || _shownScale == 0 || _shownScale == RasterScaleOf(*this)) return false;
  if (!isVisible()) return true;
  const QRectF shown = mapRectToScene(PaintedRect());
  if (!shown.intersects(QRectF(QPointF(), window()->size()))) return true;
  if (!_repaintPending) _onlySharper = true;
  update();
  return true;
}

void RasterItem::Repaint() {
  _onlySharper = false;
  _repaintPending = true;
  update();
}

void RasterItem::ClearCache() {
  Cache().clear();
  LivePictures().clear();
}

qreal RasterItem::RasterScaleOf(QQuickItem& item) {
  const qreal density = item.window()->effectiveDevicePixelRatio();
  for (const QQuickItem* ancestor = &item; ancestor != nullptr; ancestor = ParentOf(*ancestor)) {
    if (const QVariant scale = ancestor->property("rasterScale"); scale.isValid()) return scale.toReal() * density;
  }
  return density;
}

void RasterItem::geometryChange(const QRectF& geometry, const QRectF& previous) {
  QQuickItem::geometryChange(geometry, previous);
  if (geometry.size() != previous.size()) Repaint();
  if (geometry != previous) Rebake();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change != ItemVisibleHasChanged) return;
  Rebake();
  // A hidden item lets its picture go, and is painted again once it shows.
  Repaint();
}

RasterItem* RasterItem::BakedInto() const {
  if (!_baked) return nullptr;
  QQuickItem* parent = ParentOf(*this);
  return parent != nullptr ? NearestAncestor<RasterItem>(*parent) : nullptr;
}

void RasterItem::Rebake() {
  if (RasterItem* into = BakedInto()) into->Repaint();
  if (StillItem* still = StillItem::Of(*this)) still->Changed();
}

void RasterItem::PaintWithin(QPainter& painter, QPointF corner, qreal opacity, const QQuickItem& top) const {
  Color tint = FromQt(_tint);
  for (const QQuickItem* ancestor = this; ancestor != nullptr && ancestor != &top; ancestor = ancestor->parentItem()) {
    if (const QVariant group = ancestor->property(GroupTintProperty); group.isValid())
      tint = tint * FromQt(group.value<QColor>());
  }
  // Painted as it would paint itself, and laid on the pixels on which it would stand by itself, so that it looks the
  // same pixel for pixel.
  const QRectF rect = PaintedRect();
  const qreal scale = RasterScaleOf(const_cast<RasterItem&>(*this));
  const QSize pixels = PixelsOf(rect, scale);
  if (pixels.isEmpty()) return;
  const QPointF at = mapToItem(&top, rect.topLeft()) * scale;
  const QPoint offset = QPoint(qRound(at.x()), qRound(at.y())) - QPoint(qRound(corner.x()), qRound(corner.y()));
  painter.save();
  painter.resetTransform();
  painter.setOpacity(painter.opacity() * opacity);
  if (tint != Color()) {
    // A tint multiplies what the part paints, and not what lies behind it.
    const Painting painting = Painted(rect, pixels, false);
    if (!painting.Image.isNull()) painter.drawImage(offset, Tinted(painting, tint));
  } else {
    // Straight into the tile, and only where the tile is: a part is often far larger than a tile.
    painter.setClipRect(QRect(offset, pixels), Qt::IntersectClip);
    painter.translate(offset);
    painter.scale(pixels.width() / rect.width(), pixels.height() / rect.height());
    painter.translate(-rect.topLeft());
    Paint(painter);
  }
  painter.restore();
}

std::vector<const RasterItem*> RasterItem::BakedBelow() const {
  std::vector<const RasterItem*> baked;
  for (QQuickItem* item : Subtree(const_cast<RasterItem&>(*this))) {
    const auto* raster = qobject_cast<const RasterItem*>(item);
    if (raster != nullptr && raster != this && raster->isVisible() && raster->BakedInto() == this)
      baked.push_back(raster);
  }
  return baked;
}

QRectF RasterItem::WholeRect() const {
  QRectF rect = PaintedRect();
  const QTransform toThis = ItemToWindow(*this).inverted();
  for (const RasterItem* part : BakedBelow()) rect |= (ItemToWindow(*part) * toThis).mapRect(part->PaintedRect());
  return rect;
}

QString RasterItem::WholeKey() const {
  QString key = PaintKey();
  const QTransform toThis = ItemToWindow(*this).inverted();
  for (const RasterItem* part : BakedBelow()) {
    const QTransform place = ItemToWindow(*part) * toThis;
    key += QString::asprintf("|%g %g %g %g %g %g %g %g ", place.m11(), place.m12(), place.m21(), place.m22(),
                             place.dx(), place.dy(), part->width(), part->height()) +
           part->PaintKey();
  }
  return key;
}

void RasterItem::PaintWhole(QPainter& painter) const {
  Paint(painter);
  const QTransform toThis = ItemToWindow(*this).inverted();
  for (const RasterItem* part : BakedBelow()) {
    painter.save();
    painter.setTransform(ItemToWindow(*part) * toThis, true);
    part->Paint(painter);
    painter.restore();
  }
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  _repaintPending = false;
  // Hidden windows, screens and rooms would otherwise hold the textures of all they ever showed, and windows made
  // ahead of their opening those of all they would show.
  if (BakedInto() != nullptr || StillItem::Of(*this) != nullptr || !isVisible() || WaitsClear() ||
      StaysAway(node != nullptr)) {
    _shownScale = 0;
    delete node;
    return nullptr;
  }
  const qreal scale = RasterScaleOf(*this);
  // A picture that only has to be sharper waits for a later frame once this one has spent its time on others, unless
  // frames sharpen at once.
  const bool onlySharper = std::exchange(_onlySharper, false) && node != nullptr;
  if (onlySharper && (scale == _shownScale || (spent >= SharpeningBudget && !sharpensAtOnce))) return node;
  // What takes long to paint, as a large drawing does, is painted on another thread first.
  if (onlySharper && !sharpensAtOnce) {
    const QRectF rect = WholeRect();
    const QSize pixels = PixelsOf(rect, scale);
    const bool trimmed = Renderer::MaterialFor(*this) == nullptr;
    if (!pixels.isEmpty() && !Cache().contains(CacheKey(rect, pixels, trimmed)) && !PrepareWhole(rect, pixels))
      return node;
  }
  _shownScale = scale;
  QElapsedTimer timer;
  timer.start();
  QSGNode* shown = Shown(node, scale);
  spent += std::chrono::nanoseconds(timer.nsecsElapsed());
  return shown;
}

QSGNode* RasterItem::Shown(QSGNode* node, qreal scale) {
  const Material* material = Renderer::MaterialFor(*this);
  const QRectF whole = WholeRect();
  const QSize pixels = PixelsOf(whole, scale);
  if (!pixels.isEmpty() && material == nullptr && !VisiblePart()) return ShownPlain(node, whole, pixels);
  // Materials read the picture as the item's whole rectangle, so only a plain picture loses its clear edges.
  const Painting painting = pixels.isEmpty() ? Painting() : Painted(whole, pixels, material == nullptr);
  if (painting.Image.isNull()) {
    delete node;
    return nullptr;
  }
  const QRectF rect = painting.Rect;
  QImage image = Finished(painting, rect);
  const bool isShaded = material && Shaders::IsDrawn(material->ShaderName());
  const bool isSoftware = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  // The software renderer runs no programs, so there the picture fades as a whole.
  if (const float clearing = isShaded && isSoftware ? Shaders::AreaClearing(*material, *this) : 0; clearing > 0)
    Multiply(image, Color().WithAlpha(1 - clearing));
  if (isShaded && !isSoftware) {
    auto* shaded = dynamic_cast<ShadedImageNode*>(node);
    if (shaded == nullptr) {
      delete node;
      shaded = new ShadedImageNode;
    }
    shaded->Show(*window(), image, rect, Shaders::AreaClearing(*material, *this));
    return shaded;
  }
  auto* shown = dynamic_cast<ImageNode*>(node);
  if (shown == nullptr) {
    delete node;
    shown = new ImageNode;
  }
  shown->Show(*window(), image, rect);
  return shown;
}

QSGNode* RasterItem::ShownPlain(QSGNode* node, const QRectF& whole, QSize pixels) {
  const Color tint = Tint();
  const QString key = CacheKey(whole, pixels, true);
  const QString look = tint != Color() ? TintKey(tint) + key : key;
  std::shared_ptr<const ImageNode::Picture> picture;
  QRectF rect;
  if (const auto live = LivePictures().find(look); live != LivePictures().end()) {
    picture = live->second.Picture.lock();
    rect = live->second.Rect.translated(whole.topLeft());
  }
  if (picture == nullptr) {
    const Painting painting = Painted(whole, pixels, true);
    if (painting.Image.isNull()) {
      delete node;
      return nullptr;
    }
    picture = ImageNode::PictureOf(*window(), tint != Color() ? Tinted(painting, tint) : painting.Image);
    rect = painting.Rect;
    LivePictures()[look] = {picture, rect.translated(-whole.topLeft())};
    ForgetGonePictures();
  }
  auto* shown = dynamic_cast<ImageNode*>(node);
  if (shown == nullptr) {
    delete node;
    shown = new ImageNode;
  }
  shown->Show(*window(), std::move(picture), rect);
  return shown;
}

QString RasterItem::CacheKey(const QRectF& rect, QSize pixels, bool trimmed) const {
  // Items that paint alike at another place of their rectangle share the pixels, each at its own place.
  return QString("%1 %2 %3 %4 %5 ")
             .arg(pixels.width())
             .arg(pixels.height())
             .arg(rect.width())
             .arg(rect.height())
             .arg(trimmed) +
         WholeKey();
}

bool RasterItem::PrepareWhole(const QRectF& rect, QSize pixels) const {
  // As the painter is set up to paint the whole.
  const QTransform toPixels = QTransform()
                                  .scale(pixels.width() / rect.width(), pixels.height() / rect.height())
                                  .translate(-rect.x(), -rect.y());
  bool ready = Prepare(toPixels);
  const QTransform toThis = ItemToWindow(*this).inverted();
  for (const RasterItem* part : BakedBelow()) ready = part->Prepare(ItemToWindow(*part) * toThis * toPixels) && ready;
  return ready;
}

RasterItem::Painting RasterItem::Painted(const QRectF& rect, QSize pixels, bool trimmed) const {
  const QString key = CacheKey(rect, pixels, trimmed);
  const auto placed = [&rect](const Painting& painting) {
    return Painting{painting.Image, painting.Rect.translated(rect.topLeft()), painting.Key};
  };
  if (const Painting* cached = Cache().object(key)) return placed(*cached);

  // The hub's first frame shows a hundred pictures, the ground's tiles among them, that would otherwise each be copied
  // once more on the main thread.
  QImage image = BakedBelow().empty() ? PaintedAsIs(rect, pixels) : QImage();
  if (image.size() != pixels || image.format() != QImage::Format_ARGB32_Premultiplied) {
    image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter;
    BeginInItemUnits(painter, image, rect);
    PaintWhole(painter);
    painter.end();
  }
  // Clear margins cost the renderer as much as what shows, and text has wide ones.
  Painting painting{image, QRectF(QPointF(), rect.size()), key};
  if (trimmed) {
    const QRect part = ShownPart(image);
    // One clear pixel stays around, which a smooth scale blends into the edge as before.
    const QRect shown = part.isEmpty() ? part : part.adjusted(-1, -1, 1, 1) & image.rect();
    const qreal across = rect.width() / pixels.width(), down = rect.height() / pixels.height();
    painting =
        shown.isEmpty()
            ? Painting()
            : Painting{shown == image.rect() ? image : image.copy(shown),
                       QRectF(shown.x() * across, shown.y() * down, shown.width() * across, shown.height() * down),
                       key};
  }
  Cache().insert(key, new Painting(painting), std::max<qsizetype>(painting.Image.sizeInBytes(), 1));
  return placed(painting);
}

Color RasterItem::Tint() const {
  Color tint = FromQt(_tint);
  for (const QQuickItem* ancestor = this; ancestor != nullptr; ancestor = ParentOf(*ancestor)) {
    if (const QVariant group = ancestor->property(GroupTintProperty); group.isValid())
      tint = tint * FromQt(group.value<QColor>());
  }
  return tint;
}

QImage RasterItem::Finished(const Painting& painting, const QRectF& rect) {
  // What a material or a hidden part makes of the picture is the item's own.
  QImage image = painting.Image;
  const Color tint = Tint();
  const Material* material = Renderer::MaterialFor(*this);
  auto hidden = VisiblePart();
  if (material != nullptr) Shaders::Run(*material, image);
  if (tint != Color()) Multiply(image, tint);

  if (hidden) {
    // With the odd-even rule, a frame around the visible part turns it into a hole.
    hidden->addRect(hidden->boundingRect().united(rect).adjusted(-1, -1, 1, 1));
    QPainter painter;
    BeginInItemUnits(painter, image, rect);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(*hidden, Qt::black);
  }
  return image;
}

}  // namespace Platform
