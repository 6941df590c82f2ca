#include "platform/widgets/LabelItem.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>

#include "platform/qt/Conversions.h"
#include "platform/scene/ViewDeclaration.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RichText.h"

namespace Platform {
namespace {

constexpr qreal Unlimited = 100'000;
constexpr QChar Ellipsis(0x2026);

/// How many natural sizes of texts are remembered before they are all forgotten: a scene has a few hundred different
/// ones, and a long session should not hold every text that it ever showed.
constexpr qsizetype RememberedSizes = 4096;

/// A label lays out no more than this many letters of its text, and an ellipsis after them. Texts from a server may be
/// of any length, and a hundred thousand letters hold the game for seconds, only to shrink out of sight.
constexpr qsizetype MostLetters = 4000;

QString CutToMostLetters(const QString& text) {
  if (text.size() <= MostLetters) return text;
  const qsizetype kept = text.at(MostLetters - 1).isHighSurrogate() ? MostLetters - 1 : MostLetters;
  return text.left(kept) + QChar(0x2026);
}

QColor ColorOfTag(const std::string& tag) {
  const QString name = ToQt(tag);
  // Qt reads eight digits with the alpha first.
  return name.size() == 9 && name.startsWith('#') ? QColor('#' + name.right(2) + name.mid(1, 6)) : QColor(name);
}

QPainterPath ShapeOf(const QTextLayout& layout, const QTextLayout::FormatRange& range) {
  QPainterPath shape;
  shape.setFillRule(Qt::WindingFill);
  for (const QGlyphRun& run : layout.glyphRuns(range.start, range.length)) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) shape.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    if (run.underline() && !glyphs.isEmpty()) {
      const qreal thickness = font.pixelSize() / 14;
      shape.addRect(run.boundingRect().left(), positions[0].y() + 2 * thickness, run.boundingRect().width(), thickness);
    }
  }
  return shape;
}

}  // namespace

LabelItem::LabelItem() {
  ViewDeclaration::DeclareWidget(*this, "Label");
  connect(this, &LabelItem::contentChanged, this, &LabelItem::Measure);
  connect(this, &LabelItem::textKeyChanged, this, &LabelItem::Localize);
  connect(this, &QQuickItem::clipChanged, this, &LabelItem::Repaint);
}

void LabelItem::componentComplete() {
  RasterItem::componentComplete();
  Measure();
}

void LabelItem::geometryChange(const QRectF& geometry, const QRectF& previous) {
  RasterItem::geometryChange(geometry, previous);
  if (_wrap && geometry.width() != previous.width()) Measure();
}

void LabelItem::Localize() {
  _followsLanguage.Renew();
  if (_textKey.isEmpty()) return;
  Label::Localizer().Subscribe(_followsLanguage, [this](const Label::Lookup& lookup) {
    setProperty("text", ToQt(lookup(_textKey.toStdString())));
  });
}

void LabelItem::Measure() {
  if (!isComponentComplete()) return;
  // A window comes in with hundreds of labels, most of which repeat another's text in the same letters, as the
  // catalog's places do, and laying a text out is a good part of what a label costs to make. The natural size depends
  // on nothing but what is in this key, so a text that was measured before is not laid out again.
  const bool wraps = _wrap && widthValid();
  const QString key =
      QString::asprintf("%d%d%d %.17g %.17g ", _rich, _bold, wraps, _size, wraps ? width() : 0) + _family + ' ' + _text;
  static QHash<QString, QSizeF> measured;
  auto found = measured.constFind(key);
  if (found == measured.cend()) {
    if (measured.size() >= RememberedSizes) measured.clear();
    QTextLayout layout;
    found = measured.insert(key, Arrange(layout, 1));
  }
  setImplicitSize(std::ceil(found->width()), std::ceil(found->height()));
  Repaint();
}

QSizeF LabelItem::Arrange(QTextLayout& layout, qreal shrink, qreal cutAt, int keepLines) const {
  const std::string source = CutToMostLetters(_text).toStdString();
  QString plain;
  QList<QTextLayout::FormatRange> formats;
  QFont font(_family);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPixelSize(std::max(1, qRound(_size * shrink)));
  layout.setFont(font);
  // A cut text keeps its runs up to the one that reaches past the width, which ends in the ellipsis.
  qreal room = cutAt;
  bool isCut = false;
  for (const TextRun& run : _rich ? ParseRichText(source) : std::vector<TextRun>{{source}}) {
    if (isCut) break;
    QString text = ToQt(run.Text).replace('\n', QChar::LineSeparator);
    font.setPixelSize(std::max(1, qRound(run.Size.value_or(_size) * run.Scale * shrink)));
    font.setBold(_bold || run.Bold);
    font.setItalic(run.Italic);
    font.setUnderline(run.Underline);
    if (cutAt > 0) {
      const QFontMetricsF metrics(font);
      const qreal advance = metrics.horizontalAdvance(text);
      isCut = advance > room;
      if (isCut) text = metrics.elidedText(text, Qt::ElideRight, room);
      room -= advance;
    }
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(ColorOfTag(run.Color).isValid() ? ColorOfTag(run.Color) : _color);
    formats.append({static_cast<int>(plain.size()), static_cast<int>(text.size()), format});
    plain += text;
  }
  const auto lay = [&] {
    layout.setText(plain);
    layout.setFormats(formats);
    QSizeF laid(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(_wrap && widthValid() ? width() : Unlimited);
      line.setPosition({0, laid.height()});
      laid = {std::max(laid.width(), line.naturalTextWidth()), laid.height() + line.height()};
    }
    layout.endLayout();
    return laid;
  };
  QSizeF extent = lay();
  // A preview that shows the lines its room holds ends its last one in an ellipsis, so that it reads as cut.
  if (keepLines > 0 && layout.lineCount() > keepLines) {
    const QTextLine last = layout.lineAt(keepLines - 1);
    const auto format = std::ranges::find_if(
        formats, [&](const auto& range) { return range.start + range.length >= last.textStart() + last.textLength(); });
    const QFontMetricsF metrics(format != formats.end() ? format->format.font() : font);
    const qreal room = _wrap && widthValid() ? width() : Unlimited;
    QString kept = plain.left(last.textStart() + last.textLength());
    const auto trim = [&] {
      while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
    };
    trim();
    while (kept.size() > last.textStart() && metrics.horizontalAdvance(kept.mid(last.textStart()) + Ellipsis) > room) {
      kept.chop(1);
      trim();
    }
    plain = kept + Ellipsis;
    for (auto range = formats.begin(); range != formats.end();) {
      range->length = std::min<int>(range->length, static_cast<int>(plain.size()) - range->start);
      range = range->length > 0 ? std::next(range) : formats.erase(range);
    }
    if (!formats.isEmpty()) formats.back().length = static_cast<int>(plain.size()) - formats.back().start;
    extent = lay();
  }

  const qreal bias = _align.testFlag(Qt::AlignLeft) ? 0 : _align.testFlag(Qt::AlignRight) ? 1 : 0.5;
  for (int i = 0; i < layout.lineCount(); ++i) {
    QTextLine line = layout.lineAt(i);
    line.setPosition({(extent.width() - line.naturalTextWidth()) * bias, line.y()});
  }
  return extent;
}

QRectF LabelItem::PaintedRect() const {
  // Slanted and script letters reach beyond their advance.
  const qreal margin = std::ceil(_outline + _size / 8);
  return _text.isEmpty() ? QRectF() : boundingRect().adjusted(-margin, -margin, margin, margin + _drop);
}

QString LabelItem::PaintKey() const {
  return QString::asprintf("%d%d%d%d%d %x %g %g %x %x %g %g ", _rich, _bold, _wrap, _elide, clip(), _align.toInt(),
                           _size, _minimumSize, _color.rgba(), _outlineColor.rgba(), _outline, _drop) +
         _family + ' ' + _text;
}

LabelItem::Drawn LabelItem::Fit(QTextLayout& layout) const {
  // One that wraps and clips, as a preview of a longer text, keeps its size and shows the lines that its room holds.
  const bool cutsAtBottom = _wrap && clip();
  const auto fitOf = [this, cutsAtBottom](QSizeF extent) {
    return std::min({1.0, width() / extent.width(), cutsAtBottom ? 1.0 : height() / extent.height()});
  };
  qreal size = _size;
  QSizeF extent = Arrange(layout, 1);
  if (cutsAtBottom && heightValid() && extent.height() > height() + 0.5) {
    int fits = 0;
    while (fits + 1 < layout.lineCount()) {
      const QTextLine next = layout.lineAt(fits + 1);
      if (next.y() + next.height() > height() + 0.5) break;
      ++fits;
    }
    extent = Arrange(layout, 1, 0, fits + 1);
  }
  while ((_wrap || _elide) && !cutsAtBottom && fitOf(extent) < 1 && size - 2 >= _minimumSize) {
    extent = Arrange(layout, (size -= 2) / _size);
  }
  // At its smallest a name that is still too wide is cut rather than squeezed into a line nobody can read.
  if (_elide && !_wrap && widthValid() && extent.width() > width()) extent = Arrange(layout, size / _size, width());

  const qreal fit = fitOf(extent);
  const QSizeF spare = this->size() - extent * fit;
  const QPointF corner(_align.testFlag(Qt::AlignLeft)    ? 0
                       : _align.testFlag(Qt::AlignRight) ? spare.width()
                                                         : spare.width() / 2,
                       _align.testFlag(Qt::AlignTop)      ? 0
                       : _align.testFlag(Qt::AlignBottom) ? spare.height()
                                                          : spare.height() / 2);
  return {QRectF(corner, extent * fit), {}, size * fit, fit, !widthValid() || !heightValid()};
}

LabelItem::Drawn LabelItem::DrawnText() const {
  if (_text.isEmpty()) return {};
  QTextLayout layout;
  Drawn drawn = Fit(layout);
  QRectF ink;
  for (const auto& range : layout.formats()) ink |= ShapeOf(layout, range).boundingRect();
  drawn.Ink = QRectF(drawn.Rect.topLeft() + ink.topLeft() * drawn.Squeeze, ink.size() * drawn.Squeeze);
  // A room that clips shows the lines that it holds whole.
  const QString laid = layout.text();
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    if (clip() && i > 0 && drawn.Rect.top() + (line.y() + line.height()) * drawn.Squeeze > height() + 0.5) break;
    drawn.Shown += laid.mid(line.textStart(), line.textLength());
  }
  drawn.Whole = laid;
  return drawn;
}

void LabelItem::Paint(QPainter& painter) const {
  QTextLayout layout;
  const Drawn drawn = Fit(layout);
  painter.translate(drawn.Rect.topLeft());
  painter.scale(drawn.Squeeze, drawn.Squeeze);

  std::vector<std::pair<QPainterPath, QBrush>> shapes;
  for (const auto& range : layout.formats()) shapes.emplace_back(ShapeOf(layout, range), range.format.foreground());
  if (_outline > 0 || _drop > 0) {
    painter.setPen(_outline > 0 ? QPen(_outlineColor, 2 * _outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                : Qt::NoPen);
    painter.setBrush(_outlineColor);
    for (const auto& [shape, brush] : shapes) {
      painter.drawPath(shape);
      if (_drop > 0) painter.drawPath(shape.translated(0, _drop));
    }
  }
  for (const auto& [shape, brush] : shapes) painter.fillPath(shape, brush);
}

}  // namespace Platform
