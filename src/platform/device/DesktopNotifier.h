#pragma once

#include <string>

#include "platform/core/Callback.h"

/// The desktop session's notification service, where the session has one.
namespace Platform::DesktopNotifier {

/// Shows a bubble. False if the session has no notification service, or it refused.
bool Show(const std::string& title, const std::string& text);

/// For as long as its owner lives, the callback gets the bubbles in place of the desktop, and says whether it
/// showed them.
void Intercept(Callback<bool(const std::string& title, const std::string& text)> notifier);

}  // namespace Platform::DesktopNotifier
