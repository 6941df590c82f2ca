#pragma once

#include "framework/config/parsing/KeyTable.h"
#include "framework/core/clearable/IClearable.h"

namespace CV::Framework::Core::ConfigParser::Mappers {

/// Writes values into the members that their keys feed.
class IConfigMapper {
 public:
  virtual ~IConfigMapper() = default;

  /// An empty value, or one of a single blank, changes nothing.
  virtual void Process(std::string_view key, std::string_view value) const = 0;
  virtual void Reset(std::string_view key, const std::any& sourceProperty) const = 0;
};

/// A mapper over a key table: it hands each value, or each default, to the type handlers of the key's members.
class ConfigMapper : public virtual IConfigMapper {
 public:
  void Process(std::string_view key, std::string_view value) const final {
    if (value.empty() || value == " ") return;
    for (const auto& [property, handler] : ContainersOf(key)) handler->Handle(key, *property, value);
  }

  void Reset(std::string_view key, const std::any& sourceProperty) const final {
    for (const auto& [property, handler] : ContainersOf(key)) handler->Reset(*property, sourceProperty);
  }

 protected:
  virtual std::vector<ParamContainer> ContainersOf(std::string_view key) const = 0;
};

}  // namespace CV::Framework::Core::ConfigParser::Mappers

namespace CV::Framework::Core::ConfigParser {
using CV::Framework::Clearable::IClearable;

/// Returns configs to their defaults when the session is cleared.
class ValuesResetter : public IClearable {
 public:
  DESCRIBE_BASES(ValuesResetter, IClearable)
  void Clear() override { ResetValues(); }

 protected:
  virtual void ResetValues() = 0;
};

}  // namespace CV::Framework::Core::ConfigParser
