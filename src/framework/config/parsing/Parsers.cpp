#include "framework/config/parsing/Parsers.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "platform/text/Numbers.h"

namespace CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers::Parsers {
namespace {

template <class T>
std::optional<T> OnConvert(std::string_view data) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(data);
  } else if constexpr (std::is_same_v<T, bool>) {
    const bool isTrue = EqualsIgnoreCase(Trim(data), "True");
    return isTrue || EqualsIgnoreCase(Trim(data), "False") ? std::optional(isTrue) : std::nullopt;
  } else {
    return TryParse<T>(data);
  }
}

}  // namespace

template <BaseType T>
std::optional<T> Parser<T>::Convert(std::string_view key, std::string_view data) const {
  std::optional<T> value = OnConvert<T>(data);
  if (!value)
    CVLog::LogError(LogType::ConfigParser, "Couldn't convert key {0} / value = {1} to type {2}", key, data,
                    TypeCode().Name());
  return value;
}

template class Parser<bool>;
template class Parser<double>;
template class Parser<float>;
template class Parser<std::int32_t>;
template class Parser<std::int64_t>;
template class Parser<std::string>;

}  // namespace CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers::Parsers

namespace CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers {

ParserFactory::ParserFactory()
    : _parsers{std::make_shared<Parsers::BoolParser>(),  std::make_shared<Parsers::DoubleParser>(),
               std::make_shared<Parsers::FloatParser>(), std::make_shared<Parsers::IntParser>(),
               std::make_shared<Parsers::LongParser>(),  std::make_shared<Parsers::StringParser>()} {}

std::vector<TypeId> ParserFactory::GetSupportedTypes() const {
  std::vector<TypeId> types;
  for (const auto& parser : _parsers) types.push_back(parser->TypeCode());
  return types;
}

const IParser* ParserFactory::Find(TypeId type) const {
  const auto found = std::ranges::find(_parsers, type, &IParser::TypeCode);
  return found == _parsers.end() ? nullptr : found->get();
}

}  // namespace CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers
