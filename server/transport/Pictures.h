#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Pictures that players upload, decoded and drawn anew, so that only what is kept as a picture is a picture.
namespace Plumtide::Server::Pictures {

/// Neither side of a picture may be longer, in pixels: the size is read from its header, before it is decoded.
inline constexpr int LongestSide = 4096;

/// The part of a picture that the player chose. Outside the picture, or empty, it is the whole picture.
struct Crop {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

/// A PNG or JPEG picture as a PNG square with sides of `side` pixels, cut from the middle of the crop. Nothing if it
/// is neither, cannot be decoded, or is larger than LongestSide.
std::optional<std::string> Square(std::string_view picture, const Crop& crop, int side);

}  // namespace Plumtide::Server::Pictures
