#pragma once

#include <string_view>

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Project {

/// Holds the remote log service's "Host" and "Token". While either is empty, nothing is sent.
inline constexpr std::string_view RemoteLogSettingsAddress = "Settings/CV Core/RemoteLogSettings";

/// Binds the log's file strategy, and installs all of the log's destinations when the container starts.
void InstallLogger(Container& container);

}  // namespace Plumtide::Scenes::Project
