#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGNode>

namespace Platform {

class ImageNode;

/// Shows an image through a program of the graphics card, which clears it by an amount from 0 (as it is) to 1 (gone),
/// its thin parts first. The software renderer runs no such programs.
class ShadedImageNode final : public QSGNode {
 public:
  void Show(QQuickWindow& window, const QImage& image, const QRectF& rect, float clearing);

 private:
  class Shaded;

  Shaded* _shaded = nullptr;
  ImageNode* _plain = nullptr;
};

}  // namespace Platform
