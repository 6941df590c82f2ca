/*
 * Tests a name against one rule after another and answers with a text key, which Show puts on the
 * label that fits.
 */
#include "ui/names/NameRules.h"

#include "platform/device/Characters.h"
#include "platform/text/Strings.h"

namespace Plumtide::Scenes::Generic::UI::Names {
namespace {

constexpr std::string_view Rules = "lbl_name_rules";
constexpr std::string_view Length = "lbl_name_rule_length";
constexpr std::string_view LettersAndDigits = "lbl_name_rule_letters";
constexpr std::string_view NeedsALetter = "lbl_name_rule_letter";

}  // namespace

std::string_view NameRules::HintKey(std::string_view name) {
  // Counted as the server counts them, in UTF-16 units.
  const std::size_t length = Platform::ToUtf16(name).size();
  // The order decides which hint is given, as a later check sees just the names that passed the
  // earlier ones. "ab " is long enough but ends in a space, so it gives LettersAndDigits, and
  // "1234" fails at the last check.
  if (length < Shortest || length > Longest) return Length;
  if (!Platform::IsMadeOfLettersAndDigits(name) || Platform::Trim(name) != name) return LettersAndDigits;
  if (!Platform::HasLetter(name)) return NeedsALetter;
  return Rules;
}

bool NameRules::Keeps(std::string_view name) { return HintKey(name) == Rules; }

void NameRules::Show(Platform::Label& rules, Platform::Label& broken, std::string_view name) {
  const bool kept = Keeps(name);
  rules.GetNode().SetActive(kept);
  broken.GetNode().SetActive(!kept);
  (kept ? rules : broken).SetTextKey(HintKey(name));
}

}  // namespace Plumtide::Scenes::Generic::UI::Names
