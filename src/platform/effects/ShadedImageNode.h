#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGNode>

namespace Platform {

/// Shows an image through a program of the graphics card, which clears it by an amount from 0 (as it is) to 1 (gone),
/// its thin parts first. The software renderer runs no such programs.
class ShadedImageNode final : public QSGNode {
 public:
  ShadedImageNode();
  void Show(QQuickWindow& window, const QImage& image, const QRectF& rect, float clearing);

 private:
  class Shaded;

  Shaded* _shaded;
};

}  // namespace Platform
