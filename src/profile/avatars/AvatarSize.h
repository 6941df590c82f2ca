/*
 * Defines the fixed set of avatar sizes as compile-time constants, each pairing the name used in a
 * URL with its dimensions. One array gathers them, so that code can go through them all, as the
 * clearing of cached avatars does.
 */
#pragma once

#include <array>
#include <string_view>

namespace CV::Framework::Avatars {

/// One of the sizes in which the server keeps every avatar.
struct AvatarSize {
  // Declared here and defined below, since the struct is incomplete inside its own body and can't
  // hold constexpr members of its own type there.
  static const AvatarSize SQUARE_NORMAL_SIZE, SQUARE_SMALL_SIZE, FACEBOOK_SQUARE_SMALL_SIZE, SQUARE_BIG_SIZE;
  static const AvatarSize FULL_SIZE, LARGE_SIZE, MEDIUM_SIZE, SUBMEDIUM_SIZE, SMALL_SIZE, NANO_SIZE;
  // A new size has to raise the length here and in the definition and join the list, or loops over
  // the sizes will miss it.
  static const std::array<AvatarSize, 10> Values;

  /// As it stands in the URL.
  std::string_view Name;
  int Width;
  int Height;
  bool IsSquare;
};

inline constexpr AvatarSize AvatarSize::SQUARE_NORMAL_SIZE{"300", 300, 300, true};
inline constexpr AvatarSize AvatarSize::SQUARE_SMALL_SIZE{"100", 100, 100, true};
inline constexpr AvatarSize AvatarSize::FACEBOOK_SQUARE_SMALL_SIZE{"facebook50", 50, 50, true};
inline constexpr AvatarSize AvatarSize::SQUARE_BIG_SIZE{"600", 600, 600, true};
inline constexpr AvatarSize AvatarSize::FULL_SIZE{"game_full_size", 78, 98, false};
inline constexpr AvatarSize AvatarSize::LARGE_SIZE{"game_large_size", 65, 82, false};
inline constexpr AvatarSize AvatarSize::MEDIUM_SIZE{"game_medium_size", 47, 59, false};
inline constexpr AvatarSize AvatarSize::SUBMEDIUM_SIZE{"game_submedium_size", 34, 42, false};
inline constexpr AvatarSize AvatarSize::SMALL_SIZE{"game_small_size", 25, 32, false};
inline constexpr AvatarSize AvatarSize::NANO_SIZE{"smallthumb", 20, 20, false};

// Has to follow the constants above, because its constant initializer copies their values.
inline constexpr std::array<AvatarSize, 10> AvatarSize::Values{
    FULL_SIZE,          LARGE_SIZE,        MEDIUM_SIZE,
    SUBMEDIUM_SIZE,     SMALL_SIZE,        NANO_SIZE,
    SQUARE_NORMAL_SIZE, SQUARE_SMALL_SIZE, FACEBOOK_SQUARE_SMALL_SIZE,
    SQUARE_BIG_SIZE};

}  // namespace CV::Framework::Avatars
