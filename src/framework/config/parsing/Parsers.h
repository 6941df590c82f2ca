#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/core/TypeId.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers::Parsers {

/// The types that have a parser.
template <class T>
concept BaseType = std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, float> ||
                   std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::string>;

class IParser {
 public:
  virtual ~IParser() = default;
  virtual TypeId TypeCode() const = 0;
};

/// Reads a parameter's text as a T, whatever the locale. A flag is "True" or "False" in any case, never 1 or 0.
template <BaseType T>
class Parser final : public IParser {
 public:
  TypeId TypeCode() const override { return TypeId::Of<T>(); }
  /// Logs an error, for which the key is, if the text is no T.
  std::optional<T> Convert(std::string_view key, std::string_view data) const;
};

using BoolParser = Parser<bool>;
using DoubleParser = Parser<double>;
using FloatParser = Parser<float>;
using IntParser = Parser<std::int32_t>;
using LongParser = Parser<std::int64_t>;
using StringParser = Parser<std::string>;

}  // namespace CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers::Parsers

namespace CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers {

using Parsers::BaseType;
using Parsers::IParser;
using Parsers::Parser;

class ParserFactory {
 public:
  ParserFactory();

  template <BaseType T>
  const Parser<T>& GetParser() const {
    return static_cast<const Parser<T>&>(*Find(TypeId::Of<T>()));
  }
  std::vector<TypeId> GetSupportedTypes() const;
  bool IsValid(TypeId type) const { return Find(type) != nullptr; }

 private:
  const IParser* Find(TypeId type) const;

  std::vector<std::shared_ptr<IParser>> _parsers;
};

}  // namespace CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers
