/*
 * Reads a colour from its hexadecimal text into four channels from 0 to 1.
 */
#include "engine/assets/ConfigColor.h"

#include <charconv>

namespace Plumtide::Engine {

void ConfigColor::FromJson(const Json& json) {
  std::string text = json.AsText();
  if (text.size() == std::string_view("#RRGGBB").size()) text += "FF";

  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so front() is not called on an empty text.
  const bool wellFormed = text.size() == std::string_view("#RRGGBBAA").size() && text.front() == '#' &&
                          std::from_chars(text.data() + 1, end, rgba, 16).ptr == end;
  if (!wellFormed) throw JsonError("Not a colour: " + json.AsText());

  // "#FF8000" has become 0xFF8000FF here, so the shifts give 255, 128, 0 and 255, or about 1,
  // 0.502, 0 and 1.
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  static_cast<Color&>(*this) = {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Plumtide::Engine
