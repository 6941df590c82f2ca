/*
 * Sends the server a notice whenever the localization manager raises its change event.
 */
#include "framework/config/localization/LocalizationLanguageChangedNotifyService.h"

#include "framework/config/localization/LanguageChangedNotify.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/messages/MessageBus.h"

using CV::Framework::Localization::Core::PlatformClient::Messages::LocalizationLanguageChangedNotify;

namespace CV::Framework::Localization::Core::PlatformClient {

void LocalizationLanguageChangedNotifyService::Initialize() {
  LocalizationManager::Instance()->OnChangeLanguageEvent().Subscribe(_registration, [this] { Notify(); });
}

void LocalizationLanguageChangedNotifyService::Notify() {
  LocalizationLanguageChangedNotify notify{.Platform = "mobile"};
  // The manager sets the culture before it raises the event, so this is the new language. A code
  // that is not two letters has no culture, and the notice then goes out without Language.
  if (const auto& culture = LocalizationManager::Instance()->CurrentCulture())
    notify.Language = culture->TwoLetterISOLanguageName();
  _messageNotifySender->Send(notify);
}

}  // namespace CV::Framework::Localization::Core::PlatformClient
