/*
 * Reads language codes, and turns a key's raw text into the finished one.
 */
#include "framework/config/localization/DataProvider.h"

#include <algorithm>

#include "platform/text/Strings.h"

namespace CV::Framework::Localization::Core {

// Cuts at the first hyphen: "en-US" gives "en".
std::string CultureInfo::TwoLetterISOLanguageName() const { return ToLower(Split(Name, '-').front()); }

std::optional<CultureInfo> GetCultureInfo(std::string_view code) {
  const std::string name = ToLower(code);
  // Checks the form alone: "EN" passes as "en" and so does "zz", but "en-US" does not.
  const bool isCode = name.size() == 2 && std::ranges::all_of(name, [](char c) { return c >= 'a' && c <= 'z'; });
  return isCode ? std::optional(CultureInfo{name}) : std::nullopt;
}

std::optional<std::string> DataProvider::GetTextValue(std::string_view key, const TextArguments& args) const {
  std::optional<std::string> text = GetRawText(key);
  // A missing text skips the formatter and stays missing.
  if (text) text = _stringFormatter->Format(std::move(*text), args);
  return text;
}

}  // namespace CV::Framework::Localization::Core
