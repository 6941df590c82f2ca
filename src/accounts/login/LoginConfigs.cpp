/*
 * Reads the terms address from the app settings first, then maps the server's parameter onto the
 * same field.
 */
#include "accounts/login/LoginConfigs.h"

#include "platform/json/ConfigAsset.h"

namespace CV::Framework::Login::Login2 {

LoginConfig::LoginConfig() {
  const Json settings = ReadConfigAsset("Settings/CV Core/AppSettings").value_or(Json());
  FromJson(settings["TermsAndConditionsUrl"], TermsAndConditionsUrl);
  Map("TERMS_AND_CONDITIONS_URL", TermsAndConditionsUrl);
}

}  // namespace CV::Framework::Login::Login2
