#pragma once

#include <memory>
#include <string_view>

#include "platform/json/JsonMapping.h"

namespace Platform {

/// The file of a resource address under content/config. Nothing if there is none; throws if it is not JSON.
std::optional<Json> ReadConfigAsset(std::string_view address);

/// The addresses of the config assets in a folder and below it, sorted.
std::vector<std::string> ListConfigAssets(std::string_view folder);

/// Replaces one member of a config asset for this run, as the command line does.
void OverrideConfigAsset(std::string_view address, std::string member, Json value);
void ClearConfigOverrides();

/// A config asset as a described record. Null if there is none.
template <class Record>
std::shared_ptr<Record> LoadConfigAsset(std::string_view address) {
  const std::optional<Json> json = ReadConfigAsset(address);
  return json ? FromJson<std::shared_ptr<Record>>(*json) : nullptr;
}

}  // namespace Platform
