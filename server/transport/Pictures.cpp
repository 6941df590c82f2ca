/*
 * Turns uploaded bytes into a square PNG, giving up with an empty result at the first step that
 * fails. The leading bytes choose the format, the stated size is checked, and only then are the
 * pixels decoded, cut, scaled and encoded.
 */
#include "server/transport/Pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace Plumtide::Server::Pictures {
namespace {

// Goes by the leading bytes alone; null means that the picture is refused.
const char* FormatOf(std::string_view picture) {
  if (picture.starts_with("\x89PNG\r\n\x1A\n")) return "png";
  if (picture.starts_with("\xFF\xD8\xFF")) return "jpeg";
  return nullptr;
}

/// The largest square in the middle of the crop, or of the picture if the crop lies outside it.
QRect SquareIn(const QImage& image, const Crop& crop) {
  // A crop that reaches over the edge is trimmed first. In a 350 by 400 picture, a 300 by 200 crop
  // at (100, 0) becomes 250 by 200, and the square has sides of 200 at (125, 0).
  QRect chosen = QRect(crop.X, crop.Y, crop.Width, crop.Height).intersected(image.rect());
  if (chosen.isEmpty()) chosen = image.rect();
  const int side = std::min(chosen.width(), chosen.height());
  return {chosen.x() + (chosen.width() - side) / 2, chosen.y() + (chosen.height() - side) / 2, side, side};
}

}  // namespace

std::optional<std::string> Square(std::string_view picture, const Crop& crop, int side) {
  const char* format = FormatOf(picture);
  if (format == nullptr) return std::nullopt;
  // Wraps the caller's bytes without copying them, so they must outlive the reader.
  QByteArray bytes = QByteArray::fromRawData(picture.data(), static_cast<qsizetype>(picture.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(false);
  const QSize size = reader.size();
  // Precedes read(), which allocates the pixels. A side of 4096 passes and 4097 does not.
  if (!size.isValid() || size.isEmpty() || size.width() > LongestSide || size.height() > LongestSide)
    return std::nullopt;
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;

  // The cut is already square, so ignoring the aspect ratio distorts nothing; a smaller cut is
  // enlarged.
  const QImage square = image.copy(SquareIn(image, crop))
                            .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
  QByteArray encoded;
  QBuffer out(&encoded);
  out.open(QIODevice::WriteOnly);
  if (!square.save(&out, "PNG")) return std::nullopt;
  return encoded.toStdString();
}

}  // namespace Plumtide::Server::Pictures
