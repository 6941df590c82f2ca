#pragma once

#include <string_view>

namespace Platform {

/// Whether a text is made of letters and digits in any script, with the marks that follow a letter, and with spaces,
/// dots, dashes and underscores between them: what a player's name may hold.
bool IsMadeOfLettersAndDigits(std::string_view text);

/// Whether the text holds a letter of any script.
bool HasLetter(std::string_view text);

}  // namespace Platform
