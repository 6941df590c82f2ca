#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Namespaces.h"

namespace Platform {

/// A stretch of text in one style.
struct TextRun {
  std::string Text;
  /// As written in the tag: "#RRGGBB", "#RRGGBBAA" or a name.
  std::string Color;
  std::optional<float> Size;
  /// Multiplies the size, from a tag in percent.
  float Scale = 1;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
};

/// Reads `<color=...>`, `<size=...>`, `<b>`, `<i>`, `<u>` and `<br>`. Anything else in angle brackets is text, as is
/// everything between `<noparse>` and `</noparse>`.
std::vector<TextRun> ParseRichText(std::string_view markup);

/// Makes a text, such as a player's name, safe to put into markup.
std::string EscapeRichText(std::string_view text);

}  // namespace Platform
