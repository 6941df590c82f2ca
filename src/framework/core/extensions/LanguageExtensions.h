#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/device/SystemLanguage.h"

namespace CV::Framework::Core::Extensions {

/// In upper case, as the servers expect it. A language that has no code counts as English.
std::string ToTwoLetterCode(SystemLanguage language);

}  // namespace CV::Framework::Core::Extensions
