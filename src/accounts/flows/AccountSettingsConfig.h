/*
 * Ties the server's keys for the account settings to plain fields, one config for the switches and
 * one for the texts. Each constructor does the mapping, and each field starts with a value that
 * serves while the server gives none.
 */
#pragma once

#include <string>

#include "framework/config/params/Config.h"

namespace CV::Framework::Users::AccountSettings {

using Configs::Configs::Config;

/// The server's switches of the account settings: delete and unlink are offered only while they are on.
struct AccountSettingsConfig final : Config {
  DESCRIBE_BASES(AccountSettingsConfig, Config)
  AccountSettingsConfig() {
    // Both fields have their defaults by now, since member initialisers run before the constructor
    // body.
    Map("ENABLE_ACCOUNT_SETTINGS_IOS", EnableAccountSettingsIos);
    Map("ENABLE_ACCOUNT_SETTINGS_ANDROID", EnableAccountSettingsAndroid);
  }

  // False, so that the settings stay hidden on a platform until its own switch is turned on.
  bool EnableAccountSettingsIos = false;
  bool EnableAccountSettingsAndroid = false;
};

/// Texts of the account settings, for a screen that takes them from the server.
struct AccountSettingsLocalizationConfig final : Config {
  DESCRIBE_BASES(AccountSettingsLocalizationConfig, Config)
  AccountSettingsLocalizationConfig() {
    Map("LB_ACCOUNT_SETTINGS_BUTTON", AccountSettingsButtonLabel);
    Map("LB_ACCOUNT_SETTINGS_TITLE", AccountSettingsDialogTitle);
    Map("LB_ACCOUNT_SETTINGS_DESCRIPTION", AccountSettingsDialogDescription);
    Map("LB_MENU_RETURN", ReturnButtonLabel);
    // The key must match the server's spelling exactly; nothing ties it to the field's name.
    Map("LB_ACCOUNT_SETTINGS_REMOVAL_CORVANE", DeleteAccountButtonLabel);
    Map("LB_ACCOUNT_SETTINGS_UNLINK_FACEBOOK", UnlinkFacebookButtonLabel);
    Map("LB_ACCOUNT_SETTINGS_UNLINK_APPLE", UnlinkAppleButtonLabel);
    Map("LB_ACCOUNT_SETTINGS_UNLINK_ALL", UnlinkAllButtonLabel);
  }

  // English fallbacks; a new text needs both a field here and a Map line above.
  std::string AccountSettingsButtonLabel = "Account settings";
  std::string AccountSettingsDialogTitle = "Account";
  std::string AccountSettingsDialogDescription = "Which information would you like us to forget?";
  std::string ReturnButtonLabel = "Return";
  std::string DeleteAccountButtonLabel = "Delete account";
  std::string UnlinkFacebookButtonLabel = "Unlink Facebook";
  std::string UnlinkAppleButtonLabel = "Unlink Apple";
  std::string UnlinkAllButtonLabel = "Unlink All Accounts";
};

}  // namespace CV::Framework::Users::AccountSettings
