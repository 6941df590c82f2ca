#pragma once

#include "accounts/login/PrivacyAndTerms.h"
#include "platform/core/Object.h"
#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Login {

/// Shows the terms and the privacy notice in the player's language, over the login scene.
class PTDPrivacyAndTermsProvider final : public Object, public CV::Framework::Login::Login2::IPrivacyAndTermsProvider {
 public:
  DESCRIBE_BASES(PTDPrivacyAndTermsProvider, IPrivacyAndTermsProvider)
  void ShowPrivacyAndTerms() override;
};

}  // namespace Plumtide::Scenes::Login
