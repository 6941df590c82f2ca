#include "platform/widgets/RasterItem.h"

#include <QCache>
#include <QPainter>

#include "platform/effects/Renderer.h"
#include "platform/effects/ShadedImageNode.h"
#include "platform/effects/Shaders.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ImageNode.h"
#include "platform/qt/ItemTree.h"

namespace Platform {
namespace {

constexpr const char* GroupTintProperty = "groupTint";
constexpr int LargestSide = 4096;
constexpr qsizetype CacheBytes = 48 << 20;

QCache<QString, QImage>& Cache() {
  static QCache<QString, QImage> cache(CacheBytes);
  return cache;
}

void Multiply(QImage& image, Color tint) {
  const auto factor = [&](float channel) { return RoundToInt(Clamp01(channel) * Clamp01(tint.A) * 256); };
  const int red = factor(tint.R), green = factor(tint.G), blue = factor(tint.B), alpha = factor(1);
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    pixel =
        qRgba(qRed(pixel) * red >> 8, qGreen(pixel) * green >> 8, qBlue(pixel) * blue >> 8, qAlpha(pixel) * alpha >> 8);
  }
}

void BeginInItemUnits(QPainter& painter, QImage& image, const QRectF& rect) {
  painter.begin(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(image.width() / rect.width(), image.height() / rect.height());
  painter.translate(-rect.topLeft());
}

}  // namespace

RasterItem::RasterItem() {
  setFlag(ItemHasContents);
  connect(this, &RasterItem::lookChanged, this, &QQuickItem::update);
}

void RasterItem::SetGroupTint(QQuickItem& root, Color tint) {
  root.setProperty(GroupTintProperty, ToQt(tint));
  RefreshBelow(root);
}

void RasterItem::RefreshBelow(QQuickItem& root) {
  for (QQuickItem* item : Subtree(root)) {
    if (item->flags().testFlag(ItemHasContents)) item->update();
  }
}

void RasterItem::ClearCache() { Cache().clear(); }

qreal RasterItem::RasterScaleOf(QQuickItem& item) {
  const qreal density = item.window()->effectiveDevicePixelRatio();
  for (const QQuickItem* ancestor = &item; ancestor != nullptr; ancestor = ParentOf(*ancestor)) {
    if (const QVariant scale = ancestor->property("rasterScale"); scale.isValid()) return scale.toReal() * density;
  }
  return density;
}

void RasterItem::geometryChange(const QRectF& geometry, const QRectF& previous) {
  QQuickItem::geometryChange(geometry, previous);
  if (geometry.size() != previous.size()) update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  const QRectF rect = PaintedRect();
  const QSize pixels = (rect.size() * RasterScaleOf(*this)).toSize().boundedTo({LargestSide, LargestSide});
  if (pixels.isEmpty()) {
    delete node;
    return nullptr;
  }
  QImage image = Finished(Painted(rect, pixels), rect);
  const Material* material = Renderer::MaterialFor(*this);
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

QImage RasterItem::Painted(const QRectF& rect, QSize pixels) const {
  const QString key =
      QString("%1 %2 %3 %4 ").arg(pixels.width()).arg(pixels.height()).arg(rect.width()).arg(rect.height()) +
      PaintKey();
  if (const QImage* cached = Cache().object(key)) return *cached;

  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter;
  BeginInItemUnits(painter, image, rect);
  Paint(painter);
  painter.end();
  Cache().insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

QImage RasterItem::Finished(QImage image, const QRectF& rect) {
  Color tint = FromQt(_tint);
  for (const QQuickItem* ancestor = this; ancestor != nullptr; ancestor = ParentOf(*ancestor)) {
    if (const QVariant group = ancestor->property(GroupTintProperty); group.isValid())
      tint = tint * FromQt(group.value<QColor>());
  }
  if (const Material* material = Renderer::MaterialFor(*this)) Shaders::Run(*material, image);
  if (tint != Color()) Multiply(image, tint);

  if (auto hidden = VisiblePart()) {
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
