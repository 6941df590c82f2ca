#pragma once

#include <string_view>
#include <vector>

#include "framework/config/parsing/KeyTable.h"

namespace CV::Framework::Configs::Configs::Params {

/// The members of the bound configs that each server parameter feeds.
class IParamFactory {
 public:
  virtual ~IParamFactory() = default;

  /// The members with this key, then those that aggregate the key without its trailing digits.
  virtual std::vector<ConfigParser::ParamContainer> GetParamContainer(std::string_view key) const = 0;
};

}  // namespace CV::Framework::Configs::Configs::Params
