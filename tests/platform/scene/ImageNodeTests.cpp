#include <QImage>
#include <QPainter>
#include <functional>

#include <gtest/gtest.h>

#include "platform/qt/ImageNode.h"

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

}  // namespace
}  // namespace Testing
