#pragma once

#include <string>

#include "platform/core/Namespaces.h"

/// The system's clipboard. Without a display it is one of the process's own.
namespace Platform::Clipboard {

void SetText(const std::string& text);
std::string Text();

}  // namespace Platform::Clipboard
