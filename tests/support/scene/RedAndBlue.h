#pragma once

#include <QImage>

#include <gtest/gtest.h>

// What a picture test draws and reads back, on either way of drawing: a picture whose left half is pure red and whose
// right half is pure blue, over a black window, so that every pixel that is neither was filtered.

/// The 64×64 picture: red on the left half, blue on the right.
inline QImage RedAndBlue() {
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::blue);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width() / 2; ++x) line[x] = qRgb(255, 0, 0);
  }
  return image;
}

/// The pixels of a row that are neither the window's black nor the picture's pure red or blue.
inline int MixedPixels(const QImage& drawn, int row) {
  int mixed = 0;
  for (int x = 0; x < drawn.width(); ++x) {
    const QRgb pixel = drawn.pixel(x, row);
    if (pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 0, 0) && pixel != qRgb(0, 0, 255)) ++mixed;
  }
  return mixed;
}

/// Where a picture laid onto the nearest whole pixels begins in a row: at `from` or the pixel after it.
inline int LeftEdge(const QImage& drawn, int from, int row) {
  return drawn.pixel(from, row) == qRgb(255, 0, 0) ? from : from + 1;
}

/// That the row shows the 64-pixel picture whole, pixel for pixel, from `left`: black, red, ..., blue, black.
inline void ExpectWholeFrom(const QImage& drawn, int left, int row) {
  EXPECT_EQ(drawn.pixel(left, row), qRgb(255, 0, 0));
  EXPECT_EQ(drawn.pixel(left - 1, row), qRgb(0, 0, 0));
  EXPECT_EQ(drawn.pixel(left + 63, row), qRgb(0, 0, 255));
  EXPECT_EQ(drawn.pixel(left + 64, row), qRgb(0, 0, 0));
}
