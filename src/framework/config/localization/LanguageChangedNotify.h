#pragma once

#include <optional>
#include <string>

#include "framework/core/messages/Message.h"

namespace CV::Framework::Localization::Core::PlatformClient::Messages {

/// Asks the server for its parameters again, in another language.
struct LocalizationLanguageChangedNotify : MessageNotify {
  DESCRIBE(LocalizationLanguageChangedNotify, (MessageNotify), (Language, Platform))
  std::optional<std::string> Language;
  std::string Platform;
};

}  // namespace CV::Framework::Localization::Core::PlatformClient::Messages
