#include "support/stage/Layout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unordered_map>

#include "platform/host/Stage.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/Node.h"
#include "platform/widgets/LabelItem.h"
#include "platform/widgets/RasterItem.h"
#include "platform/widgets/SlabItem.h"

namespace Testing {
namespace {

using namespace Platform;

/// A text squeezed below this share of its size has lost letters to its room, and one that its room squeezes below
/// this many pixels reads as a line.
constexpr qreal LeastSqueeze = 0.7;
constexpr qreal LeastPixels = 10;
/// What a text's box may reach beyond what holds it, or into another's, where only the space about its letters does.
constexpr qreal Slack = 3;

/// The windows are the items three levels down: the root, a scene, a layer of it (its map, or its canvas), a window.
constexpr int WindowDepth = 3;

struct Text {
  QQuickItem* Item;
  QQuickItem* Window;
  /// The ink of its letters in the window's coordinates: all of it, what the views that it scrolls in leave of it, and
  /// what of that lies on screen.
  QRectF Whole;
  QRectF Unscrolled;
  QRectF Seen;
  LabelItem::Drawn Drawn;
  qreal Pixels;
  /// A pager that cuts off its top or bottom: a pager moves sideways only, so that part is never seen.
  QQuickItem* CutAcross = nullptr;
};

std::string PathOf(const QQuickItem& item) {
  std::string path;
  for (const QQuickItem* at = &item; at != nullptr; at = ParentOf(*at)) {
    const std::string name = at->objectName().toStdString();
    if (!name.empty()) path = path.empty() ? name : name + "/" + path;
  }
  return path;
}

std::string NameOf(const Text& text) {
  return fmt::format("\"{}\" ({})", text.Item->property("text").toString().toStdString(), PathOf(*text.Item));
}

std::vector<QQuickItem*> AncestorsOf(const QQuickItem& item) {
  std::vector<QQuickItem*> ancestors;
  for (QQuickItem* at = ParentOf(item); at != nullptr; at = ParentOf(*at)) ancestors.push_back(at);
  return ancestors;
}

QRectF RectOf(const QQuickItem& item) { return ItemToWindow(item).mapRect(item.boundingRect()); }

qreal OpacityOf(const QQuickItem& item) {
  qreal opacity = item.opacity();
  for (const QQuickItem* ancestor : AncestorsOf(item)) opacity *= ancestor->opacity();
  return opacity;
}

/// A row of pages that the player drags sideways, and nothing else.
bool IsPager(const QQuickItem& item) {
  return item.property("pageWidth").isValid() && item.property("pitch").isValid();
}

bool Holds(const QRectF& outer, const QRectF& inner) {
  return outer.adjusted(-Slack, -Slack, Slack, Slack).contains(inner);
}

/// The window that the item belongs to, or none if it lies above the windows.
QQuickItem* WindowOf(QQuickItem& item) {
  std::vector<QQuickItem*> line = AncestorsOf(item);
  line.insert(line.begin(), &item);
  return std::ssize(line) > WindowDepth ? line[line.size() - WindowDepth - 1] : nullptr;
}

/// The texts that are shown, with what of each lies on screen and in the views that cut off what scrolls out of them.
std::vector<Text> ShownTexts() {
  const QRectF screen = RectOf(Stage::Current().Root());
  std::vector<Text> texts;
  AnyShownInSubtree(Stage::Current().Root(), [&](QQuickItem& item) {
    auto* label = qobject_cast<LabelItem*>(&item);
    if (label == nullptr) return false;
    const LabelItem::Drawn drawn = label->DrawnText();
    const QTransform toWindow = ItemToWindow(item);
    const qreal scale = std::sqrt(std::abs(toWindow.determinant()));
    if (drawn.Ink.isEmpty() || scale < 0.01) return false;
    const std::vector<QQuickItem*> ancestors = AncestorsOf(item);
    if (OpacityOf(item) < 0.05 || std::ssize(ancestors) < WindowDepth) return false;

    Text text{.Item = &item,
              .Window = WindowOf(item),
              .Whole = toWindow.mapRect(drawn.Ink),
              .Drawn = drawn,
              .Pixels = drawn.Size * scale};
    text.Unscrolled = item.clip() ? text.Whole & RectOf(item) : text.Whole;
    for (QQuickItem* ancestor : ancestors) {
      if (!ancestor->clip()) continue;
      const QRectF view = RectOf(*ancestor);
      text.Unscrolled &= view;
      const bool across = text.Whole.top() < view.top() - Slack || text.Whole.bottom() > view.bottom() + Slack;
      if (text.CutAcross == nullptr && across && IsPager(*ancestor)) text.CutAcross = ancestor;
    }
    text.Seen = text.Unscrolled & screen;
    if (!text.Seen.isEmpty()) texts.push_back(text);
    return false;
  });
  return texts;
}

/// What lies in front of the texts: whatever takes the taps, and the blocks that hide what is behind them.
class Cover {
 public:
  Cover() { Visit(Stage::Current().Root()); }

  /// Whether the text lies behind a window in front, which takes the taps where it is, wholly behind a block, as
  /// behind a "Sold out" stamp over a card, or partly behind a large one, as behind a dialog over its window.
  bool Hides(const Text& text) const {
    const QPointF middle = text.Seen.center();
    QQuickItem* target = PressTargetAt(middle);
    if (target != nullptr && WindowOf(*target) != text.Window && IsInFront(target, text)) return true;
    return std::ranges::any_of(_blocks, [&](QQuickItem* block) {
      const int under = PointsUnder(*block, text.Seen);
      return (under == Points * Points || (under > 0 && !IsSmall(*block))) && IsInFront(block, text);
    });
  }

  /// A small block of the text's window in front of a part of it, as a button over the last line of a card, or none.
  /// A large one is a dialog, or a panel, over the window.
  QQuickItem* Cuts(const Text& text) const {
    // The ink's box holds the room above the small letters and below those without a tail: only its middle is sure
    // to be ink.
    const qreal spare = text.Seen.height() * 0.15;
    const QRectF middle = text.Seen.adjusted(0, spare, 0, -spare);
    const auto cuts = [&](QQuickItem* block) {
      return WindowOf(*block) == text.Window && IsSmall(*block) && PointsUnder(*block, middle) > 0 &&
             IsInFront(block, text);
    };
    const auto cut = std::ranges::find_if(_blocks, cuts);
    return cut != _blocks.end() ? *cut : nullptr;
  }

  /// The blocks that are shown, in the order in which Qt draws them.
  const std::vector<QQuickItem*>& Blocks() const { return _blocks; }

  /// A block of another window than the item's that lies over a part of it, or under it where the block's window
  /// is in play, as the title of a window that runs under a button of the bar in front of it; with whether it lies
  /// over the item. One that lies behind a window in front, which takes its taps, is out of play, and so are the
  /// windows that `free` lets lie over others.
  std::pair<QQuickItem*, bool> OtherWindowAt(QQuickItem& item, const QRectF& rect,
                                             const std::function<bool(const QQuickItem&)>& free) const {
    QQuickItem* const window = WindowOf(item);
    const QRectF screen = RectOf(Stage::Current().Root());
    if (free(*window)) return {nullptr, false};
    for (QQuickItem* block : _blocks) {
      // The map, larger than the screen, lies below all that stands over it.
      QQuickItem* const blocks = WindowOf(*block);
      if (blocks == window || blocks == nullptr || !Holds(screen, RectOf(*blocks)) || free(*blocks) ||
          PointsUnder(*block, rect) == 0)
        continue;
      if (IsPaintedAfter(*block, item)) return {block, true};
      QQuickItem* const target = PressTargetAt((RectOf(*block) & screen).center());
      if (target != nullptr && WindowOf(*target) == WindowOf(*block)) return {block, false};
    }
    return {nullptr, false};
  }

  /// A block on a page of a pager that the item, which lies outside the pager, stands in front of, where the pager
  /// shows it: the pages slide under the item as they turn.
  QQuickItem* PageUnder(QQuickItem& item, const QRectF& rect) const {
    const std::vector<QQuickItem*> holders = AncestorsOf(item);
    QQuickItem* const window = WindowOf(item);
    const auto under = [&](QQuickItem* block) {
      if (WindowOf(*block) != window) return false;
      for (QQuickItem* ancestor : AncestorsOf(*block)) {
        if (!ancestor->clip() || !IsPager(*ancestor)) continue;
        const QRectF shown = rect & RectOf(*ancestor);
        return std::ranges::count(holders, ancestor) == 0 && !shown.isEmpty() && PointsUnder(*block, shown) > 0 &&
               IsPaintedAfter(item, *block);
      }
      return false;
    };
    const auto found = std::ranges::find_if(_blocks, under);
    return found != _blocks.end() ? *found : nullptr;
  }

 private:
  /// The share of the screen below which a block is part of what it lies in.
  static constexpr qreal SmallBlock = 0.05;
  /// In the order in which Qt draws them: each item before what lies below it, and those by their z, then their place.
  void Visit(QQuickItem& item) {
    _order.emplace(&item, static_cast<int>(_order.size()));
    const auto* slab = qobject_cast<SlabItem*>(&item);
    if (slab != nullptr && item.isVisible() &&
        OpacityOf(item) * slab->property("color").value<QColor>().alphaF() >= 0.8) {
      _blocks.push_back(&item);
    }
    QList<QQuickItem*> children = ChildrenOf(item);
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) Visit(*child);
  }

  /// Whether Qt paints the one after the other, as the items lie in its own tree, where a window or a notice that
  /// is drawn in a layer of its own is lifted out of the tree that holds it.
  bool IsPaintedAfter(QQuickItem& one, QQuickItem& other) const {
    if (_painted.empty()) Paint(Stage::Current().Root());
    const auto first = _painted.find(&one);
    const auto second = _painted.find(&other);
    return first != _painted.end() && second != _painted.end() && first->second > second->second;
  }

  void Paint(QQuickItem& item) const {
    _painted.emplace(&item, static_cast<int>(_painted.size()));
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) Paint(*child);
  }

  bool IsSmall(const QQuickItem& block) const {
    const qreal area = block.width() * block.height() * std::abs(ItemToWindow(block).determinant());
    return area < SmallBlock * _screen.width() * _screen.height();
  }

  /// Of the points of a grid, in each direction, over the text's ink.
  static constexpr int Points = 5;

  /// How many of the grid's points over the rectangle lie on the block, as it is turned and scaled, a little within
  /// its edges, where a rounded corner or an outline may just touch a text.
  static int PointsUnder(const QQuickItem& block, const QRectF& rect) {
    const QTransform toBlock = ItemToWindow(block).inverted();
    const QRectF within = block.boundingRect().adjusted(Slack, Slack, -Slack, -Slack);
    int under = 0;
    for (int x = 0; x < Points; ++x) {
      for (int y = 0; y < Points; ++y) {
        const QPointF point(rect.left() + rect.width() * x / (Points - 1),
                            rect.top() + rect.height() * y / (Points - 1));
        if (within.contains(toBlock.map(point))) ++under;
      }
    }
    return under;
  }

  bool IsInFront(QQuickItem* item, const Text& text) const {
    if (item == text.Item || std::ranges::count(AncestorsOf(*text.Item), item) > 0) return false;
    const auto drawn = _order.find(item);
    return drawn != _order.end() && drawn->second > _order.at(text.Item);
  }

  QRectF _screen = RectOf(Stage::Current().Root());
  std::unordered_map<QQuickItem*, int> _order;
  mutable std::unordered_map<QQuickItem*, int> _painted;
  std::vector<QQuickItem*> _blocks;
};

/// A block, as a tag on a card, that a pager cuts off at its top or bottom: the pager moves sideways only, so the
/// rest is never seen. Blocks on pages that lie out of the pager's view are not looked at.
std::vector<std::string> BlocksCutAcrossPagers(const Cover& cover) {
  std::vector<std::string> faults;
  for (QQuickItem* block : cover.Blocks()) {
    // A turned block's box reaches past its rounded corners.
    const qreal rounding = 0.3 * block->property("radius").toReal();
    const QRectF shape =
        ItemToWindow(*block).mapRect(block->boundingRect().adjusted(rounding, rounding, -rounding, -rounding));
    for (QQuickItem* ancestor : AncestorsOf(*block)) {
      if (!ancestor->clip() || !IsPager(*ancestor)) continue;
      const QRectF view = RectOf(*ancestor);
      const bool inView = shape.left() >= view.left() - Slack && shape.right() <= view.right() + Slack;
      if (inView && (shape.top() < view.top() - Slack || shape.bottom() > view.bottom() + Slack)) {
        faults.push_back(fmt::format("{} is cut off across {}", PathOf(*block), PathOf(*ancestor)));
      }
      break;
    }
  }
  return faults;
}

}  // namespace

std::vector<std::string> FaultsOfTheTexts() {
  Node::ForceLayout();
  const QRectF screen = RectOf(Stage::Current().Root());
  const Cover cover;
  std::vector<Text> texts;
  for (const Text& text : ShownTexts()) {
    if (!cover.Hides(text)) texts.push_back(text);
  }

  std::vector<std::string> faults = BlocksCutAcrossPagers(cover);
  for (const Text& text : texts) {
    // A window that is larger than the screen is a map, which the player moves to see the rest, and where what
    // stands nearer lies over what stands behind it.
    const bool windowFits = Holds(screen, RectOf(*text.Window));
    if (windowFits && !Holds(screen, text.Unscrolled)) {
      faults.push_back(fmt::format("{} reaches out of the window", NameOf(text)));
    }
    // A text that is given a room of its own fits it, where the template may put it beside what holds it, as a
    // caption below its button; one that takes the room of its text stays within what holds it.
    const QQuickItem& parent = *ParentOf(*text.Item);
    if (text.Drawn.Grows && !RectOf(parent).isEmpty() && !Holds(RectOf(parent), text.Whole)) {
      faults.push_back(fmt::format("{} reaches out of {}", NameOf(text), PathOf(parent)));
    }
    // A text that its room cuts off at the bottom, as a preview of a letter, says so with an ellipsis.
    if (text.Drawn.Shown != text.Drawn.Whole && !text.Drawn.Shown.endsWith(QChar(0x2026))) {
      faults.push_back(fmt::format("{} is cut after \"{}\" without an ellipsis", NameOf(text),
                                   text.Drawn.Shown.right(20).toStdString()));
    }
    if (text.CutAcross != nullptr) {
      faults.push_back(fmt::format("{} is cut off across {}", NameOf(text), PathOf(*text.CutAcross)));
    }
    QQuickItem* const block = windowFits ? cover.Cuts(text) : nullptr;
    if (block != nullptr) {
      faults.push_back(fmt::format("{} is cut by {}", NameOf(text), PathOf(*block)));
    }
    // A text that an animation scales, as it pops in, is small for a moment only.
    if (text.Drawn.Squeeze < LeastSqueeze || (text.Drawn.Squeeze < 1 && text.Pixels < LeastPixels)) {
      faults.push_back(fmt::format("{} is squeezed to {:.0f}% of its size, {:.0f} pixels high", NameOf(text),
                                   100 * text.Drawn.Squeeze, text.Pixels));
    }
  }
  for (auto one = texts.begin(); one != texts.end(); ++one) {
    for (auto other = std::next(one); other != texts.end(); ++other) {
      if (one->Window != other->Window) continue;
      const QRectF both = one->Seen & other->Seen;
      if (both.width() > Slack && both.height() > Slack) {
        faults.push_back(fmt::format("{} overlaps {}", NameOf(*one), NameOf(*other)));
      }
    }
  }
  return faults;
}

std::vector<std::string> FaultsOfTheWindows(const std::vector<std::string>& leftInPlay) {
  Node::ForceLayout();
  const QRectF screen = RectOf(Stage::Current().Root());
  const Cover cover;
  // A toast comes for a few seconds over whatever is there, as news does.
  const auto free = [&](const QQuickItem& window) {
    return window.property("sortingLayer").isValid() ||
           std::ranges::count(leftInPlay, window.objectName().toStdString()) > 0;
  };
  // A map is larger than the screen, and what stands nearer on it lies over what stands behind.
  const auto fits = [&](const QQuickItem* window) { return window != nullptr && Holds(screen, RectOf(*window)); };
  std::vector<std::string> faults;
  AnyShownInSubtree(Stage::Current().Root(), [&](QQuickItem& item) {
    // A button's area, of a button that takes a tap now.
    if (!item.inherits("QQuickMouseArea") || !item.isEnabled() || OpacityOf(item) < 0.05) return false;
    const QQuickItem* button = ParentOf(item);
    if (button == nullptr || button->property("interactable").toBool() != true) return false;
    if (std::ssize(AncestorsOf(item)) < WindowDepth || !fits(WindowOf(item))) return false;
    const QRectF seen = RectOf(item) & screen;
    if (seen.width() < 2 * Slack || seen.height() < 2 * Slack) return false;
    // One that the player cannot reach, behind a window that takes the taps, is not in play.
    if (PressTargetAt(seen.center()) != &item) return false;
    if (const auto [block, over] = cover.OtherWindowAt(item, seen, free); block != nullptr) {
      faults.push_back(fmt::format("the button {} {} {}", PathOf(*button), over ? "lies partly under" : "stands over",
                                   PathOf(*block)));
    }
    if (QQuickItem* card = cover.PageUnder(item, seen)) {
      faults.push_back(
          fmt::format("the button {} stands over {}, which its pager slides under it", PathOf(*button), PathOf(*card)));
    }
    return false;
  });
  // What of a bar stands over a window below it, as a counter's tag over a window's title.
  for (QQuickItem* panel : cover.Blocks()) {
    if (!fits(WindowOf(*panel))) continue;
    const QRectF seen = RectOf(*panel).adjusted(Slack, Slack, -Slack, -Slack) & screen;
    if (seen.width() < 2 * Slack || seen.height() < 2 * Slack) continue;
    if (const auto [block, over] = cover.OtherWindowAt(*panel, seen, free); block != nullptr && !over) {
      faults.push_back(fmt::format("the panel {} stands over {}", PathOf(*panel), PathOf(*block)));
    }
  }
  return faults;
}

std::vector<std::string> PicturesNotSharp() {
  std::vector<std::string> pictures;
  const QRectF window(QPointF(), Stage::Current().Root().size());
  for (QQuickItem* item : Subtree(Stage::Current().Root())) {
    const auto* picture = qobject_cast<RasterItem*>(item);
    // One baked into another, or a part of a still, shows no picture of its own.
    if (picture == nullptr || picture->ShownScale() == 0 || !picture->isVisible() ||
        !picture->mapRectToScene(picture->boundingRect()).intersects(window))
      continue;
    if (picture->ShownScale() != RasterItem::RasterScaleOf(*item))
      pictures.push_back(fmt::format("{} {}", picture->metaObject()->className(), picture->objectName().toStdString()));
  }
  return pictures;
}

std::string ShownTextOf(const Node& text) {
  const auto* label = qobject_cast<const LabelItem*>(&text.Item());
  return label != nullptr ? label->DrawnText().Shown.toStdString() : "";
}

double ShownSizeOf(const Node& text) {
  const auto* label = qobject_cast<const LabelItem*>(&text.Item());
  if (label == nullptr) return 0;
  const LabelItem::Drawn drawn = label->DrawnText();
  return drawn.Size * std::sqrt(std::abs(ItemToWindow(text.Item()).determinant()));
}

bool ShowsAllTyped(const Node& field) {
  const auto lines = field.Item().findChildren<QQuickItem*>();
  const auto input =
      std::ranges::find_if(lines, [](const QQuickItem* item) { return item->inherits("QQuickTextInput"); });
  return input != lines.end() && (*input)->property("contentWidth").toReal() <= (*input)->width() + Slack;
}

bool LiesOnPlainGround(const Node& text) {
  const QQuickItem& backing = *ParentOf(text.Item());
  const QTransform toWindow = ItemToWindow(backing);
  const QImage pixels = Stage::Current().Window().grabWindow();
  // A little way out of the backing, and about the middle of its height, where the text's letters stand.
  const qreal middle = backing.height() / 2;
  std::vector<QColor> beside;
  for (const qreal x : {-14.0, -9.0, -4.0, backing.width() + 4, backing.width() + 9, backing.width() + 14}) {
    for (const qreal y : {middle - 10, middle, middle + 10}) {
      beside.push_back(pixels.pixelColor(toWindow.map(QPointF(x, y)).toPoint()));
    }
  }
  // What a gradient changes over a few units, and no more.
  constexpr int Alike = 30;
  return std::ranges::all_of(beside, [&](const QColor& colour) {
    return std::abs(colour.red() - beside[0].red()) + std::abs(colour.green() - beside[0].green()) +
               std::abs(colour.blue() - beside[0].blue()) <
           Alike;
  });
}

}  // namespace Testing
