#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/config/parsing/ITypeHandler.h"
#include "framework/core/logging/CustomLogType.h"

namespace CV::Framework::Core::ConfigParser {

using TypeHandlers::ITypeHandler;

/// One member that a key feeds, and the handler of its type.
struct ParamContainer {
  const PropertyInfo* Property;
  std::shared_ptr<ITypeHandler> TypeHandler;
};

/// Which members each key feeds.
class KeyTable {
 public:
  /// Logs an error, and leaves the member out, if none of the handlers takes it.
  void Add(const PropertyInfo& property, const std::vector<std::shared_ptr<ITypeHandler>>& handlers,
           CustomLogType logType);

  /// The members with this key, then those that aggregate the key without its trailing digits.
  std::vector<ParamContainer> GetParamContainer(std::string_view key) const;

 private:
  std::map<std::string_view, std::vector<ParamContainer>> _propertyInfos;
};

}  // namespace CV::Framework::Core::ConfigParser
