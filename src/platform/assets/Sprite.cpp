#include "platform/assets/Sprite.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/assets/ImageEncoders.h"
#include "platform/qt/Conversions.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

QSize PixelsOf(const Sprite& sprite) { return {RoundToInt(sprite.Size().X), RoundToInt(sprite.Size().Y)}; }

}  // namespace

struct Sprite::Data {
  std::string Key;
  std::unique_ptr<QSvgRenderer> Drawing;
  QImage Pixels;
};

Sprite::Sprite(const QImage& pixels) {
  if (!pixels.isNull()) _data = std::make_shared<Data>(std::to_string(pixels.cacheKey()), nullptr, pixels);
}

Sprite Sprite::Load(std::string_view address) {
  static std::map<Path, std::weak_ptr<Data>> loaded;
  const auto file = Paths::OfAddress("sprites", address, ".svg");
  if (!file || !Files::Exists(*file)) return {};

  Sprite sprite;
  sprite._data = loaded[*file].lock();
  if (!sprite) {
    auto drawing = std::make_unique<QSvgRenderer>(ToQt(file->native()));
    if (drawing->isValid()) loaded[*file] = sprite._data = std::make_shared<Data>(file->string(), std::move(drawing));
  }
  return sprite;
}

Sprite Sprite::Decode(ByteView bytes) {
  constexpr int largestSide = 8192;
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
  QImageReader reader(&buffer);
  if (!QByteArrayList{"png", "jpeg", "gif"}.contains(reader.format())) return {};
  if (reader.size().width() > largestSide || reader.size().height() > largestSide) return {};
  reader.setAutoTransform(true);
  return Sprite(reader.read());
}

std::string Sprite::Key() const { return _data ? _data->Key : std::string(); }

Vector2 Sprite::Size() const {
  if (!_data) return {};
  return FromQt(QSizeF(_data->Drawing ? _data->Drawing->defaultSize() : _data->Pixels.size()));
}

Sprite Sprite::Scaled(int width, int height) const { return Sprite(Render({width, height})); }

Sprite Sprite::ShrunkTo(int longestSide) const {
  const QSize size = PixelsOf(*this);
  if (std::max(size.width(), size.height()) <= longestSide) return *this;
  return Sprite(Render(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo({1, 1})));
}

Sprite Sprite::QuarterTurned(bool clockwise) const {
  return Sprite(Render(PixelsOf(*this)).transformed(QTransform().rotate(clockwise ? 90 : -90)));
}

Bytes Sprite::Encode(Format format, int quality) const {
  const QImage pixels = Render(PixelsOf(*this));
  if (format == Format::Exr) return EncodeExr(pixels);
  if (format == Format::Tga) return EncodeTga(pixels);
  QBuffer buffer;
  pixels.save(&buffer, format == Format::Png ? "PNG" : "JPEG", format == Format::Png ? -1 : quality);
  return {buffer.data().begin(), buffer.data().end()};
}

QImage Sprite::Render(const QSize& pixels) const {
  if (!_data || pixels.isEmpty()) return {};
  if (!_data->Drawing) {
    return _data->Pixels.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  _data->Drawing->render(&painter);
  return image;
}

}  // namespace Platform
