#pragma once

#include <string>

#include "platform/core/Callback.h"

namespace Platform::Browser {

/// Hands a web page, a mail address or a store page to the program that the user has chosen for it. False, with a
/// warning in the log, when the desktop has no program for it or would not start one.
bool OpenUrl(const std::string& url);

/// For as long as its owner lives, the callback gets the URLs in place of the desktop, which answers `opens`.
void Intercept(Callback<void(const std::string&)> opener, bool opens = true);

}  // namespace Platform::Browser
