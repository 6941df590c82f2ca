#pragma once

namespace Platform {

/// A letter, a decimal digit, a combining mark or a connector such as "_", in any script: what a pattern's word
/// character stands for.
bool IsWordCharacter(char32_t character);

}  // namespace Platform
