#pragma once

#include "framework/core/Namespaces.h"
#include "platform/scene/SortingLayer.h"

namespace CV::Framework::Core::WindowSystem {

/// Where a window lives. Higher layers draw above lower ones, and each shows one window at a time.
enum class WindowLayer { Default, Screen, PopUp, Dialog, Notification, Tooltip, System, Debug };
DESCRIBE_ENUM(WindowLayer, Default, Screen, PopUp, Dialog, Notification, Tooltip, System, Debug)

/// The sorting layer of the same name.
inline SortingLayer GetSortingLayer(WindowLayer layer) { return ParseEnum<SortingLayer>(EnumName(layer)).value(); }

}  // namespace CV::Framework::Core::WindowSystem
