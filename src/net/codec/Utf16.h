#pragma once

// Texts are UTF-8 in the program and UTF-16 on the wire. What is malformed becomes the replacement character.

#include <string>
#include <string_view>

namespace Nio {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace Nio
