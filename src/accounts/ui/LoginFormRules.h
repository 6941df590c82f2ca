#pragma once

// The rules that every login and sign-up form holds its fields to.

#include <string_view>

#include "framework/core/ui/InputFieldWithError.h"

namespace CV::Framework::Login::UI {

/// Whether the whole text is an address such as "ann.lee@mail.example.org": a word with dots and dashes, an at sign,
/// a word with dashes, and one or more parts of a dot and two or three word characters. Word characters are any
/// letter, decimal digit, combining mark or connector, in any script.
bool MatchesEmailRule(std::string_view email);

/// Each text of a form, with its error mark.
using Core::UI::StringWithError;

/// Passwords shorter than this, in UTF-16 code units, are refused by every form.
bool IsShorterThanMinimum(std::string_view password);

/// The check of a form with an e-mail address and a password typed twice: clears the three marks, then marks an
/// address that breaks the e-mail rule, a password that is too short, and a repeat that is too short or differs.
/// Passes when none is marked.
bool CheckEmailAndPasswordTwice(StringWithError& email, StringWithError& password, StringWithError& repeatPassword);

}  // namespace CV::Framework::Login::UI
