/*
 * Writes an image as TGA or EXR by appending raw values to a byte buffer. Put copies a value's
 * memory as it lies, PutAttribute wraps it as an EXR header entry, and ExrHeader strings those
 * together before EncodeExr adds the offset table and the lines.
 */
#include "platform/assets/ImageEncoders.h"

#include <QColorSpace>
#include <QImage>
#include <bit>

namespace Platform {
namespace {

static_assert(std::endian::native == std::endian::little, "Both formats are written in the machine's byte order");

// The argument's type decides how many bytes are written, so callers must pass exact widths: an
// int where 16 bits are due would shift all that follows.
template <class... Values>
void Put(Bytes& bytes, const Values&... values) {
  const auto put = [&bytes](const auto& value) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
  };
  (put(values), ...);
}

/// A literal is written with its closing zero, as the format wants it.
template <class... Values>
void PutAttribute(Bytes& bytes, const auto& name, const auto& type, const Values&... values) {
  // The size counts the values alone. For the channel list that is four times 2 bytes of name and
  // 16 of description, plus the closing zero: 73.
  Put(bytes, name, type, static_cast<std::int32_t>((sizeof values + ...)), values...);
}

Bytes ExrHeader(QSize size) {
  constexpr std::int32_t magic = 20000630, version = 2, floatPixels = 2;
  constexpr std::array<std::int32_t, 4> channel{floatPixels, 0, 1, 1};
  // One zero byte serves as the end of the channel list, as no compression, as lines from the top
  // down, and as the end of the header.
  constexpr std::uint8_t none = 0;
  // The corners are inclusive: 1920 by 1080 ends at 1919, 1079.
  const std::array<std::int32_t, 4> window{0, 0, size.width() - 1, size.height() - 1};

  Bytes header;
  Put(header, magic, version);
  PutAttribute(header, "channels", "chlist", "A", channel, "B", channel, "G", channel, "R", channel, none);
  PutAttribute(header, "compression", "compression", none);
  PutAttribute(header, "dataWindow", "box2i", window);
  PutAttribute(header, "displayWindow", "box2i", window);
  PutAttribute(header, "lineOrder", "lineOrder", none);
  PutAttribute(header, "pixelAspectRatio", "float", 1.0f);
  PutAttribute(header, "screenWindowCenter", "v2f", 0.0f, 0.0f);
  PutAttribute(header, "screenWindowWidth", "float", 1.0f);
  Put(header, none);
  return header;
}

}  // namespace

Bytes EncodeTga(const QImage& image) {
  constexpr std::uint8_t trueColor = 2, bitsPerPixel = 32, topDownWithAlpha = 0x28;
  // The 18-byte header is these 12 bytes, zero but for the image type, and the 6 that Put adds.
  Bytes bytes(12);
  bytes[2] = trueColor;
  Put(bytes, static_cast<std::uint16_t>(image.width()), static_cast<std::uint16_t>(image.height()), bitsPerPixel,
      topDownWithAlpha);
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  // In little-endian memory ARGB32 lies as blue, green, red, alpha, the order TGA wants. Four-byte
  // pixels leave no padding between lines, so the buffer goes in whole.
  bytes.insert(bytes.end(), pixels.constBits(), pixels.constBits() + pixels.sizeInBytes());
  return bytes;
}

Bytes EncodeExr(const QImage& image) {
  constexpr int channels = 4;
  QImage pixels = image.convertToFormat(QImage::Format_RGBA32FPx4_Premultiplied);
  // Only labels the values; the conversion below needs to know what it starts from, and EXR holds
  // linear light.
  pixels.setColorSpace(QColorSpace::SRgb);
  pixels.convertToColorSpace(QColorSpace::SRgbLinear);

  Bytes bytes = ExrHeader(image.size());
  const std::int32_t lineSize = image.width() * channels * static_cast<int>(sizeof(float));
  const std::uint64_t firstLine = bytes.size() + image.height() * sizeof(std::uint64_t);
  // Offsets count from the start of the file, past the header and this table. Each line has two
  // 4-byte numbers before its pixels, so at a width of 100 lines lie 1608 bytes apart.
  for (int y = 0; y < image.height(); ++y) Put(bytes, firstLine + y * (2 * sizeof(std::int32_t) + lineSize));
  for (std::int32_t y = 0; y < image.height(); ++y) {
    Put(bytes, y, lineSize);
    const auto* line = reinterpret_cast<const float*>(pixels.constScanLine(y));
    // A line holds one channel after the other, in the order of their names.
    for (int channel = channels - 1; channel >= 0; --channel) {
      // Pixels lie as red, green, blue, alpha, so counting down from 3 gives A, B, G, R, as the
      // header lists them.
      for (int x = 0; x < image.width(); ++x) Put(bytes, line[x * channels + channel]);
    }
  }
  return bytes;
}

}  // namespace Platform
