#pragma once

#include <string>

#include "platform/core/Callback.h"

namespace Platform::Browser {

/// Hands a web page, a mail address or a store page to the program that the user has chosen for it. A failure is
/// logged as a warning.
void OpenUrl(const std::string& url);

/// For as long as its owner lives, the callback gets the URLs in place of the desktop.
void Intercept(Callback<void(const std::string&)> opener);

}  // namespace Platform::Browser
