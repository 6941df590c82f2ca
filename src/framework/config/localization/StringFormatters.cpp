#include "framework/config/localization/StringFormatters.h"

#include <algorithm>

#include <fmt/args.h>

#include "framework/config/localization/LocalizationManager.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Localization::Core {
namespace {

std::string Marker(std::string_view format, std::string_view name) { return fmt::format(fmt::runtime(format), name); }

/// Letters of any script, digits, underscores, blanks and hyphens.
bool IsKeyCharacter(unsigned char c) { return c >= 0x80 || std::isalnum(c) != 0 || c == '_' || c == ' ' || c == '-'; }

}  // namespace

std::vector<std::string> NamedArgsStringFormatter::EmbeddedKeysIn(std::string_view text) const {
  std::vector<std::string> keys;
  const std::vector<std::string> frame = Split(Marker(_keyFormat, "\n"), '\n');
  if (frame.size() != 2) return keys;

  const std::vector<std::string> pieces = Split(text, frame.front());
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string key(pieces[i].begin(), std::ranges::find_if_not(pieces[i], IsKeyCharacter));
    if (!key.empty() && Contains(text, Marker(_keyFormat, key))) keys.push_back(key);
  }
  return keys;
}

std::string NamedArgsStringFormatter::Format(std::string format, const TextArguments& args) const {
  for (const std::string& key : EmbeddedKeysIn(format))
    format = Replace(format, Marker(_keyFormat, key), Localize(key));
  for (const auto& [name, value] : args) format = Replace(format, Marker(_argumentFormat, name), value);
  return format;
}

std::string PositionalStringFormatter::Format(std::string format, const TextArguments& args) const {
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  for (const KeyValuePair& argument : args) values.push_back(argument.Value);
  return fmt::vformat(format, values);
}

}  // namespace CV::Framework::Localization::Core
