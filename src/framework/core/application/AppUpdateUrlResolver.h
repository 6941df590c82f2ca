#pragma once

#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/core/Callback.h"

/// Where a player gets a newer version of the game.
namespace CV::Framework::Core::ApplicationInfo::AppUpdateUrlResolver {

void Init(Callback<std::string()> getUrlFunc);
/// Nothing if Init was given no function. Until Init, it is DefaultUrl.
std::optional<std::string> Resolve();

/// The game's store page on Android, and its web site elsewhere.
std::string DefaultUrl();

}  // namespace CV::Framework::Core::ApplicationInfo::AppUpdateUrlResolver
