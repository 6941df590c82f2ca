/*
 * Each struct ties its own string field to a parameter name in its constructor, through Map of the
 * shared Config base.
 */
#pragma once

// The server's parameters that concern signing in.

#include <string>

#include "framework/config/params/Config.h"

namespace CV::Framework::Login::Login2 {

using Configs::Configs::Config;

struct LoginConfig final : Config {
  DESCRIBE_BASES(LoginConfig, Config)
  LoginConfig();

  // Starts from the local app settings, whereas InGameComParam starts empty.
  std::string TermsAndConditionsUrl;
};

}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::Login2 {

struct InGameComConfig final : Configs::Configs::Config {
  DESCRIBE_BASES(InGameComConfig, Config)
  InGameComConfig() { Map("INGAMECOM_PARAM", InGameComParam); }

  std::string InGameComParam;
};

}  // namespace CV::Framework::Login2
