/*
 * Maps an ImageEncodingFormat to the sprite encoding, file extension and media type that belong to
 * it.
 */
#pragma once

#include <array>

#include "profile/avatars/IAvatarService.h"

namespace CV::Framework::Avatars {

struct ImageFormat {
  Sprite::Format Encoding;
  const char* Extension;
  const char* MediaType;
};

inline ImageFormat FormatOf(ImageEncodingFormat format) {
  // The rows follow the order of the enum, whose value is the index: PNG is 1 and picks the second
  // row. A value beyond the table makes at() throw.
  constexpr std::array<ImageFormat, 4> formats{{{Sprite::Format::Jpeg, ".jpg", "image/jpeg"},
                                                {Sprite::Format::Png, ".png", "image/png"},
                                                {Sprite::Format::Exr, ".exr", "image/x-exr"},
                                                {Sprite::Format::Tga, ".tga", "image/tga"}}};
  return formats.at(static_cast<std::size_t>(format));
}

}  // namespace CV::Framework::Avatars
