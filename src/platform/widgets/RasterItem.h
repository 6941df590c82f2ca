#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QQuickItem>
#include <chrono>
#include <optional>

#include "platform/math/Geometry.h"

namespace Platform {

/// An item that is painted once, at the resolution at which it appears on screen, and from then on drawn as a plain
/// texture. Items that look the same share their pixels. This is as cheap for the software renderer as for OpenGL.
class RasterItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY lookChanged)
  /// Painted into the picture of the nearest raster item that encloses it, rather than shown on its own: for parts
  /// that stay in their place within it, so that they cost no texture and no blending of their own. The part's own
  /// changes of look, size, place and visibility repaint the enclosing item, but not the moves of the items between
  /// the two; its tint, opacity and material are those of the enclosing item.
  Q_PROPERTY(bool baked MEMBER _baked NOTIFY bakedChanged)

 public:
  struct Painting;

  RasterItem();

  /// Multiplies the colours of all raster items below `root`.
  static void SetGroupTint(QQuickItem& root, Color tint);
  /// For when the items below `root` appear at another scale or under another tint.
  static void RefreshBelow(QQuickItem& root);
  static void ClearCache();

  /// Screen pixels to a unit of the item, not counting passing animations.
  static qreal RasterScaleOf(QQuickItem& item);

  /// How far beyond the window's edges, in parts of its width and height, the raster items below a root that paints
  /// only what is nearby are painted, ahead of the camera that comes to them. An item is painted in the frame after it
  /// comes that near, and the map looks around whenever the camera has moved by a sixteenth of a window, so a quarter
  /// of a window is ample ahead of any pan. What is painted, and how often, does not depend on the reach; but each
  /// further part of a window would hold the textures of the map's pictures there.
  static constexpr qreal NearbyReach = 0.25;
  /// How far beyond the edges such an item that shows a picture keeps it, so that a camera that moves to and fro
  /// does not paint the same items again and again.
  static constexpr qreal KeptReach = 0.5;
  /// Lets the raster items below `root` be painted only while they lie near the window, as a large map's are: the
  /// rest would hold many screens' worth of textures.
  static void PaintOnlyNearby(QQuickItem& root);
  /// For when the items below such a root may have come near or gone far, as when a camera moves.
  static void RefreshNearby(QQuickItem& root);

  /// How long painting may take in a frame before pictures that only have to be sharper wait for the next.
  static constexpr std::chrono::microseconds SharpeningBudget{4000};
  /// Starts the budget of the next frame.
  static void BeginFrame();
  /// On, a picture that only has to be sharper is painted afresh in the next frame that draws it, whatever the budget,
  /// and whether or not another thread has painted its drawing ahead.
  static void SharpenAtOnce(bool atOnce);
  /// Before the window's next frame paints its items one after another: lets what they show be made ready meanwhile,
  /// as drawings are painted side by side on other threads.
  static void PrepareFrame(QQuickWindow& window);
  /// For when the item appears at another scale: it keeps its picture, a little soft or too fine, until it is seen and
  /// a frame has the time to paint it afresh. True while it still waits.
  bool SharpenIfSeen();
  /// The scale at which the picture that it shows was painted; 0 before it is painted, and while it is baked.
  qreal ShownScale() const { return _shownScale; }
  /// For when the item looks otherwise: painted afresh in the next frame, whatever the budget.
  void Repaint();

  Q_SIGNAL void lookChanged();
  Q_SIGNAL void bakedChanged();

 protected:
  friend class StillItem;
  friend class StillTile;

  /// What is painted, in the item's coordinates; it may reach beyond the item.
  virtual QRectF PaintedRect() const { return boundingRect(); }
  /// Equal for items that paint the same into a PaintedRect of the same size.
  virtual QString PaintKey() const = 0;
  virtual void Paint(QPainter& painter) const = 0;
  /// True if painting with this transform from the item's coordinates to the pixels is quick. If it is not, it may be
  /// made quick for a later frame.
  virtual bool Prepare(const QTransform& /*toPixels*/) const { return true; }
  /// The part that shows, if not all of it does. It changes without a new Paint.
  virtual std::optional<QPainterPath> VisiblePart() const { return std::nullopt; }
  /// What Paint would paint into a clear picture of `pixels` that covers `rect`, if that is an image as it stands, as a
  /// picture's sprite that fills what it paints is: then it is taken as it is rather than painted over. Null if not.
  virtual QImage PaintedAsIs(const QRectF& /*rect*/, QSize /*pixels*/) const { return {}; }

  void geometryChange(const QRectF& geometry, const QRectF& previous) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
  QSGNode* Shown(QSGNode* node, qreal scale);
  /// What the item paints, trimmed to the pixels that show.
  QString CacheKey(const QRectF& rect, QSize pixels, bool trimmed) const;
  /// Whether all that paints the whole is quick to paint, and if not, it is made quick for a later frame.
  bool PrepareWhole(const QRectF& rect, QSize pixels) const;
  /// For an item that the next frame paints afresh. `isShown` if it shows a picture already.
  void PrepareToPaint(bool isShown);
  Painting Painted(const QRectF& rect, QSize pixels, bool trimmed) const;
  /// Shows the painting as it is, or under the tint, through the picture of the items that show it so already.
  QSGNode* ShownPlain(QSGNode* node, const QRectF& whole, QSize pixels);
  /// Its own tint, with those of the groups that it belongs to.
  Color Tint() const;
  /// The painting as the item shows it, through its material and with its hidden part cut away.
  QImage Finished(const Painting& painting, const QRectF& rect);

  /// The raster item that paints this one, if it is baked.
  RasterItem* BakedInto() const;
  /// The baked raster items that this one paints, in the order in which they are drawn.
  std::vector<const RasterItem*> BakedBelow() const;
  /// What is painted, baked parts included.
  QRectF WholeRect() const;
  QString WholeKey() const;
  void PaintWhole(QPainter& painter) const;
  /// Tells the item that paints this one that it changed.
  void Rebake();
  /// Paints it into a tile of the still `top` whose corner lies at `corner` in pixels of the still's painting: as it
  /// would show by itself, under its tint and those of the groups below `top`, at `opacity`.
  void PaintWithin(QPainter& painter, QPointF corner, qreal opacity, const QQuickItem& top) const;
  /// Whether the item shows nothing for lying far from the window, where that counts; `isShown` if it shows a picture.
  bool StaysAway(bool isShown);
  /// True if what the item paints, `whole` in its own coordinates, lies farther than `reach` beyond the window.
  bool LiesBeyond(const QRectF& whole, qreal reach) const;
  /// Whether it or an item that holds it is wholly clear, as a window made ahead of its opening waits; if so, it is
  /// painted again once that item is no longer.
  bool WaitsClear();

  QColor _tint = Qt::white;
  bool _baked = false;
  qreal _shownScale = 0;
  bool _onlySharper = false;
  /// A Repaint that the next frame has still to paint: a sharpening meanwhile does not put it off.
  bool _repaintPending = false;
  /// Whether it paints only while it lies nearby, and if so, what it painted last or would have.
  bool _paintsNearby = false;
  QRectF _nearbyRect;
  bool _away = false;
  /// What tells it when the clear item that holds it comes to show.
  QPointer<QObject> _clearWatch;
  int _clearRound = 0;
};

}  // namespace Platform
