#pragma once

#include <any>
#include <string_view>

#include "framework/config/parsing/PropertyInfo.h"

namespace CV::Framework::Core::ConfigParser::TypeHandlers {

/// Writes the text of a parameter into members of one type.
class ITypeHandler {
 public:
  virtual ~ITypeHandler() = default;

  /// Whether it fills a collection entry by entry, from keys that end in a number.
  virtual bool IsAggregator() const { return false; }
  virtual bool IsValid(TypeId type) const = 0;
  /// A text that does not parse is logged, and leaves the member as it is.
  virtual void Handle(std::string_view key, const PropertyInfo& property, std::string_view paramValue) const = 0;
  /// `sourceProperty` is the default of a member with the same key, which need not be of the same type.
  virtual void Reset(const PropertyInfo& property, const std::any& sourceProperty) const = 0;
};

/// Binds the parser factory, and for each base type T a handler of T, `ReactiveProperty<T>`, `std::vector<T>` (a
/// list with commas, or aggregated) and `OrderedMap<int, T>` (aggregated). A text may also be optional. It runs after
/// the installers of the configs and the user configs, whose handlers come first.
struct TypeHandlerInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Core::ConfigParser::TypeHandlers
