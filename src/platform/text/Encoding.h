#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"

namespace Platform {

/// For any part of a URL or a form: all but letters, digits and "-._~" becomes %XX, also a blank and a plus.
std::string PercentEncode(std::string_view text);
/// Also reads a plus as a blank, as forms have it. A malformed escape stays as it is.
std::string PercentDecode(std::string_view text);

/// In lower case.
std::string ToHex(ByteView bytes);
/// Blanks between the bytes are allowed.
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace Platform
