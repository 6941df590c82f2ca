#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSharedPointer>
#include <QVariantAnimation>
#include <array>

class QQuickItemGrabResult;

namespace Platform {

/// `PageCurl` in templates: a book of papers, each with a front and a back page, of which two pages lie open side by
/// side. A paper is turned by a drag of the hand or by code, and curls over along a fold that follows its corner.
///
/// `pages` lists the front and the back of each paper in turn. At `currentPaper` k the left half shows the back of
/// paper k − 1 and the right half the front of paper k; at 0 the book is closed on the front of paper 0. While a paper
/// turns, its two faces and the page that it uncovers are drawn from pictures of them, taken as the turn begins.
class PageCurlItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QVariantList pages READ Pages WRITE SetPages NOTIFY pagesChanged)
  Q_PROPERTY(int currentPaper READ CurrentPaper WRITE SetCurrentPaper NOTIFY currentPaperChanged)
  Q_PROPERTY(int paperCount READ PaperCount NOTIFY pagesChanged)
  Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY interactableChanged)
  Q_PROPERTY(int firstFlippablePaper MEMBER _firstFlippable NOTIFY rangeChanged)
  Q_PROPERTY(int lastFlippablePaper MEMBER _lastFlippable NOTIFY rangeChanged)
  /// A whole turn made by code, in seconds.
  Q_PROPERTY(qreal flipTime MEMBER _flipTime NOTIFY rangeChanged)
  Q_PROPERTY(bool flipping READ IsFlipping NOTIFY flippingChanged)
  /// The colour of the shadows along the fold.
  Q_PROPERTY(QColor shadowColor MEMBER _shadowColor)

 public:
  enum class Side { None, Right, Left };

  PageCurlItem();
  ~PageCurlItem() override;

  QVariantList Pages() const;
  void SetPages(const QVariantList& pages);
  int PaperCount() const { return static_cast<int>(_pages.size() / 2); }
  int CurrentPaper() const { return _current; }
  /// Forced: the flippable range does not limit it. A turn under way is given up.
  void SetCurrentPaper(int paper);
  bool IsFlipping() const { return _side != Side::None; }

  /// Turns the right page over to the left, or the left page back to the right, if the range allows it.
  Q_INVOKABLE void flipRight();
  Q_INVOKABLE void flipLeft();
  /// Turns the right page as soon as no other turn is under way and the book is shown.
  Q_INVOKABLE void flipRightWhenReady();

  /// Where the corner of the turning paper is, in the item's coordinates; for the surface that draws it.
  struct Curl {
    Side Turning = Side::None;
    QPointF Corner;
    std::array<QImage, 3> Faces;  // front, back, uncovered
  };
  const Curl& CurrentCurl() const { return _curl; }
  qreal PageWidth() const { return width() / 2; }

  Q_SIGNAL void pagesChanged();
  Q_SIGNAL void currentPaperChanged();
  Q_SIGNAL void interactableChanged();
  Q_SIGNAL void rangeChanged();
  Q_SIGNAL void flippingChanged();
  /// After each turn that has been completed, not after one that has fallen back.
  Q_SIGNAL void flipped();

 protected:
  bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void geometryChange(const QRectF& geometry, const QRectF& previous) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  QQuickItem* Front(int paper) const;
  QQuickItem* Back(int paper) const;
  bool CanFlip(Side side) const;
  /// Shows the two open pages and hides the rest.
  void Layout();
  void Place(QQuickItem* page, bool onLeft, qreal z);

  void Begin(Side side);
  void TakePictures();
  void OnPicture(int face, const QImage& image);
  /// The corner at rest, and where it goes when the turn is done.
  QPointF RestingCorner(Side side) const;
  QPointF TurnedCorner(Side side) const;
  /// Keeps the paper from tearing away from the spine.
  QPointF Constrained(QPointF corner) const;
  void MoveCorner(QPointF corner);
  void AnimateTo(bool complete);
  void Finish(bool completed);
  void TryPendingFlip();

  void PressAt(QPointF point);
  bool DragTo(QPointF point);
  void LetGo();

  std::vector<QPointer<QQuickItem>> _pages;
  int _current = 0;
  bool _interactable = true;
  int _firstFlippable = 0;
  int _lastFlippable = 0;
  qreal _flipTime = 0.6;
  QColor _shadowColor{0x3A, 0x18, 0x46};

  Side _side = Side::None;
  Curl _curl;
  std::array<QSharedPointer<QQuickItemGrabResult>, 3> _grabs;
  QQuickItem* _surface = nullptr;
  QVariantAnimation _animation;
  bool _pendingRightFlip = false;

  // A press that may become a drag of the page.
  bool _pressed = false;
  bool _dragging = false;
  QPointF _pressedAt;
};

}  // namespace Platform
