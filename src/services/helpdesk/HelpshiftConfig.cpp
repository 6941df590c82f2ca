/*
 * Binds the server's switch names to config fields, and turns a few of those fields into the
 * option maps that the help desk is given. The config constructors register the names; the
 * provider reads the fields when a map is requested, writes them as booleans and returns a
 * reference to the map it keeps. The identity key takes another path, straight from the platform.
 */
#include "services/helpdesk/HelpshiftConfig.h"

#include "platform/outside/HelpDesk.h"

using CV::Framework::Helpshift::Configs::HelpshiftConversationConfig;
using CV::Framework::Helpshift::Configs::HelpshiftMainConfig;
using CV::Framework::Helpshift::Configs::HelpshiftSdkConfig;
using CV::Framework::Helpshift::Provider::HelpshiftConfigProvider;
using CV::Framework::Helpshift::Settings::HelpshiftInitializationSettings;

namespace CV::Framework::Helpshift {
namespace {

/// A switch is on only when it says exactly "yes".
bool IsYes(const std::string& value) { return value == "yes"; }

}  // namespace

std::string HelpshiftInitializationSettings::SecretKey() const { return Platform::HelpDeskIdentityKey(); }

// These three fields are booleans, while the two configs below hold text that is compared with
// "yes" where an option is built.
HelpshiftMainConfig::HelpshiftMainConfig() {
  Map("ENABLE_HELPSHIFT", EnableHelpshift);
  Map("ENABLE_HELPSHIFT_FAQ", EnableHelpshiftFaq);
  Map("ENABLE_HELPSHIFT_DYNAMIC_FLOW", EnableHelpshiftDynamicFlow);
}

HelpshiftSdkConfig::HelpshiftSdkConfig() {
  Map("HELPSHIFT_CFG_ENABLE_IN_APP_NOTIFICATIONS", EnableInAppNotification);
  Map("HELPSHIFT_CFG_ENABLE_DEFAULT_FALLBACK_LANGUAGE", EnableDefaultFallbackLanguage);
  Map("HELPSHIFT_CFG_DISABLE_ENTRY_EXIT_ANIMATIONS", DisableEntryExitAnimations);
  Map("HELPSHIFT_CFG_ENABLE_INBOX_POLLING", EnableInboxPolling);
  Map("HELPSHIFT_CFG_ENABLE_LOGGING", EnableLogging);
  Map("HELPSHIFT_CFG_ENABLE_AUTOMATIC_THEME_SWITCHING", EnableAutomaticThemeSwitching);
  Map("HELPSHIFT_CFG_DISABLE_ERROR_REPORTING", DisableErrorReporting);
}

// Not every field here is a yes or no: EnableContactUs starts as "always", which the exact
// comparison with "yes" would read as off.
HelpshiftConversationConfig::HelpshiftConversationConfig() {
  Map("HELPSHIFT_CFG_ENABLE_CONTACT_US", EnableContactUs);
  Map("HELPSHIFT_CFG_GOTO_CONVERSATION_AFTER_CONTACT_US", GotoConversationAfterContactUs);
  Map("HELPSHIFT_CFG_REQUIRE_EMAIL", RequireEmail);
  Map("HELPSHIFT_CFG_HIDE_NAME_AND_EMAIL", HideNameAndEmail);
  Map("HELPSHIFT_CFG_ENABLE_FULL_PRIVACY", EnableFullPrivacy);
  Map("HELPSHIFT_CFG_SEARCH_ON_NEW_CONVERSATION", ShowSearchOnNewConversation);
  Map("HELPSHIFT_CFG_SHOW_CONVERSATION_RESOLUTION_QUESTION", ShowConversationResolutionQuestion);
  Map("HELPSHIFT_CFG_ENABLE_TYPING_INDICATOR", EnableTypingIndicator);
  Map("HELPSHIFT_CFG_SHOW_CONVERSATION_INFO_SCREEN", ShowConversationInfoScreen);
}

// Rewrites its two options in the kept map and leaves other entries alone. A value of "Yes" or
// "true" counts as off.
Json& HelpshiftConfigProvider::GetInstallConfig() {
  // Read at each request, so that a switch that the server changed meanwhile counts.
  _installOptions.Set(std::string(HelpshiftParameters::EnableInAppNotification),
                      IsYes(_sdkConfig->EnableInAppNotification));
  _installOptions.Set(std::string(HelpshiftParameters::EnableLogging), IsYes(_sdkConfig->EnableLogging));
  return _installOptions;
}

Json& HelpshiftConfigProvider::GetConversationConfig() {
  // The hook runs first, so the server's privacy switch wins over a value that a subclass sets
  // under the same option name.
  OnSetupConversationConfig();
  _conversationOptions.Set(std::string(HelpshiftParameters::FullPrivacy),
                           IsYes(_conversationConfig->EnableFullPrivacy));
  return _conversationOptions;
}

// Looks the name up without creating an entry for it. The pointer leads into the provider's map
// and stays valid when other names are added; adding the same name again replaces the content
// behind it.
Json* HelpshiftConfigProvider::GetCustomConfig(const std::string& name) {
  const auto config = _customConfigs.find(name);
  return config != _customConfigs.end() ? &config->second : nullptr;
}

}  // namespace CV::Framework::Helpshift
