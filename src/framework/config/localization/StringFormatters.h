#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "framework/core/Namespaces.h"

namespace CV::Framework::Localization::Core {

/// A named argument of a text: `{"giftCount", 3}`.
struct KeyValuePair {
  template <class T>
  KeyValuePair(std::string key, const T& value) : Key(std::move(key)), Value(fmt::format("{}", value)) {}

  std::string Key;
  std::string Value;
};

using TextArguments = std::vector<KeyValuePair>;

class IStringFormatter {
 public:
  virtual ~IStringFormatter() = default;
  virtual std::string Format(std::string format, const TextArguments& args) const = 0;
};

/// Replaces the marker of each argument, in their order; markers without an argument stay. The formats say what the
/// marker of an argument looks like, and that of another text's key (none if empty).
class NamedArgsStringFormatter final : public IStringFormatter {
 public:
  explicit NamedArgsStringFormatter(std::string argumentFormat = "<{0}>", std::string keyFormat = "")
      : _argumentFormat(std::move(argumentFormat)), _keyFormat(std::move(keyFormat)) {}

  std::string Format(std::string format, const TextArguments& args) const override;

 private:
  std::vector<std::string> EmbeddedKeysIn(std::string_view text) const;

  std::string _argumentFormat;
  std::string _keyFormat;
};

/// Fills "{0}", "{1}", ... with the arguments' values, whatever their names.
class PositionalStringFormatter final : public IStringFormatter {
 public:
  std::string Format(std::string format, const TextArguments& args) const override;
};

}  // namespace CV::Framework::Localization::Core
