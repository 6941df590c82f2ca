#include "accounts/ui/LoginFormRules.h"

#include "platform/device/Characters.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Login::UI {
namespace {

constexpr std::size_t MinPasswordLength = 3;

bool IsWordCharacter(char32_t character) { return Platform::IsWordCharacter(character); }

/// Consumes one or more of the allowed characters at `at`.
bool TakeRun(const std::u32string& text, std::size_t& at, bool dots) {
  const std::size_t start = at;
  while (at < text.size() && (IsWordCharacter(text[at]) || text[at] == U'-' || (dots && text[at] == U'.'))) {
    ++at;
  }
  return at > start;
}

}  // namespace

bool MatchesEmailRule(std::string_view email) {
  const std::u32string text = Platform::ToUtf32(email);
  std::size_t at = 0;
  if (!TakeRun(text, at, /*dots=*/true) || at >= text.size() || text[at] != U'@') return false;
  ++at;
  if (!TakeRun(text, at, /*dots=*/false)) return false;
  // The name before the at sign may hold dots, which the domain's first word may not: so what follows it must be
  // one or more groups of a dot and two or three word characters, to the end.
  std::size_t groups = 0;
  while (at < text.size()) {
    if (text[at] != U'.') return false;
    ++at;
    std::size_t length = 0;
    while (at < text.size() && IsWordCharacter(text[at])) ++at, ++length;
    if (length < 2 || length > 3) return false;
    ++groups;
  }
  return groups > 0;
}

bool IsShorterThanMinimum(std::string_view password) { return Platform::ToUtf16(password).size() < MinPasswordLength; }

bool CheckEmailAndPasswordTwice(StringWithError& email, StringWithError& password, StringWithError& repeatPassword) {
  // Cleared first, so that a mark which stays is raised once more, and its tooltip shows again.
  for (StringWithError* field : {&email, &password, &repeatPassword}) field->Error = false;
  if (!MatchesEmailRule(*email.Text)) email.Error = true;
  if (IsShorterThanMinimum(*password.Text)) password.Error = true;
  if (IsShorterThanMinimum(*repeatPassword.Text) || *repeatPassword.Text != *password.Text) repeatPassword.Error = true;
  return !*email.Error && !*password.Error && !*repeatPassword.Error;
}

}  // namespace CV::Framework::Login::UI
