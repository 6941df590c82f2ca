#pragma once

#include <QTextLayout>

#include "platform/core/Lifetime.h"
#include "platform/widgets/RasterItem.h"

namespace Platform {

/// `Label` in templates: text with an optional outline and drop. Without a size it takes that of its text; with one
/// it wraps if it may, shrinks down to `minimumSize`, and is squeezed rather than overflow. One that may `elide`, as a
/// name, shrinks down to `minimumSize` and is cut there with an ellipsis instead of being squeezed. One that wraps and
/// clips keeps its size and shows only the lines that fit.
class LabelItem : public RasterItem {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER _text NOTIFY contentChanged)
  /// Shows the localized text of this key, in whatever language is chosen.
  Q_PROPERTY(QString textKey MEMBER _textKey NOTIFY textKeyChanged)
  /// Reads tags in the text. Never for what other players wrote.
  Q_PROPERTY(bool rich MEMBER _rich NOTIFY contentChanged)
  Q_PROPERTY(QString family MEMBER _family NOTIFY contentChanged)
  Q_PROPERTY(bool bold MEMBER _bold NOTIFY contentChanged)
  Q_PROPERTY(qreal size MEMBER _size NOTIFY contentChanged)
  Q_PROPERTY(qreal minimumSize MEMBER _minimumSize NOTIFY contentChanged)
  Q_PROPERTY(bool wrap MEMBER _wrap NOTIFY contentChanged)
  Q_PROPERTY(bool elide MEMBER _elide NOTIFY contentChanged)
  Q_PROPERTY(Qt::Alignment align MEMBER _align NOTIFY contentChanged)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
  Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY lookChanged)
  Q_PROPERTY(qreal outline MEMBER _outline NOTIFY lookChanged)
  Q_PROPERTY(qreal drop MEMBER _drop NOTIFY lookChanged)

 public:
  LabelItem();

  /// What a player sees of the text, once wrapping has shrunk it and the room has squeezed it: where its lines lie in
  /// the item, and its letters' ink, the size of its letters in the item's units, the share of its laid-out size
  /// that the room left it, and whether the item takes its width or its height from the text, so that a longer text
  /// makes it larger.
  struct Drawn {
    QRectF Rect;
    QRectF Ink;
    qreal Size = 0;
    qreal Squeeze = 1;
    bool Grows = false;
    /// The letters of the lines that are seen, and of all that are laid out, some of which the room may clip.
    QString Shown;
    QString Whole;
  };
  Drawn DrawnText() const;

  Q_SIGNAL void contentChanged();
  Q_SIGNAL void textKeyChanged();

 private:
  void componentComplete() override;
  void geometryChange(const QRectF& geometry, const QRectF& previous) override;
  QRectF PaintedRect() const override;
  QString PaintKey() const override;
  void Paint(QPainter& painter) const override;

  void Localize();
  void Measure();
  /// Lays the text out at this fraction of its size, and gives the room that it takes. With a width to cut at, a
  /// plain text that is wider ends there in an ellipsis; with a number of lines to keep, a longer text ends in one on
  /// the last of them.
  QSizeF Arrange(QTextLayout& layout, qreal shrink, qreal cutAt = 0, int keepLines = 0) const;
  /// Lays the text out as it is painted: shrunk while it wraps or may be cut and does not fit, cut where it may be,
  /// then squeezed into the room.
  Drawn Fit(QTextLayout& layout) const;

  QString _text;
  QString _textKey;
  bool _rich = false;
  QString _family;
  bool _bold = false;
  qreal _size = 32;
  qreal _minimumSize = 26;
  bool _wrap = false;
  bool _elide = false;
  Qt::Alignment _align = Qt::AlignCenter;
  QColor _color = Qt::black;
  QColor _outlineColor = Qt::black;
  qreal _outline = 0;
  qreal _drop = 0;
  Scope _followsLanguage;
};

}  // namespace Platform
