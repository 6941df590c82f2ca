#include "framework/config/parsing/KeyTable.h"

#include "framework/core/logging/CVLog.h"
#include "platform/core/OrderedMap.h"

namespace CV::Framework::Core::ConfigParser {

void KeyTable::Add(const PropertyInfo& property, const std::vector<std::shared_ptr<ITypeHandler>>& handlers,
                   CustomLogType logType) {
  const auto handler = std::ranges::find_if(handlers, [&](const auto& candidate) {
    return candidate->IsAggregator() == property.Attribute.AggregateByPrefix && candidate->IsValid(property.Type);
  });
  if (handler == handlers.end()) {
    return CVLog::LogError(logType, "key {0} No type handler. For type {1}", property.Attribute.Name,
                           property.Type.Name());
  }
  _propertyInfos[property.Attribute.Name].push_back({&property, *handler});
}

std::vector<ParamContainer> KeyTable::GetParamContainer(std::string_view key) const {
  std::vector<ParamContainer> containers;
  if (const auto* exact = Find(_propertyInfos, key)) containers = *exact;

  const std::string_view prefix = key.substr(0, key.find_last_not_of("0123456789") + 1);
  if (const auto* byPrefix = prefix != key ? Find(_propertyInfos, prefix) : nullptr) {
    std::ranges::copy_if(*byPrefix, std::back_inserter(containers),
                         [](const ParamContainer& container) { return container.TypeHandler->IsAggregator(); });
  }
  return containers;
}

}  // namespace CV::Framework::Core::ConfigParser
