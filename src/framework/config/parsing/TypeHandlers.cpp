#include "framework/config/parsing/ITypeHandler.h"
#include "framework/config/parsing/Parsers.h"
#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "platform/core/OrderedMap.h"
#include "platform/text/Numbers.h"

using CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers::ParserFactory;
using CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers::Parsers::BaseType;

namespace CV::Framework::Core::ConfigParser::TypeHandlers {
namespace {

/// A list grows up to the index that it is given, so the server cannot be allowed just any.
constexpr int LargestAggregatedIndex = 65'535;

/// The base of the handlers of a `Member` that is made of the base type T.
template <BaseType T, class Member>
class TypeHandler : public ITypeHandler {
 public:
  bool IsValid(TypeId type) const override { return type == TypeId::Of<Member>(); }

  void Reset(const PropertyInfo& property, const std::any& sourceProperty) const override {
    using Stored = std::conditional_t<std::is_same_v<Member, ReactiveProperty<T>>, T, Member>;
    if (const auto* source = std::any_cast<Stored>(&sourceProperty)) *property.As<Member>() = *source;
  }

 protected:
  std::optional<T> TryParseBaseType(std::string_view key, std::string_view data) const {
    std::optional<T> value = _parserFactory->template GetParser<T>().Convert(key, data);
    if (!value)
      CVLog::LogError(LogType::ConfigParser, "Key = {0}. Failed to parse '{1}' as type {2}", key, data,
                      TypeId::Of<T>().Name());
    return value;
  }

 private:
  Inject<ParserFactory> _parserFactory;
};

template <class T, class Member = T>
class BaseTypeHandler : public TypeHandler<T, Member> {
 public:
  void Handle(std::string_view key, const PropertyInfo& property, std::string_view paramValue) const override {
    if (auto value = this->TryParseBaseType(key, paramValue)) *property.As<Member>() = std::move(*value);
  }
};

template <class T>
using ReactiveTypeHandler = BaseTypeHandler<T, ReactiveProperty<T>>;

/// A text that starts out absent keeps its latest value when the configs are reset.
class OptionalTextHandler final : public BaseTypeHandler<std::string, std::optional<std::string>> {
 public:
  void Reset(const PropertyInfo& property, const std::any& sourceProperty) const override {
    const auto* source = std::any_cast<std::optional<std::string>>(&sourceProperty);
    if (source != nullptr && *source) BaseTypeHandler::Reset(property, sourceProperty);
  }
};

template <class T>
class ListTypeHandler final : public TypeHandler<T, std::vector<T>> {
 public:
  void Handle(std::string_view key, const PropertyInfo& property, std::string_view paramValue) const override {
    *property.As<std::vector<T>>() = GetCollectionItems(key, paramValue);
  }

 private:
  std::vector<T> GetCollectionItems(std::string_view key, std::string_view paramValue) const {
    std::vector<T> items;
    for (const std::string& item : Split(paramValue, ',')) {
      if (auto value = this->TryParseBaseType(key, item)) items.push_back(std::move(*value));
    }
    return items;
  }
};

std::optional<int> IndexIn(std::string_view key, const PropertyInfo& property) {
  return TryParse<int>(key.substr(std::min(key.size(), property.Attribute.Name.size())));
}

template <class T>
class AggregatedListTypeHandler final : public TypeHandler<T, std::vector<T>> {
 public:
  bool IsAggregator() const override { return true; }

  void Handle(std::string_view key, const PropertyInfo& property, std::string_view paramValue) const override {
    const std::optional<int> index = IndexIn(key, property);
    if (!index || *index < 0) return;
    if (*index > LargestAggregatedIndex)
      return CVLog::LogError(LogType::ConfigParser, "Key = {0}. The index is too large", key);
    auto value = this->TryParseBaseType(key, paramValue);
    if (!value) return;
    auto& list = *property.As<std::vector<T>>();
    if (std::ssize(list) <= *index) list.resize(*index + 1);
    list[*index] = std::move(*value);
  }
};

template <class T>
class AggregatedDictionaryTypeHandler final : public TypeHandler<T, OrderedMap<int, T>> {
 public:
  bool IsAggregator() const override { return true; }

  void Handle(std::string_view key, const PropertyInfo& property, std::string_view paramValue) const override {
    const std::optional<int> index = IndexIn(key, property);
    if (!index) return;
    if (auto value = this->TryParseBaseType(key, paramValue))
      (*property.As<OrderedMap<int, T>>())[*index] = std::move(*value);
  }
};

template <class... Handlers>
void BindTypeHandlers(Container& container) {
  (container.BindInstance<ITypeHandler>(container.Create<Handlers>()), ...);
}

template <class... Types>
void BindFamilies(Container& container) {
  BindTypeHandlers<AggregatedDictionaryTypeHandler<Types>..., AggregatedListTypeHandler<Types>...,
                   BaseTypeHandler<Types>..., ListTypeHandler<Types>..., ReactiveTypeHandler<Types>...,
                   OptionalTextHandler>(container);
}

}  // namespace

void TypeHandlerInstaller::InstallBindings(Container& container) {
  container.Bind<ParserFactory>();
  BindFamilies<bool, double, float, std::int32_t, std::int64_t, std::string>(container);
}

}  // namespace CV::Framework::Core::ConfigParser::TypeHandlers
