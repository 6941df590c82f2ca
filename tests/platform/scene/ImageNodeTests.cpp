#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QScreen>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <functional>

#include <gtest/gtest.h>
#include <private/qquickitem_p.h>

#include "platform/host/Application.h"
#include "platform/qt/ImageNode.h"
#include "support/scene/RedAndBlue.h"

namespace Testing {
namespace {

using Platform::ImageNode;

QImage Clear(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

/// An opaque rectangle with a soft rim of two pixels, as the art's outlines have, in a clear margin.
const QRect Rim(26, 12, 204, 232);
QImage SoftRectangle() {
  QImage image = Clear({256, 256});
  QPainter painter(&image);
  painter.fillRect(Rim, QColor(90, 40, 20, 128));
  painter.fillRect(Rim.adjusted(2, 2, -2, -2), QColor(180, 80, 40));
  return image;
}

struct Drawn {
  std::string Name;
  std::function<QImage()> Image;
};

/// Each pixel that shows lies in exactly one block, and a covering block and the pixels beside it are opaque.
TEST(PictureBlocks, CoverWhatShowsOnceAndLeaveOutOnlyWhatIsClear) {
  const std::vector<Drawn> drawn = {
      {"clear", [] { return Clear({100, 60}); }},
      {"opaque without alpha",
       [] {
         QImage image(70, 45, QImage::Format_RGB32);
         image.fill(Qt::darkGreen);
         return image;
       }},
      {"soft rectangle", SoftRectangle},
      {"soft circle",
       [] {
         QImage image = Clear({150, 97});
         QPainter painter(&image);
         painter.setRenderHint(QPainter::Antialiasing);
         painter.setBrush(Qt::blue);
         painter.setPen(Qt::NoPen);
         painter.drawEllipse(QRectF(3.5, 5.5, 140, 80));
         return image;
       }},
      {"ragged stripes",
       [] {
         QImage image = Clear({123, 77});
         QPainter painter(&image);
         for (int x = 0; x < 123; x += 5) painter.fillRect(QRect(x, (x * 7) % 30, 1 + x % 11, 20 + x % 37), Qt::red);
         return image;
       }},
      {"one pixel",
       [] {
         QImage image = Clear({40, 40});
         image.setPixel(39, 17, qRgba(255, 255, 255, 255));
         return image;
       }},
      {"unpremultiplied", [] { return SoftRectangle().convertToFormat(QImage::Format_ARGB32); }},
  };
  for (const Drawn& each : drawn) {
    SCOPED_TRACE(each.Name);
    const QImage image = each.Image();
    const ImageNode::Blocks blocks = ImageNode::Divide(image);
    std::vector<int> times(static_cast<std::size_t>(image.width() * image.height()));
    const auto count = [&](const QRect& block) {
      ASSERT_TRUE(image.rect().contains(block)) << block.x() << "," << block.y();
      for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x) ++times[y * image.width() + x];
    };
    for (const QRect& block : blocks.Covering) {
      count(block);
      const QRect lined = block.adjusted(-1, -1, 1, 1) & image.rect();
      for (int y = lined.top(); y <= lined.bottom(); ++y)
        for (int x = lined.left(); x <= lined.right(); ++x)
          ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << "beside a covering block at " << x << "," << y;
    }
    for (const QRect& block : blocks.Blended) count(block);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const int drawnTimes = times[y * image.width() + x];
        ASSERT_LE(drawnTimes, 1) << "drawn twice at " << x << "," << y;
        if (qAlpha(image.pixel(x, y)) > 0) ASSERT_EQ(drawnTimes, 1) << "left out at " << x << "," << y;
      }
    }
  }
}

TEST(PictureBlocks, BlendOnlyAlongTheOutline) {
  const ImageNode::Blocks blocks = ImageNode::Divide(SoftRectangle());
  const auto area = [](const std::vector<QRect>& rects) {
    int sum = 0;
    for (const QRect& rect : rects) sum += rect.width() * rect.height();
    return sum;
  };
  // The strips across the top and bottom rims are blended, and beside them only a few columns on each side: not the
  // square blocks around the outline that hold the rim.
  const int shown = Rim.width() * Rim.height();
  EXPECT_LT(area(blocks.Blended), shown * 35 / 100);
  EXPECT_GT(area(blocks.Covering), shown * 60 / 100);
  EXPECT_LE(blocks.Covering.size(), 3u) << "a block grows down through the strips of the same width";
}

/// Shows one image through an image node.
class Picture final : public QQuickItem {
 public:
  Picture(QQuickItem& parent, QPointF at, QImage image = RedAndBlue()) : _image(std::move(image)) {
    setFlag(ItemHasContents);
    setParentItem(&parent);
    setPosition(at);
    setSize({64, 64});
    update();
  }

 private:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override {
    auto* shown = node == nullptr ? new ImageNode : static_cast<ImageNode*>(node);
    shown->Show(*window(), _image, boundingRect());
    return shown;
  }

  QImage _image;
};

/// A window drawn by Qt Quick's software adaptation, as the game draws without a graphics card.
struct SoftwarePicture : testing::Test {
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Platform::Application::Initialize();
  }

  SoftwarePicture() {
    window.resize(128, 128);
    window.setColor(Qt::black);
    window.show();
  }

  QImage Drawn() {
    EXPECT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    return window.grabWindow().convertToFormat(QImage::Format_RGB32);
  }

  /// Lets the window draw its next frame as it draws on the screen, only where something changed, and reads what it
  /// drew there.
  QImage Painted() {
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }

  QQuickWindow window;
};

/// Under a map zoomed out to one half, a picture painted for the pixels nearest to what it covers there is stretched by
/// the fraction of a pixel that it misses, and QPainter then filters each pixel; on whole pixels, it copies them.
TEST_F(SoftwarePicture, APictureBetweenPixelsIsCopiedOntoWholePixelsOnceItStandsStill) {
  QQuickItem zoomed(window.contentItem());
  zoomed.setTransformOrigin(QQuickItem::TopLeft);
  zoomed.setScale(0.5);
  Picture picture(zoomed, {21, 40.5});
  picture.setSize({127, 127});
  EXPECT_GT(MixedPixels(Drawn(), 40), 0) << "Where it first shows, it is filtered where it is";
  const QImage still = Drawn();
  EXPECT_EQ(MixedPixels(still, 40), 0) << "Standing still, it is still filtered";
  const int left = LeftEdge(still, 10, 40);
  ExpectWholeFrom(still, left, 40);

  // Moved by whole pixels, as the map is while it pans, it stays on them.
  picture.setX(27);
  const QImage moved = Drawn();
  EXPECT_EQ(MixedPixels(moved, 40), 0) << "Moved by whole pixels, it is filtered";
  EXPECT_EQ(moved.pixel(left + 3, 40), qRgb(255, 0, 0));
  EXPECT_EQ(moved.pixel(left + 2, 40), qRgb(0, 0, 0));

  // What moves between pixels from frame to frame glides; so does a picture shown at another size than its own.
  for (const qreal x : {24.6, 29.2, 33.8}) {
    picture.setX(x);
    EXPECT_GT(MixedPixels(Drawn(), 40), 0) << "Moving to " << x << ", it is laid on whole pixels";
  }
  picture.setWidth(192);
  picture.update();
  Drawn();
  EXPECT_GT(MixedPixels(Drawn(), 40), 0) << "Shown at one and a half times its width, it is drawn unfiltered";
}

/// Under the map's zoom, a picture that stands one texel to a pixel shows each of its own pixels at its place, blended
/// over what lies behind where it is partly clear, in a whole frame and where only a part of the window is repainted.
TEST_F(SoftwarePicture, APictureOnWholePixelsUnderAZoomShowsEachOfItsPixelsAtItsPlace) {
  QImage pattern(64, 64, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < pattern.height(); ++y) {
    for (int x = 0; x < pattern.width(); ++x) {
      const int alpha = x < 16 ? 255 : x < 48 ? 128 : 0;
      pattern.setPixel(x, y, qPremultiply(qRgba(x * 4, y * 4, (x * 7 + y * 3) % 256, alpha)));
    }
  }
  QQuickItem zoomed(window.contentItem());
  zoomed.setTransformOrigin(QQuickItem::TopLeft);
  zoomed.setScale(0.5);
  const QRgb ground = qRgb(30, 60, 90);
  QImage plain(64, 64, QImage::Format_ARGB32_Premultiplied);
  plain.fill(ground);
  Picture behind(zoomed, {0, 0}, plain);
  behind.setSize({256, 256});
  Picture picture(zoomed, {21.3, 40.5}, pattern);
  picture.setSize({128, 128});
  Picture walker(zoomed, {40, 60});
  Drawn();
  const auto expectPattern = [&](const QImage& drawn, const char* when) {
    const QPoint at = picture.mapToScene({0, 0}).toPoint();
    int differ = 0;
    for (int y = 0; y < pattern.height(); ++y) {
      for (int x = 0; x < pattern.width(); ++x) {
        const QRgb over = pattern.pixel(x, y), under = ground;
        const auto mix = [&](int top, int bottom) { return top + bottom * (255 - qAlpha(over)) / 255; };
        const QRgb expected =
            qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)), mix(qBlue(over), qBlue(under)));
        const QRgb shown = drawn.pixel(at.x() + x, at.y() + y);
        const bool near = std::abs(qRed(shown) - qRed(expected)) <= 1 &&
                          std::abs(qGreen(shown) - qGreen(expected)) <= 1 &&
                          std::abs(qBlue(shown) - qBlue(expected)) <= 1;
        differ += near ? 0 : 1;
      }
    }
    EXPECT_EQ(differ, 0) << "pixels of the picture are not its own, " << when;
  };
  walker.setPosition({200, 200});
  expectPattern(Drawn(), "in a whole frame");

  walker.setPosition({40, 60});
  Painted();
  Painted();
  walker.setPosition({200, 200});
  expectPattern(Painted(), "where a walker that stood over it was repainted");
}

/// Once a picture has stood still it is no longer looked at before each frame; an item above it that moves it between
/// pixels lets it glide again, and where it comes to rest it is laid on the whole pixels there.
TEST_F(SoftwarePicture, APictureThatStandsStillIsLeftAloneUntilAnItemAboveItMovesIt) {
  QQuickItem zoomed(window.contentItem());
  zoomed.setTransformOrigin(QQuickItem::TopLeft);
  zoomed.setScale(0.5);
  QQuickItem holder(&zoomed);
  Picture picture(holder, {21, 40.5});
  picture.setSize({127, 127});
  Drawn();
  const QImage still = Drawn();
  const auto rests = [&] {
    return !QQuickItemPrivate::get(&picture)->paintNode->flags().testFlag(QSGNode::UsePreprocess);
  };
  EXPECT_TRUE(rests()) << "Standing still, it is looked at before each frame";
  const int left = LeftEdge(still, 10, 40);

  // By whole pixels, as the map pans: from where it rests.
  holder.setX(26);
  const QImage panned = Drawn();
  EXPECT_EQ(MixedPixels(panned, 40), 0);
  ExpectWholeFrom(panned, left + 13, 40);

  holder.setX(26.9);
  EXPECT_GT(MixedPixels(Drawn(), 40), 0) << "Moved between pixels by its holder, it does not glide";
  EXPECT_FALSE(rests());
  const QImage settled = Drawn();
  EXPECT_EQ(MixedPixels(settled, 40), 0) << "Standing still again, it is filtered";
  ExpectWholeFrom(settled, qRound(picture.mapToScene({0, 0}).x()), 40);
  EXPECT_TRUE(rests());
}

/// Where a few walkers move over the ground, what the window repaints of the ground is a region of several rectangles,
/// and QPainter would fill the ground line by line within it, handing the lines to Qt's thread pool and waiting for
/// them. The ground is painted a rectangle at a time instead, and nowhere else: the window shows what a whole frame
/// shows, as the still picture in front of the ground, which is not repainted, stays as it is.
TEST_F(SoftwarePicture, AGroundRepaintedAroundWalkersIsPaintedWithinTheirRectanglesWithoutThreads) {
  window.resize(320, 320);
  QImage pattern(256, 256, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < pattern.height(); ++y) {
    for (int x = 0; x < pattern.width(); ++x) pattern.setPixel(x, y, qRgb(x, y, (x * 7 + y * 3) % 256));
  }
  QQuickItem zoomed(window.contentItem());
  zoomed.setTransformOrigin(QQuickItem::TopLeft);
  zoomed.setScale(0.5);
  Picture ground(zoomed, {0, 0}, pattern);
  ground.setSize({512, 512});
  Picture sign(zoomed, {300, 40});
  Picture first(zoomed, {40, 60}), second(zoomed, {200, 260});
  for (Picture* walker : {&first, &second}) walker->setSize({128, 128});
  Painted();
  Painted();

  // The pool's only thread is kept busy: a fill handed to it would wait until the busy task gives up.
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int threads = pool.maxThreadCount();
  pool.setMaxThreadCount(1);
  QSemaphore done;
  pool.start([&done] { done.tryAcquire(1, 3000); });
  QImage painted;
  const auto started = std::chrono::steady_clock::now();
  for (int step = 1; step <= 4; ++step) {
    first.setPosition(first.position() + QPointF(6, 6));
    second.setPosition(second.position() + QPointF(-6, 6));
    painted = Painted();
  }
  const auto took = std::chrono::steady_clock::now() - started;
  done.release();
  pool.waitForDone();
  pool.setMaxThreadCount(threads);
  EXPECT_LT(took, std::chrono::milliseconds(1500)) << "A frame waited for the thread pool";
  const QImage whole = Drawn();
  int differ = 0;
  for (int y = 0; y < whole.height(); ++y) {
    for (int x = 0; x < whole.width(); ++x) differ += painted.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
  }
  EXPECT_EQ(differ, 0) << "pixels of the repainted window differ from a whole frame";
  EXPECT_EQ(painted.pixel(151, 21), qRgb(255, 0, 0)) << "The sign in front is painted over";
}

/// An item's picture of itself at another size, as a page that curls takes of itself, shows its pictures at that size.
TEST_F(SoftwarePicture, AGrabOfAPictureAtHalfItsSizeShowsItWhole) {
  Picture picture(*window.contentItem(), {10, 10});
  Drawn();
  const auto grab = picture.grabToImage(QSize(32, 32));
  ASSERT_TRUE(grab);
  QEventLoop loop;
  QObject::connect(grab.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  loop.exec();
  const QImage image = grab->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  EXPECT_EQ(image.pixel(4, 16), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(28, 16), qRgb(0, 0, 255)) << "the picture is shown at its own size, half of it in the grab";
}

}  // namespace
}  // namespace Testing
