#pragma once

#include <cstddef>
#include <string_view>

#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Generic::UI::Names {

/// The rules that a player's name keeps, as the server keeps them, so that a player reads them while typing rather
/// than from a refusal: 3 to 20 characters, letters and digits (spaces, dots, dashes and underscores only between
/// them, never at either end), and at least one letter. The server still decides.
class NameRules {
 public:
  static constexpr std::size_t Shortest = 3;
  static constexpr std::size_t Longest = 20;

  /// The text key of the first rule that the name breaks, or of the rules all together when it keeps them.
  static std::string_view HintKey(std::string_view name);
  static bool Keeps(std::string_view name);
  /// Under a field: the rules in the first label while the name keeps them, else the one that it breaks in the
  /// second, which is coloured as a mistake.
  static void Show(Platform::Label& rules, Platform::Label& broken, std::string_view name);
};

}  // namespace Plumtide::Scenes::Generic::UI::Names
