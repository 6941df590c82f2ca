#pragma once

#include <memory>
#include <vector>

#include "framework/config/parsing/ITypeHandler.h"
#include "framework/config/parsing/Parsers.h"
#include "platform/container/Inject.h"
#include "platform/json/JsonMapping.h"

namespace CV::Framework::UserConfig::PropertyBased::Subscribers {
class PropertySender;
}  // namespace CV::Framework::UserConfig::PropertyBased::Subscribers

namespace CV::Framework::UserConfig::PropertyBased::TypeHandlers {

/// The handler of a setting whose type has no parser, and so travels as JSON.
template <class T>
class ReactiveJsonTypeHandler final : public CV::Framework::Core::ConfigParser::TypeHandlers::ITypeHandler {
 public:
  bool IsValid(TypeId type) const override { return type == TypeId::Of<ReactiveProperty<T>>(); }

  void Handle(std::string_view, const ConfigParser::PropertyInfo& property,
              std::string_view paramValue) const override {
    *property.As<ReactiveProperty<T>>() = FromJson<T>(Json::Parse(paramValue));
  }

  void Reset(const ConfigParser::PropertyInfo& property, const std::any& sourceProperty) const override {
    if (const T* source = std::any_cast<T>(&sourceProperty)) *property.As<ReactiveProperty<T>>() = *source;
  }
};

}  // namespace CV::Framework::UserConfig::PropertyBased::TypeHandlers

namespace CV::Framework::UserConfig::PropertyBased::Subscribers {

template <class T>
std::string ConvertValueToString(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers::Parsers::BaseType<T>) {
    return fmt::to_string(value);
  } else {
    return ToJson(value).Dump();
  }
}

}  // namespace CV::Framework::UserConfig::PropertyBased::Subscribers

namespace CV::Framework::UserConfig::PropertyBased::Config {

/// Any object whose reactive members are settings that the server stores for the player.
class IPropertyUserConfig {
 public:
  struct Setting {
    ConfigParser::PropertyInfo Property;
    /// For a type that the common handlers do not know.
    std::shared_ptr<CV::Framework::Core::ConfigParser::TypeHandlers::ITypeHandler> JsonHandler;
  };

  virtual ~IPropertyUserConfig() = default;
  /// Its keyed members, which the key table and the reset reach through it.
  virtual const std::vector<Setting>& Settings() const = 0;
};

/// The base of the property user configs. They take the server's values, and send their changes once the client is
/// loaded. The feature's installer binds the class.
class PropertyUserConfig : public Object, public IPropertyUserConfig {
 public:
  DESCRIBE_BASES(PropertyUserConfig, IPropertyUserConfig)

  const std::vector<Setting>& Settings() const override { return _settings; }

 protected:
  /// For the constructor. The key starts with "USER_CFG_".
  template <class T>
  void Map(const char* key, ReactiveProperty<T>& member, bool isCommon = false) {
    _settings.push_back({{{key}, member}});
    if constexpr (!CV::Framework::Core::ConfigParser::TypeHandlers::BaseTypeParsers::Parsers::BaseType<T>)
      _settings.back().JsonHandler = std::make_shared<TypeHandlers::ReactiveJsonTypeHandler<T>>();
    member.Changed().Subscribe(
        this, [=, this](const T& value) { Send(key, Subscribers::ConvertValueToString(value), isCommon); });
  }

 private:
  void Send(const char* key, std::string value, bool isCommon);

  Inject<Subscribers::PropertySender> _sender;
  std::vector<Setting> _settings;
};

}  // namespace CV::Framework::UserConfig::PropertyBased::Config

namespace CV::Framework::UserConfig::PropertyBased::Installers {

/// Binds what both forms of user config need, and what feeds every bound PropertyUserConfig. It runs before the
/// TypeHandlerInstaller.
struct UserConfigInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::UserConfig::PropertyBased::Installers
