#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <optional>

#include <gtest/gtest.h>

#include "platform/effects/ShadedImageNode.h"
#include "platform/host/Application.h"
#include "platform/qt/ImageNode.h"
#include "support/scene/RedAndBlue.h"

namespace Testing {
namespace {

using Platform::ImageNode;
using Platform::ShadedImageNode;

/// Covers its left half wholly and its right half only in part, so that both of an image node's block nodes draw.
QImage HalfClear(QColor color) {
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  color.setAlphaF(0.5f);
  const QRgb clear = color.rgba();
  const QRgb premultiplied = qPremultiply(clear);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = image.width() / 2; x < image.width(); ++x) line[x] = premultiplied;
  }
  return image;
}

/// Shows one image through an image node, or through the program that clears it by `clearing`, and holds nothing of
/// the images that it showed before.
class Picture final : public QQuickItem {
 public:
  explicit Picture(QQuickItem& parent, QPointF at = {}, std::optional<float> clearing = {}) : _clearing(clearing) {
    setFlag(ItemHasContents);
    setParentItem(&parent);
    setPosition(at);
    setSize({64, 64});
  }

  void Show(QImage image) {
    _image = std::move(image);
    update();
  }

 private:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override {
    if (_clearing) {
      auto* shown = node == nullptr ? new ShadedImageNode : static_cast<ShadedImageNode*>(node);
      shown->Show(*window(), _image, boundingRect(), *_clearing);
      return shown;
    }
    auto* shown = node == nullptr ? new ImageNode : static_cast<ImageNode*>(node);
    shown->Show(*window(), _image, boundingRect());
    return shown;
  }

  std::optional<float> _clearing;
  QImage _image;
};

/// A window of the display's, drawn with OpenGL, as the game draws on a graphics card.
struct OpenGl : testing::Test {
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    Platform::Application::Initialize();
  }

  OpenGl() {
    window.resize(128, 128);
    window.setColor(Qt::black);
    window.show();
    while (!window.isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }

  /// Draws the window, and reads what it shows.
  QImage Drawn() {
    const QImage image = window.grabWindow();
    EXPECT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    return image;
  }

  QQuickWindow window;
};

TEST_F(OpenGl, AnImageNodeThatIsFadedTakesAnotherImageWhoseLastHolderItWas) {
  // Faded, the wholly covered blocks are drawn with the same material as the others, so that both block nodes fall
  // into one batch, and a change to one has the renderer compare its material with the other's.
  Picture picture(*window.contentItem());
  picture.setOpacity(0.5);

  picture.Show(HalfClear(Qt::red));
  const QColor red = Drawn().pixelColor(16, 32);
  EXPECT_GT(red.red(), 100);
  EXPECT_EQ(red.blue(), 0);

  // Each image is the last of its kind once the next is shown, and the next frame draws the next.
  for (const auto& [image, channel] :
       {std::pair{HalfClear(Qt::blue), &QColor::blue}, std::pair{HalfClear(Qt::green), &QColor::green},
        std::pair{HalfClear(Qt::blue), &QColor::blue}}) {
    picture.Show(image);
    const QColor drawn = Drawn().pixelColor(16, 32);
    EXPECT_EQ(drawn.red(), 0) << "The old image is still shown";
    EXPECT_GT((drawn.*channel)(), 100);
  }
}

TEST_F(OpenGl, ShadedPicturesInOneBatchChangeTheirImagesAndClear) {
  Picture first(*window.contentItem(), {0, 0}, 0), second(*window.contentItem(), {64, 0}, 0);
  Picture cleared(*window.contentItem(), {0, 64}, 1);
  for (Picture* picture : {&first, &second, &cleared}) picture->setOpacity(0.5);
  first.Show(HalfClear(Qt::red));
  second.Show(HalfClear(Qt::green));
  cleared.Show(HalfClear(Qt::red));
  QImage drawn = Drawn();
  EXPECT_GT(drawn.pixelColor(16, 32).red(), 100);
  EXPECT_GT(drawn.pixelColor(80, 32).green(), 100);
  EXPECT_EQ(drawn.pixelColor(16, 96).name(QColor::HexArgb).toStdString(), "#ff000000")
      << "A picture cleared wholly still shows";

  second.Show(HalfClear(Qt::blue));
  first.Show(HalfClear(Qt::blue));
  drawn = Drawn();
  for (const int x : {16, 80}) {
    EXPECT_EQ(drawn.pixelColor(x, 32).red(), 0) << "The old image is still shown at " << x;
    EXPECT_EQ(drawn.pixelColor(x, 32).green(), 0) << "The old image is still shown at " << x;
    EXPECT_GT(drawn.pixelColor(x, 32).blue(), 100);
  }
}

TEST_F(OpenGl, APictureBetweenPixelsStandsOnWholePixelsOnceItStandsStill) {
  Picture picture(*window.contentItem(), {10.5, 20.25});
  picture.Show(RedAndBlue());
  EXPECT_GT(MixedPixels(Drawn(), 40), 0) << "Where it first shows, it is drawn where it is";
  const QImage still = Drawn();
  EXPECT_EQ(MixedPixels(still, 40), 0) << "Standing still, it is still filtered";
  // Moved by less than half a pixel, onto the nearest whole pixels: its left edge at 10 or 11.
  const int left = LeftEdge(still, 10, 40);
  ExpectWholeFrom(still, left, 40);

  // Moved by whole pixels, as the map is while it pans, it stays on them.
  picture.setX(13.5);
  const QImage moved = Drawn();
  EXPECT_EQ(MixedPixels(moved, 40), 0) << "Moved by whole pixels, it is filtered";
  EXPECT_EQ(moved.pixel(left + 3, 40), qRgb(255, 0, 0));
  EXPECT_EQ(moved.pixel(left + 2, 40), qRgb(0, 0, 0));

  // What moves between pixels from frame to frame is drawn where it is, and glides.
  for (const qreal x : {12.3, 14.6, 16.9}) {
    picture.setX(x);
    EXPECT_GT(MixedPixels(Drawn(), 40), 0) << "Moving to " << x << ", it is drawn on whole pixels";
  }
  // As is a picture shown at another size than its own, however long it stands.
  picture.setSize({96, 64});
  picture.Show(RedAndBlue());
  Drawn();
  EXPECT_GT(MixedPixels(Drawn(), 40), 0) << "Shown at one and a half times its width, it is drawn unfiltered";
}

}  // namespace
}  // namespace Testing
