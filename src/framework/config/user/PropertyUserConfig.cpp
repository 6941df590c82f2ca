/*
 * Carries values between the server's messages and the reactive members of the bound property user
 * configs. Incoming pairs go from the listener to the mapper, which asks the factory's table for
 * the members under the key. A member's change takes the other way: the callback made in Map calls
 * PropertyUserConfig::Send, which passes it to the PropertySender and, while that is enabled, to
 * the channel. A reset disables the sender, writes the defaults through the same mapper and then
 * clears the noted times.
 */
#include "framework/config/user/PropertyUserConfig.h"

#include "framework/config/user/IUserConfigFactory.h"
#include "framework/config/user/IUserConfigMapper.h"
#include "framework/config/user/UserConfigDelivery.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"

using CV::Framework::Core::ConfigParser::KeyTable;
using CV::Framework::Core::ConfigParser::ParamContainer;
using CV::Framework::Core::ConfigParser::ValuesResetter;
using CV::Framework::Core::ConfigParser::Mappers::ConfigMapper;
using CV::Framework::Core::ConfigParser::Mappers::IConfigMapper;
using CV::Framework::Core::ConfigParser::TypeHandlers::ITypeHandler;
using CV::Framework::UserConfig::Core::Delivery::DirectUserConfigMessageTransmitter;
using CV::Framework::UserConfig::Core::Delivery::UserConfigChannel;
using CV::Framework::UserConfig::Core::Models::IUserConfigModel;
using CV::Framework::UserConfig::Core::Models::UserConfigModel;
using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;
using CV::Framework::UserConfig::PropertyBased::Config::IPropertyUserConfig;
using CV::Framework::UserConfig::PropertyBased::Config::PropertyUserConfig;
using CV::Framework::UserConfig::PropertyBased::Signals::UserConfigResettingStartedSignal;

namespace CV::Framework::UserConfig::PropertyBased::Subscribers {

/// Sends the changes that are made between the client's being loaded and the next reset, and forgets all others.
class PropertySender final : public Object, public IInitializable {
 public:
  // Members also change when stored values or defaults are written to them, and Map's callback
  // reports those changes too. Starting disabled keeps the values that arrive before
  // ClientLoadedSignal from being echoed to the server.
  void Initialize() override {
    _signalSubscriber->Subscribe<ClientLoadedSignal>(this, [this] { _enabled = true; });
    _signalSubscriber->Subscribe<UserConfigResettingStartedSignal>(this, [this] { _enabled = false; });
  }

  void Send(const char* key, std::string value, bool isCommon) {
    // While disabled, a change is dropped, not queued for later, and leaves no time in the model,
    // since the channel is what notes it.
    if (_enabled) _channel.Send(key, std::move(value), isCommon);
  }

 private:
  Inject<ISignalSubscriber> _signalSubscriber;
  UserConfigChannel _channel;
  bool _enabled = false;
};

}  // namespace CV::Framework::UserConfig::PropertyBased::Subscribers

namespace CV::Framework::UserConfig::PropertyBased::Factories {
namespace {

class UserConfigFactory final : public KeyTable, public IUserConfigFactory, public IInitializable {
 public:
  DESCRIBE_BASES(UserConfigFactory, IUserConfigFactory)

  std::vector<ParamContainer> GetParamContainer(std::string_view key) const override {
    // The qualifier matters: without it the call would find this override again and recurse
    // without end.
    return KeyTable::GetParamContainer(key);
  }

  void Initialize() override {
    const auto common = _typeHandlers.Get();
    for (const auto& config : _userConfigs.Get()) {
      for (const auto& [property, jsonHandler] : config->Settings()) {
        // A JSON handler, which Map sets for types without a parser, is the member's sole handler;
        // a null one means the common handlers.
        Add(property, jsonHandler ? std::vector{jsonHandler} : common, LogType::UserConfig);
      }
    }
  }

 private:
  InjectAll<IPropertyUserConfig> _userConfigs;
  InjectAll<ITypeHandler> _typeHandlers;
};

}  // namespace
}  // namespace CV::Framework::UserConfig::PropertyBased::Factories

namespace CV::Framework::UserConfig::PropertyBased::Mappers {
namespace {

class UserConfigMapper final : public ConfigMapper, public IUserConfigMapper {
 public:
  DESCRIBE_BASES(UserConfigMapper, IUserConfigMapper, IConfigMapper)

 private:
  std::vector<ParamContainer> ContainersOf(std::string_view key) const override {
    // The channel also delivers parameters and object records, so other keys get an empty list
    // here: "USER_CFG_APP_LAUNCH_COUNT" is looked up, "APP_LAUNCH_COUNT" is not. A member mapped
    // without the prefix would not be found.
    return key.starts_with("USER_CFG_") ? _userConfigFactory->GetParamContainer(key) : std::vector<ParamContainer>();
  }

  Inject<Factories::IUserConfigFactory> _userConfigFactory;
};

}  // namespace
}  // namespace CV::Framework::UserConfig::PropertyBased::Mappers

namespace CV::Framework::UserConfig::PropertyBased::Listeners {
namespace {

class UserConfigListener final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _channel.Listen(
        {this, [this](const std::string& key, const std::string& value) { _configMapper->Process(key, value); }});
  }

 private:
  UserConfigChannel _channel;
  Inject<Mappers::IUserConfigMapper> _configMapper;
};

}  // namespace
}  // namespace CV::Framework::UserConfig::PropertyBased::Listeners

namespace CV::Framework::UserConfig::PropertyBased {
namespace {

class UserConfigValuesResetter final : public ValuesResetter {
  DESCRIBE_BASES(UserConfigValuesResetter, ValuesResetter)

  void ResetValues() override {
    // Goes first so that the sender is disabled before the defaults are written; otherwise a
    // default that changes a member would go out to the server like a change of the player's.
    _signalSender->SendEmpty<UserConfigResettingStartedSignal>();
    for (const auto& config : _configs.Get()) {
      for (const auto& setting : config->Settings())
        _configMapper->Reset(setting.Property.Attribute.Name, setting.Property.Default);
    }
    // The model is shared with the object configs, so their times go as well.
    _userConfigModel->Clear();
  }

  InjectAll<IPropertyUserConfig> _configs;
  Inject<Mappers::IUserConfigMapper> _configMapper;
  Inject<IUserConfigModel> _userConfigModel;
  Inject<ISignalSender> _signalSender;
};

}  // namespace
}  // namespace CV::Framework::UserConfig::PropertyBased

namespace CV::Framework::UserConfig::PropertyBased::Config {

void PropertyUserConfig::Send(const char* key, std::string value, bool isCommon) {
  _sender->Send(key, std::move(value), isCommon);
}

}  // namespace CV::Framework::UserConfig::PropertyBased::Config

namespace CV::Framework::UserConfig::PropertyBased::Installers {

void UserConfigInstaller::InstallBindings(Container& container) {
  container.Bind<Subscribers::PropertySender>();
  container.Bind<Factories::UserConfigFactory>();
  container.Bind<Mappers::UserConfigMapper>();
  container.Bind<Listeners::UserConfigListener>();
  container.Bind<UserConfigValuesResetter>();
  // Channels deliver through the transmitter bound here. The queueing one would also need an
  // IConnectionStrategy, which this method does not bind.
  container.Bind<DirectUserConfigMessageTransmitter>();
  container.Bind<UserConfigModel>();
}

}  // namespace CV::Framework::UserConfig::PropertyBased::Installers
