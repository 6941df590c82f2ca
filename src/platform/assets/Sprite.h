#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"
#include "platform/math/Geometry.h"

class QImage;
class QSize;

namespace Platform {

/// A picture: vector art from content/sprites, or pixels that were decoded or captured. Copies share it.
class Sprite {
 public:
  enum class Format { Png, Jpeg, Exr, Tga };

  /// None.
  Sprite() = default;
  explicit Sprite(const QImage& pixels);

  /// None if the address has no file. "Icons/coin.png" and "Icons/coin" are the same.
  static Sprite Load(std::string_view address);
  /// None unless the bytes are a PNG, JPEG or GIF image of a sane size.
  static Sprite Decode(ByteView bytes);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Sprite&) const = default;
  /// The same for all sprites that show the same picture.
  std::string Key() const;
  Vector2 Size() const;

  Sprite Scaled(int width, int height) const;
  /// Scaled down, if need be, so that no side is longer.
  Sprite ShrunkTo(int longestSide) const;
  Sprite QuarterTurned(bool clockwise) const;
  Bytes Encode(Format format, int quality = 90) const;
  /// Takes the pixels that were painted ahead at this size, and waits for a paint that is under way.
  QImage Render(const QSize& pixels) const;
  /// True if Render at this size is quick. If it is not, a drawing is painted at this size on another thread, for the
  /// next Render to take, and is prepared once this turns true in a later frame. Drawings asked for together are
  /// painted side by side, in the order asked.
  bool Prepare(const QSize& pixels) const;

 private:
  struct Data;
  std::shared_ptr<Data> _data;
};

}  // namespace Platform
