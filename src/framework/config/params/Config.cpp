#include "framework/config/params/Config.h"

#include "framework/config/params/IParamConfigMapper.h"
#include "framework/config/params/IParamFactory.h"
#include "framework/config/params/ParamMessages.h"
#include "framework/core/messages/MessageBus.h"
#include "platform/container/Container.h"

using CV::Framework::Configs::Messages::ParamSync;
using CV::Framework::Core::ConfigParser::Mappers::ConfigMapper;
using CV::Framework::Core::ConfigParser::Mappers::IConfigMapper;

namespace CV::Framework::Configs::Configs::Params {
namespace {

using namespace ConfigParser;

class ParamFactory final : public Object, public KeyTable, public IParamFactory {
 public:
  DESCRIBE_BASES(ParamFactory, IParamFactory)

  std::vector<ParamContainer> GetParamContainer(std::string_view key) const override {
    return KeyTable::GetParamContainer(key);
  }

 private:
  void OnInjected() override {
    const auto handlers = _typeHandlers.Get();
    for (const auto& config : _configs.Get()) {
      for (const PropertyInfo& property : config->Properties()) Add(property, handlers, LogType::Config);
    }
  }

  InjectAll<Config> _configs;
  InjectAll<ITypeHandler> _typeHandlers;
};

class ParamConfigMapper final : public ConfigMapper, public IParamConfigMapper {
 public:
  DESCRIBE_BASES(ParamConfigMapper, IParamConfigMapper, IConfigMapper)

 private:
  std::vector<ParamContainer> ContainersOf(std::string_view key) const override {
    return _paramFactory->GetParamContainer(key);
  }

  Inject<IParamFactory> _paramFactory;
};

class ParamConfigListener final : public Object {
  void OnInjected() override {
    _messageSubscriber->Subscribe(this,
                                  [this](const ParamSync& param) { _configMapper->Process(param.Key, param.Value); });
  }

  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IParamConfigMapper> _configMapper;
};

class ParamValuesResetter final : public ValuesResetter {
  DESCRIBE_BASES(ParamValuesResetter, ValuesResetter)

  // By key, so members that share one all end on the default of the last of them.
  void ResetValues() override {
    for (const auto& config : _configs.Get()) {
      for (const PropertyInfo& property : config->Properties())
        _configMapper->Reset(property.Attribute.Name, property.Default);
    }
  }

  InjectAll<Config> _configs;
  Inject<IParamConfigMapper> _configMapper;
};

}  // namespace
}  // namespace CV::Framework::Configs::Configs::Params

namespace CV::Framework::Configs::Configs {

void ConfigInstaller::InstallBindings(Container& container) {
  using namespace Params;
  container.Bind<ParamFactory>().NonLazy();
  container.Bind<ParamConfigMapper>().NonLazy();
  container.Bind<ParamConfigListener>().NonLazy();
  container.Bind<ParamValuesResetter>().NonLazy();
}

}  // namespace CV::Framework::Configs::Configs
