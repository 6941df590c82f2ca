// What drawing a window costs by itself: a bare Qt Quick scene, one opaque picture a little larger than the window,
// panned to and fro so that every frame draws the whole window, as the game's map does when it pans. It draws on the
// same loop as the game, with what Qt and QT_QUICK_BACKEND choose (bench/run gives it the game's choice), and prints
// what it drew with, the frames it drew a second and the processor time each took, on every thread (software OpenGL
// draws with all cores): the measure beside which bench/run puts the game's own.
// bare_scene WIDTHxHEIGHT SECONDS

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickView>
#include <QTimer>
#include <cstdio>

#include <sys/resource.h>

namespace {

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// Soft stripes and spots in many colours, so that no pixel repeats its neighbour and nothing is cheaper to draw than
/// a picture.
class Ground final : public QQuickImageProvider {
 public:
  Ground() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize&) override {
    const QStringList parts = id.split('x');
    QImage image(parts.value(0).toInt(), parts.value(1).toInt(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        line[x] = qRgb((x * 7 + y * 3) % 256, (x * 2 + y * 5) % 256, ((x ^ y) * 3) % 256);
    }
    *size = image.size();
    return image;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // As the game draws: on the main thread's loop, with no wait once the window has changed.
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  const QStringList size = arguments.value(1, "1280x720").split('x');
  const int width = size.value(0).toInt(), height = size.value(1).toInt();
  const double seconds = arguments.value(2, "10").toDouble();

  QQuickView view;
  view.engine()->addImageProvider("ground", new Ground);
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(width, height);
  const QByteArray scene = QString(R"(
    import QtQuick
    Item {
      Image {
        source: "image://ground/%1x%2"
        SequentialAnimation on x {
          loops: Animation.Infinite
          NumberAnimation { from: 0; to: -%3; duration: 1500 }
          NumberAnimation { from: -%3; to: 0; duration: 1500 }
        }
      }
    })")
                               .arg(width + width / 4)
                               .arg(height)
                               .arg(width / 4)
                               .toUtf8();
  QQmlComponent component(view.engine());
  component.setData(scene, QUrl());
  view.setContent(QUrl(), &component, component.create());
  view.show();

  // Measured after the first second, once the window is up and its picture made.
  int frames = 0;
  double began = 0;
  QElapsedTimer clock;
  QObject::connect(&view, &QQuickWindow::frameSwapped, [&] { ++frames; });
  QTimer::singleShot(1000, [&] {
    frames = 0;
    began = ProcessorSeconds();
    clock.start();
    QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
      const double spent = ProcessorSeconds() - began, elapsed = static_cast<double>(clock.elapsed()) / 1000;
      const bool software = view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
      std::printf("bare scene %dx%d (%s): %.1f frames a second, %.2f cores, %.1f ms a frame\n", width, height,
                  software ? "software" : "OpenGL", frames / elapsed, spent / elapsed,
                  frames > 0 ? spent / frames * 1000 : 0.0);
      QGuiApplication::quit();
    });
  });
  return QGuiApplication::exec();
}
