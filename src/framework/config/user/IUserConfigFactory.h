#pragma once

#include <string_view>
#include <vector>

#include "framework/config/parsing/KeyTable.h"

namespace CV::Framework::UserConfig::PropertyBased::Factories {

/// The members of the bound property user configs that each of the player's settings feeds.
class IUserConfigFactory {
 public:
  virtual ~IUserConfigFactory() = default;

  /// None when no member has the key.
  virtual std::vector<CV::Framework::Core::ConfigParser::ParamContainer> GetParamContainer(
      std::string_view key) const = 0;
};

}  // namespace CV::Framework::UserConfig::PropertyBased::Factories
