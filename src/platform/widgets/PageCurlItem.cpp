/*
 * Turns the papers of a book by mouse or by code, and draws the moving paper as a curl above the
 * live pages. Begin starts a turn and asks for pictures of three faces, which arrive later; Finish
 * ends it, moves the current paper and lays the pages out again. A drag and the animation both
 * steer through MoveCorner, which writes one corner point into the curl. When the surface
 * repaints, it derives the whole fold from that point, then fills textured triangles or, under the
 * software renderer, paints an image. Until the front's picture is there, the live pages stay in
 * view.
 */
#include "platform/widgets/PageCurlItem.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGTextureMaterial>
#include <QSGVertexColorMaterial>
#include <QStyleHints>
#include <QTimer>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/scene/ViewDeclaration.h"
#include "platform/widgets/RasterItem.h"

namespace Platform {
namespace {

using Side = PageCurlItem::Side;

// Place also compares against this height to decide which pages take input, so a page at another
// height is shown but disabled.
constexpr qreal ZOpen = 2;
constexpr qreal ZBelow = 1;
constexpr qreal ZSurface = 1000;
/// How high the corner of a paper that code turns rises, in heights of the page.
constexpr qreal Lift = 0.18;

qreal Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
qreal Length(QPointF a) { return std::hypot(a.x(), a.y()); }

/// The part of a convex polygon on the side of the line through `through` against which `normal` points.
QPolygonF CutOff(const QPolygonF& polygon, QPointF through, QPointF normal) {
  // Walks the edges once, keeping corners at or behind the line and adding a point where an edge
  // crosses it. With distances -1 and 3 the crossing lies at -1 / (-1 - 3), a quarter of the way
  // along. A corner exactly on the line may come out twice, which adds only triangles without
  // area. A polygon wholly beyond the line gives an empty one.
  QPolygonF kept;
  const auto distance = [&](QPointF point) { return Dot(point - through, normal); };
  for (qsizetype i = 0; i < polygon.size(); ++i) {
    const QPointF a = polygon[i];
    const QPointF b = polygon[(i + 1) % polygon.size()];
    const qreal da = distance(a);
    const qreal db = distance(b);
    if (da <= 0) kept << a;
    if ((da < 0) != (db < 0) && da != db) kept << a + (b - a) * (da / (da - db));
  }
  return kept;
}

// The direction must have length one, or the matrix would scale as well as mirror. The translation
// is chosen so that `through` stays where it is: for a vertical line through (100, 0), x becomes
// 200 - x and y is kept.
QTransform ReflectionAcross(QPointF through, QPointF direction) {
  const qreal x = direction.x();
  const qreal y = direction.y();
  const qreal r00 = 2 * x * x - 1;
  const qreal r01 = 2 * x * y;
  const qreal r11 = 2 * y * y - 1;
  const QPointF moved(r00 * through.x() + r01 * through.y(), r01 * through.x() + r11 * through.y());
  return {r00, r01, r01, r11, through.x() - moved.x(), through.y() - moved.y()};
}

QPainterPath PathOf(const QPolygonF& polygon) {
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

/// Where a turning paper lies: the part of its page that still lies flat, the part that is lifted (as it was before it
/// was lifted), and the fold between them, across which the lifted part is mirrored.
struct FoldShape {
  // The half of the book where the paper lay before the turn; `Turned` is the half it is going to.
  QRectF Flat;
  QRectF Turned;
  QPolygonF Lying;
  QPolygonF Lifted;
  QPointF Fold;
  // Unit vector across the fold, pointing from the moved corner back to where it rested, so the
  // lifted part lies on its positive side.
  QPointF Normal;
  QTransform Reflection;
  // How far the shadow reaches from the fold, in the item's units.
  qreal Shade = 0;
};

// The fold is the line halfway between the corner's resting place and where it is now, at right
// angles to the pull, so mirroring across it carries the one onto the other. With pages 400 by 600
// and the right corner pulled from (800, 600) to (600, 600), the fold stands at x = 700: 400 to
// 700 still lies, and 700 to 800 is lifted and shows over 600 to 700.
std::optional<FoldShape> ShapeOf(const PageCurlItem::Curl& curl, qreal pageWidth, qreal height) {
  const bool right = curl.Turning == Side::Right;
  FoldShape shape{.Flat = QRectF(right ? pageWidth : 0, 0, pageWidth, height),
                  .Turned = QRectF(right ? 0 : pageWidth, 0, pageWidth, height)};
  const QPointF rest = right ? shape.Flat.bottomRight() : shape.Flat.bottomLeft();
  const QPointF pull = rest - curl.Corner;
  const qreal pulled = Length(pull);
  // A corner that has hardly moved gives no usable direction, and the division below would blow up
  // at zero. The callers then draw the page flat.
  if (pulled < 0.5) return std::nullopt;
  shape.Normal = pull / pulled;
  shape.Fold = (rest + curl.Corner) / 2;
  shape.Lying = CutOff(QPolygonF(shape.Flat), shape.Fold, shape.Normal);
  shape.Lifted = CutOff(QPolygonF(shape.Flat), shape.Fold, -shape.Normal);
  shape.Reflection = ReflectionAcross(shape.Fold, {-shape.Normal.y(), shape.Normal.x()});
  shape.Shade = std::min(pulled * 0.25, pageWidth * 0.18);
  return shape;
}

/// Where a point of the lifted part shows on the back of the paper, as a share of the page.
QPointF BackOf(const FoldShape& shape, QPointF point) {
  // The edge that both halves share. The back is laid out as if the paper had turned fully over
  // it: with pages 400 wide turning from the right, the outer edge at 800 shows the back's share
  // 0, and a point at 500 shows 0.75.
  const qreal spine = shape.Flat.left() == 0 ? shape.Flat.right() : shape.Flat.left();
  return {((2 * spine) - point.x() - shape.Turned.left()) / shape.Turned.width(), point.y() / shape.Turned.height()};
}

QPointF FrontOf(const FoldShape& shape, QPointF point) {
  return {(point.x() - shape.Flat.left()) / shape.Flat.width(), point.y() / shape.Flat.height()};
}

/// The software renderer's way: the curl painted into one picture, from the pictures of its faces.
void PaintCurl(QPainter& painter, const PageCurlItem::Curl& curl, qreal pageWidth, qreal height, QColor shadow,
               const QTransform& toPixels) {
  // The faces are, in order, the side that is being lifted, its back, and the page that comes into
  // view beneath.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setTransform(toPixels);
  const std::optional<FoldShape> shape = ShapeOf(curl, pageWidth, height);
  if (!shape) {
    painter.drawImage(QRectF(curl.Turning == Side::Right ? pageWidth : 0, 0, pageWidth, height), curl.Faces[0]);
    return;
  }
  if (shape->Lying.size() > 2) {
    painter.setClipPath(PathOf(shape->Lying));
    painter.drawImage(shape->Flat, curl.Faces[0]);
  }
  // With nothing lifted there is neither an uncovered page nor a back to paint.
  if (shape->Lifted.size() < 3) return;
  const QPointF fold = shape->Fold;
  const QPointF normal = shape->Normal;
  painter.setClipPath(PathOf(shape->Lifted));
  painter.drawImage(shape->Flat, curl.Faces[2]);
  QLinearGradient under(fold, fold + normal * shape->Shade);
  under.setColorAt(0, QColor(shadow.red(), shadow.green(), shadow.blue(), 90));
  under.setColorAt(1, QColor(shadow.red(), shadow.green(), shadow.blue(), 0));
  painter.fillPath(PathOf(shape->Lifted), under);

  // The back of the paper: the mirror image of the lifted part, turned over the fold.
  const QTransform mirror(-1, 0, 0, 1, 2 * pageWidth, 0);
  // The clip is set under the reflection, so it lands where the lifted part shows after mirroring.
  // It stays there when the next transform replaces this one to place the picture.
  painter.setTransform(shape->Reflection * toPixels);
  painter.setClipPath(PathOf(shape->Lifted));
  // Applied from left to right: the picture moves to the half it will end on, is mirrored over the
  // spine onto the half it comes from, and is then mirrored over the fold. The two mirrorings
  // cancel out, so the back reads the right way round.
  painter.setTransform(QTransform::fromTranslate(shape->Turned.left(), 0) * mirror * shape->Reflection * toPixels);
  painter.drawImage(QRectF(0, 0, pageWidth, height), curl.Faces[1]);
  painter.setTransform(toPixels);
  const QPainterPath back = PathOf(shape->Lifted) * shape->Reflection;
  painter.setClipPath(back);
  // The back lies on the other side of the fold from the uncovered page, so its shading runs
  // against the normal. It is darkest at the fold, passes through a faint highlight and fades out.
  QLinearGradient shading(fold, fold - normal * shape->Shade * 0.8);
  shading.setColorAt(0, QColor(shadow.red(), shadow.green(), shadow.blue(), 80));
  shading.setColorAt(0.4, QColor(255, 255, 255, 30));
  shading.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillPath(back, shading);
}

/// The graphics card's way: the faces as textures, taken once a turn, on triangles that follow the fold.
class CurlNode final : public QSGNode {
 public:
  // The nodes start without vertices and are filled by Update. Being children, they are deleted
  // together with this node.
  CurlNode() {
    for (auto& face : _faces) face = Add(new QSGTextureMaterial, QSGGeometry::defaultAttributes_TexturedPoint2D());
    _underShadow = Add(new QSGVertexColorMaterial, QSGGeometry::defaultAttributes_ColoredPoint2D());
    _backShading = Add(new QSGVertexColorMaterial, QSGGeometry::defaultAttributes_ColoredPoint2D());
    // Drawn in this order: the flat part, the uncovered page and its shadow, then the back over them.
    for (QSGGeometryNode* node : {_faces[0], _faces[2], _underShadow, _faces[1], _backShading}) appendChildNode(node);
  }

  void Update(QQuickWindow& window, const PageCurlItem::Curl& curl, qreal pageWidth, qreal height, QColor shadow) {
    // A texture is uploaded again only when its picture changes, so moving the corner costs just
    // new vertices. The texture is checked besides the key because a null picture has the key 0,
    // which is also what the keys start with.
    for (std::size_t face = 0; face < _faces.size(); ++face) {
      if (_keys[face] == curl.Faces[face].cacheKey() && _textures[face]) continue;
      _keys[face] = curl.Faces[face].cacheKey();
      _textures[face].reset(window.createTextureFromImage(curl.Faces[face]));
      auto* material = static_cast<QSGTextureMaterial*>(_faces[face]->material());
      material->setTexture(_textures[face].get());
      material->setFiltering(QSGTexture::Linear);
      _faces[face]->markDirty(DirtyMaterial);
    }
    const std::optional<FoldShape> shape = ShapeOf(curl, pageWidth, height);
    if (!shape) {
      // Without a fold the whole page is one flat polygon, and the other nodes are emptied so that
      // nothing of an earlier fold stays on screen.
      const QRectF flat(curl.Turning == Side::Right ? pageWidth : 0, 0, pageWidth, height);
      const FoldShape still{.Flat = flat, .Lying = QPolygonF(flat)};
      Fill(*_faces[0], still.Lying, [&](QPointF point) { return std::pair(point, FrontOf(still, point)); });
      for (QSGGeometryNode* node : {_faces[1], _faces[2], _underShadow, _backShading}) Clear(*node);
      return;
    }
    const FoldShape& fold = *shape;
    Fill(*_faces[0], fold.Lying, [&](QPointF point) { return std::pair(point, FrontOf(fold, point)); });
    Fill(*_faces[2], fold.Lifted, [&](QPointF point) { return std::pair(point, FrontOf(fold, point)); });
    Fill(*_faces[1], fold.Lifted,
         [&](QPointF point) { return std::pair(fold.Reflection.map(point), BackOf(fold, point)); });
    // Colours are interpolated between the corners of a triangle, so the shadow needs corners of
    // its own where it ends. Over the whole lifted part it would fade towards the far corners
    // instead of within `Shade`. In this strip the alpha falls from 0.35 at the fold to 0 at the
    // edge, with 0.175 halfway.
    const QPolygonF near = CutOff(fold.Lifted, fold.Fold + fold.Normal * fold.Shade, fold.Normal);
    Shade(
        *_underShadow, near,
        [&](QPointF point) {
          return std::pair(point, 0.35 * (1 - std::clamp(Dot(point - fold.Fold, fold.Normal) / fold.Shade, 0.0, 1.0)));
        },
        shadow);
    const qreal backShade = fold.Shade * 0.8;
    // The same strip on the mirrored part, measured the other way from the fold.
    const QPolygonF back = CutOff(fold.Reflection.map(fold.Lifted), fold.Fold - fold.Normal * backShade, -fold.Normal);
    Shade(
        *_backShading, back,
        [&](QPointF point) {
          return std::pair(point, 0.3 * (1 - std::clamp(Dot(point - fold.Fold, -fold.Normal) / backShade, 0.0, 1.0)));
        },
        shadow);
  }

 private:
  // The node owns its geometry and material, so callers keep no track of them. Blending is needed
  // for the fading shadows and for faces that are partly or wholly clear.
  static QSGGeometryNode* Add(QSGMaterial* material, const QSGGeometry::AttributeSet& attributes) {
    auto* node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(attributes, 0));
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setMaterial(material);
    node->setFlags(OwnsGeometry | OwnsMaterial);
    material->setFlag(QSGMaterial::Blending);
    return node;
  }

  static void Clear(QSGGeometryNode& node) {
    node.geometry()->allocate(0);
    node.markDirty(DirtyGeometry);
  }

  /// A fan of triangles over a convex polygon: where each corner shows, and what it shows.
  template <class Corner>
  static void Fill(QSGGeometryNode& node, const QPolygonF& polygon, const Corner& corner) {
    QSGGeometry& geometry = *node.geometry();
    const auto corners = static_cast<int>(polygon.size());
    // A fan over n corners takes n - 2 triangles of three vertices each, so five corners need
    // nine. Below three corners nothing is allocated, and the loop does not run either.
    geometry.allocate(corners >= 3 ? 3 * (corners - 2) : 0);
    auto* vertex = geometry.vertexDataAsTexturedPoint2D();
    for (int i = 1; i + 1 < corners; ++i) {
      for (const QPointF point : {polygon[0], polygon[i], polygon[i + 1]}) {
        const auto [at, texture] = corner(point);
        (vertex++)->set(float(at.x()), float(at.y()), float(texture.x()), float(texture.y()));
      }
    }
    node.markDirty(DirtyGeometry);
  }

  template <class Corner>
  static void Shade(QSGGeometryNode& node, const QPolygonF& polygon, const Corner& corner, QColor colour) {
    // Makes the same fan as Fill, with a colour for each vertex. The material expects colours
    // already multiplied by their alpha: a red of 200 at 0.35 is stored as 70, beside an alpha of
    // 89. The alpha of `colour` itself is not used.
    QSGGeometry& geometry = *node.geometry();
    const auto corners = static_cast<int>(polygon.size());
    geometry.allocate(corners >= 3 ? 3 * (corners - 2) : 0);
    auto* vertex = geometry.vertexDataAsColoredPoint2D();
    for (int i = 1; i + 1 < corners; ++i) {
      for (const QPointF point : {polygon[0], polygon[i], polygon[i + 1]}) {
        const auto [at, alpha] = corner(point);
        const auto channel = [alpha](int value) { return static_cast<uchar>(std::lround(value * alpha)); };
        (vertex++)->set(float(at.x()), float(at.y()), channel(colour.red()), channel(colour.green()),
                        channel(colour.blue()), channel(255));
      }
    }
    node.markDirty(DirtyGeometry);
  }

  std::array<QSGGeometryNode*, 3> _faces{};
  QSGGeometryNode* _underShadow = nullptr;
  QSGGeometryNode* _backShading = nullptr;
  // Held here because a texture material does not own the texture that it points to.
  std::array<std::unique_ptr<QSGTexture>, 3> _textures;
  std::array<qint64, 3> _keys{};
};

/// Draws the curl above the pages of its book.
class CurlSurface final : public QQuickItem {
 public:
  explicit CurlSurface(PageCurlItem& book) : QQuickItem(&book), _book(book) {
    // Without this flag the scene graph never asks the item for a node.
    setFlag(ItemHasContents);
    setZ(ZSurface);
  }

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
    const auto& curl = _book.CurrentCurl();
    const bool drawn = curl.Turning != Side::None && !curl.Faces[0].isNull() && width() > 0 && height() > 0;
    // Between turns, and until the front's picture has arrived, there is nothing to draw.
    // Returning null takes the old node out of the scene, so it has to be deleted here.
    if (!drawn) {
      delete old;
      return nullptr;
    }
    const QColor shadow = _book.property("shadowColor").value<QColor>();
    // The two branches make different kinds of node, and each casts the old one to its own kind.
    // That holds because a window keeps its graphics API.
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
      auto* node = old != nullptr ? static_cast<CurlNode*>(old) : new CurlNode;
      node->Update(*window(), curl, _book.PageWidth(), height(), shadow);
      return node;
    }
    const qreal scale = RasterItem::RasterScaleOf(*this);
    const QSize pixels(static_cast<int>(std::ceil(width() * scale)), static_cast<int>(std::ceil(height() * scale)));
    if (_canvas.size() != pixels) _canvas = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // The canvas is reused while its size stays the same, so the last frame's curl has to be wiped
    // first.
    _canvas.fill(Qt::transparent);
    {
      // The painter must be finished before the canvas becomes a texture, hence the block of its
      // own.
      QPainter painter(&_canvas);
      PaintCurl(painter, curl, _book.PageWidth(), height(), shadow, QTransform::fromScale(scale, scale));
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (node == nullptr) {
      node = window()->createImageNode();
      // Each frame sets a new texture; owning it makes the node delete the one before.
      node->setOwnsTexture(true);
      node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(window()->createTextureFromImage(_canvas));
    node->setRect(boundingRect());
    return node;
  }

  PageCurlItem& _book;
  QImage _canvas;
};

}  // namespace

PageCurlItem::PageCurlItem() {
  ViewDeclaration::DeclareWidget(*this, "PageCurl");
  setAcceptedMouseButtons(Qt::LeftButton);
  // Lets the book see presses and moves that go to items inside its pages, so a drag can begin on
  // top of them.
  setFiltersChildMouseEvents(true);
  _surface = new CurlSurface(*this);
  // The animation yields only the progress from 0 to 1; AnimateTo supplies the path for each turn.
  _animation.setStartValue(0.0);
  _animation.setEndValue(1.0);
}

PageCurlItem::~PageCurlItem() = default;

QVariantList PageCurlItem::Pages() const {
  QVariantList pages;
  for (const auto& page : _pages) pages << QVariant::fromValue(page.data());
  return pages;
}

void PageCurlItem::SetPages(const QVariantList& pages) {
  _pages.clear();
  for (const QVariant& page : pages) _pages.emplace_back(page.value<QQuickItem*>());
  Layout();
  pagesChanged();
}

// Pages come in pairs, front before back: paper 1 has pages 2 and 3. A number outside the book
// gives null, so callers may ask for the neighbours of the first and last papers without checking.
QQuickItem* PageCurlItem::Front(int paper) const {
  return paper >= 0 && paper < PaperCount() ? _pages[2 * paper].data() : nullptr;
}

QQuickItem* PageCurlItem::Back(int paper) const {
  return paper >= 0 && paper < PaperCount() ? _pages[(2 * paper) + 1].data() : nullptr;
}

void PageCurlItem::SetCurrentPaper(int paper) {
  // A turn under way is dropped, not completed: stopping the animation does not emit its finished
  // signal, so Finish does not run and `flipped` is not sent. Clearing the grabs makes pictures
  // that are still on their way be ignored.
  if (IsFlipping()) {
    _animation.stop();
    _side = Side::None;
    _curl = {};
    _grabs = {};
    _dragging = false;
    flippingChanged();
  }
  const bool changed = paper != _current;
  _current = paper;
  Layout();
  if (changed) currentPaperChanged();
}

// The current paper is the one on top at the right, and the one before it lies turned at the left.
// With papers 0 to 2 flippable, paper 3 as the current one refuses a right turn but allows a left
// one.
bool PageCurlItem::CanFlip(Side side) const {
  if (IsFlipping() || width() <= 0) return false;
  if (side == Side::Right) return _current <= _lastFlippable && _current < PaperCount();
  return _current - 1 >= _firstFlippable && _current >= 1;
}

void PageCurlItem::Place(QQuickItem* page, bool onLeft, qreal z) {
  if (page == nullptr) return;
  page->setParentItem(this);
  page->setPosition({onLeft ? 0 : PageWidth(), 0});
  page->setSize({PageWidth(), height()});
  page->setZ(z);
  page->setEnabled(z == ZOpen);
  page->setVisible(true);
}

// Hides the book's pages first and then shows those that the state calls for, so a page left over
// from an earlier state cannot linger.
void PageCurlItem::Layout() {
  for (const auto& page : _pages) {
    if (page) page->setVisible(false);
  }
  const bool pictured = _side != Side::None && !_curl.Faces[0].isNull();
  const auto placeOpen = [this](QQuickItem* page, bool onLeft) { Place(page, onLeft, ZOpen); };
  switch (_side) {
    case Side::None:
      placeOpen(Back(_current - 1), true);
      placeOpen(Front(_current), false);
      break;
    case Side::Right:
      placeOpen(Back(_current - 1), true);
      // Until the pictures are in, the turning page stays live, with the two pages behind it laid
      // out below. Afterwards the curl draws these itself, and live ones would show through where
      // it is clear.
      if (!pictured) {
        placeOpen(Front(_current), false);
        Place(Back(_current), true, ZBelow);
        Place(Front(_current + 1), false, ZBelow);
      }
      break;
    case Side::Left:
      placeOpen(Front(_current), false);
      if (!pictured) {
        placeOpen(Back(_current - 1), true);
        Place(Front(_current - 1), false, ZBelow);
        Place(Back(_current - 2), true, ZBelow);
      }
      break;
  }
  _surface->setSize(size());
  _surface->update();
}

void PageCurlItem::flipRight() {
  if (!CanFlip(Side::Right)) return;
  Begin(Side::Right);
  AnimateTo(true);
}

void PageCurlItem::flipLeft() {
  if (!CanFlip(Side::Left)) return;
  Begin(Side::Left);
  AnimateTo(true);
}

// The wish is remembered until a turn can start: it is tried in the next round of the event loop,
// when a turn ends and when the item becomes visible. Asking twice before then still gives one
// turn.
void PageCurlItem::flipRightWhenReady() {
  _pendingRightFlip = true;
  QTimer::singleShot(0, this, &PageCurlItem::TryPendingFlip);
}

void PageCurlItem::TryPendingFlip() {
  if (!_pendingRightFlip || IsFlipping() || !isVisible() || width() <= 0) return;
  // Cleared before the attempt, so a wish that CanFlip refuses is dropped rather than tried again
  // later.
  _pendingRightFlip = false;
  flipRight();
}

void PageCurlItem::Begin(Side side) {
  _side = side;
  // The fresh curl has no pictures, so the Layout below treats the turn as not yet pictured.
  // Layout must come before TakePictures, since it gives the pages their size and place.
  _curl = {.Turning = side, .Corner = RestingCorner(side)};
  Layout();
  TakePictures();
  flippingChanged();
}

void PageCurlItem::TakePictures() {
  const bool right = _side == Side::Right;
  const std::array<QQuickItem*, 3> faces{right ? Front(_current) : Back(_current - 1),
                                         right ? Back(_current) : Front(_current - 1),
                                         right ? Front(_current + 1) : Back(_current - 2)};
  const qreal scale = window() != nullptr ? RasterItem::RasterScaleOf(*this) : 1;
  const QSize pixels(static_cast<int>(std::ceil(PageWidth() * scale)), static_cast<int>(std::ceil(height() * scale)));
  for (int face = 0; face < 3; ++face) {
    _grabs[face].reset();
    // A face that is missing is left out and not waited for. Without a window no picture is taken
    // at all, and the turn then runs its course without a visible curl.
    if (faces[face] == nullptr || window() == nullptr || pixels.isEmpty()) continue;
    auto grab = faces[face]->grabToImage(pixels);
    if (!grab) continue;
    _grabs[face] = grab;
    // The connection holds the grab weakly, as a strong reference inside its own handler would
    // keep it alive. Comparing it with the stored one discards a picture that belongs to an
    // abandoned turn.
    connect(grab.data(), &QQuickItemGrabResult::ready, this, [this, face, weak = grab.toWeakRef()] {
      const auto result = weak.toStrongRef();
      if (result && result == _grabs[face]) OnPicture(face, result->image());
    });
  }
}

void PageCurlItem::OnPicture(int face, const QImage& image) {
  _grabs[face].reset();
  // The uncovered page and the back may be missing, and are then left clear.
  _curl.Faces[face] = image.isNull() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : image;
  // The pixels of a new QImage are uninitialised, so a missing face has to be cleared before it
  // can show as nothing.
  if (face != 0 && _curl.Faces[face].width() == 1) _curl.Faces[face].fill(Qt::transparent);
  // Waits for the last outstanding picture, so that the live pages give way to the complete curl
  // in one step.
  const bool waiting = std::ranges::any_of(_grabs, [](const auto& grab) { return static_cast<bool>(grab); });
  if (!waiting && !_curl.Faces[0].isNull()) Layout();
}

QPointF PageCurlItem::RestingCorner(Side side) const {
  return side == Side::Right ? QPointF(width(), height()) : QPointF(0, height());
}

QPointF PageCurlItem::TurnedCorner(Side side) const {
  return RestingCorner(side == Side::Right ? Side::Left : Side::Right);
}

// Paper does not stretch, so the corner may be no farther from the foot of the spine than a page
// is wide, and no farther from its head than the page's diagonal. With pages 300 by 400, a corner
// pulled 400 straight below the foot is first brought back to 300 below it, then to 100, where its
// distance from the head is 500.
QPointF PageCurlItem::Constrained(QPointF corner) const {
  const QPointF spineFoot(PageWidth(), height());
  const QPointF spineHead(PageWidth(), 0);
  if (const QPointF away = corner - spineFoot; Length(away) > PageWidth()) {
    corner = spineFoot + away * (PageWidth() / Length(away));
  }
  const qreal diagonal = std::hypot(PageWidth(), height());
  if (const QPointF away = corner - spineHead; Length(away) > diagonal) {
    corner = spineHead + away * (diagonal / Length(away));
  }
  return corner;
}

void PageCurlItem::MoveCorner(QPointF corner) {
  _curl.Corner = Constrained(corner);
  _surface->update();
}

void PageCurlItem::AnimateTo(bool complete) {
  const QPointF from = _curl.Corner;
  const QPointF to = complete ? TurnedCorner(_side) : RestingCorner(_side);
  // A turn that starts from rest rises in an arc and eases at both ends. One let go in mid-drag
  // goes straight on from where it is and only slows down.
  const bool whole = Length(from - RestingCorner(_side)) < 1;
  // Time goes by the distance left, but is never less than a quarter of the full time: in a book
  // 800 wide with 500 to go, the share is 0.625.
  const qreal share = std::clamp(Length(to - from) / std::max(width(), 1.0), 0.25, 1.0);
  _animation.stop();
  // Handlers of the previous run hold their own start and end, and would go on moving the corner
  // if they stayed connected.
  _animation.disconnect(this);
  _animation.setDuration(static_cast<int>(std::lround(_flipTime * 1000 * share)));
  _animation.setEasingCurve(whole ? QEasingCurve::InOutSine : QEasingCurve::OutQuad);
  connect(&_animation, &QVariantAnimation::valueChanged, this, [this, from, to, whole](const QVariant& value) {
    const qreal t = value.toReal();
    QPointF corner = from + (to - from) * t;
    // The lift is zero at both ends and greatest halfway, where a page 600 high raises the corner
    // by 108. It is subtracted because y grows downwards.
    if (whole) corner.ry() -= std::sin(t * std::numbers::pi) * Lift * height();
    MoveCorner(corner);
  });
  connect(&_animation, &QVariantAnimation::finished, this, [this, complete] { Finish(complete); });
  _animation.start();
}

void PageCurlItem::Finish(bool completed) {
  _animation.disconnect(this);
  // Reads the side before it is reset below. The state is settled before the signals go out, so a
  // handler sees the new paper and may start another turn at once.
  if (completed) _current += _side == Side::Right ? 1 : -1;
  _side = Side::None;
  _curl = {};
  _grabs = {};
  Layout();
  flippingChanged();
  if (completed) {
    currentPaperChanged();
    flipped();
  }
  TryPendingFlip();
}

// Hands

void PageCurlItem::PressAt(QPointF point) {
  _pressed = true;
  _dragging = false;
  _pressedAt = point;
}

// Returns whether the book has taken the drag, which the child filter uses to keep the move from
// the item beneath.
bool PageCurlItem::DragTo(QPointF point) {
  if (!_pressed) return false;
  if (!_dragging) {
    const QPointF moved = point - _pressedAt;
    if (!_interactable || std::abs(moved.x()) < QGuiApplication::styleHints()->startDragDistance()) return false;
    const Side side = _pressedAt.x() >= PageWidth() ? Side::Right : Side::Left;
    // A page turns only towards the other side: from the right half the hand must move left, and
    // from the left half right. A refusal changes nothing, so a later move of the same press can
    // still start the turn.
    if ((side == Side::Right) != (moved.x() < 0) || !CanFlip(side)) return false;
    _dragging = true;
    Begin(side);
    // From here on moves and the release come to the book itself, even when the press went to an
    // item in a page.
    grabMouse();
  }
  // The corner follows the distance moved, not the pointer, so a page caught in its middle does
  // not jump to the hand.
  MoveCorner(RestingCorner(_side) + (point - _pressedAt));
  return true;
}

void PageCurlItem::LetGo() {
  _pressed = false;
  // Taking the flag makes a second call harmless, as when a release is followed by the loss of the
  // grab. A turn that SetCurrentPaper has dropped in the meantime is not revived.
  if (!std::exchange(_dragging, false) || !IsFlipping()) return;
  // The spine decides: with pages 400 wide, a right turn let go at x = 390 completes, and at 410
  // it falls back.
  const bool past = _side == Side::Right ? _curl.Corner.x() < PageWidth() : _curl.Corner.x() > PageWidth();
  AnimateTo(past);
}

bool PageCurlItem::childMouseEventFilter(QQuickItem*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // The event carries positions relative to the child, so the point is taken from the scene.
      // The press is passed on, and buttons in the pages keep working.
      PressAt(mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition()));
      return false;
    case QEvent::MouseMove:
      return DragTo(mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition()));
    case QEvent::MouseButtonRelease:
      if (_dragging) {
        LetGo();
        // Swallowed, so that the end of a drag does not count as a click on the item beneath.
        return true;
      }
      _pressed = false;
      return false;
    default:
      return false;
  }
}

void PageCurlItem::mousePressEvent(QMouseEvent* event) {
  PressAt(event->position());
  event->accept();
}

void PageCurlItem::mouseMoveEvent(QMouseEvent* event) { DragTo(event->position()); }

void PageCurlItem::mouseReleaseEvent(QMouseEvent*) { LetGo(); }

void PageCurlItem::mouseUngrabEvent() {
  // If something else takes the mouse during a drag, the page settles as if it had been let go.
  if (_dragging) LetGo();
}

void PageCurlItem::geometryChange(const QRectF& geometry, const QRectF& previous) {
  QQuickItem::geometryChange(geometry, previous);
  // A turn in progress keeps the pictures it has, stretched to the new size, as they are not taken
  // again here.
  if (geometry.size() != previous.size()) Layout();
}

void PageCurlItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemVisibleHasChanged && value.boolValue) QTimer::singleShot(0, this, &PageCurlItem::TryPendingFlip);
}

}  // namespace Platform
