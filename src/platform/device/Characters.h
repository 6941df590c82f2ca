#pragma once

#include <string_view>

namespace Platform {

/// A letter, a decimal digit, a combining mark or a connector such as "_", in any script: what a pattern's word
/// character stands for.
bool IsWordCharacter(char32_t character);

/// Whether a text is made of letters and digits in any script, with the marks that follow a letter, and with spaces,
/// dots, dashes and underscores between them: what a player's name may hold. Text that is not UTF-8 is not.
bool IsMadeOfLettersAndDigits(std::string_view text);

/// Whether the text holds a letter of any script.
bool HasLetter(std::string_view text);

}  // namespace Platform
