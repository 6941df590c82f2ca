#pragma once

// The records of the registration bonus: a guest registers an address and a password, the player completes the
// profile, verifies the address through a mail, and claims the web gift that the server grants for it.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "accounts/users/domain/UserInfo.h"
#include "framework/config/params/Config.h"
#include "framework/core/signals/Signal.h"
#include "net/rest/HttpSignals.h"
#include "platform/core/OrderedMap.h"

namespace CV::Framework::RegistrationBonus {

using Configs::Configs::Config;
using Users::Rest::DataTransferObject::ProfileState;

enum class FTRBState { Unavailable, Start, EmailVerification, GiftClaiming, Completed };
DESCRIBE_ENUM(FTRBState, Unavailable, Start, EmailVerification, GiftClaiming, Completed)

enum class LogType { RegistrationBonus };
DESCRIBE_ENUM(LogType, RegistrationBonus)

struct FTRBConfig final : Config {
  DESCRIBE_BASES(FTRBConfig, Config)
  FTRBConfig() { Map("ENABLE_FTRB", IsEnabled); }

  bool IsEnabled = true;
};

/// The switches and cooldowns of the information pop-ups, in seconds.
struct RegistrationBonusConfig final : Config {
  DESCRIBE_BASES(RegistrationBonusConfig, Config)
  RegistrationBonusConfig() {
    Map("ENABLE_CONFIRM_EMAIL", EnableConfirmEmail);
    Map("ENABLE_COMPLETE_PROFILE", EnableCompleteProfile);
    Map("EMAIL_VERIFICATION_COOLDOWN", EmailVerificationCooldown);
    Map("COMPLETE_PROFILE_COOLDOWN", CompleteProfileCooldown);
  }

  bool EnableConfirmEmail = false;
  bool EnableCompleteProfile = false;
  std::int32_t EmailVerificationCooldown = 0;
  std::int32_t CompleteProfileCooldown = 0;
};

/// What the complete-profile form gives. Empty is not given.
struct ProfileParameters {
  std::string FirstName;
  std::string LastName;
  std::string Street;
  std::string HouseNumber;
  std::string HouseNumberAddition;
  std::string ZipCode;
  std::string City;
  std::string Province;
  std::string Country;
  std::string BirthDay;
  std::string BirthMonth;
  std::string BirthYear;
  std::string Email;
  std::string Password;
  std::string ShirtSize;
  std::optional<bool> IsMale;
  std::string PhoneNumber;
  std::string Method;
};

using FieldMap = OrderedMap<std::string, std::string>;

/// The form's fields, in the order in which they are sent.
struct SetProfileParametersRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(SetProfileParametersRequest, (HttpRequestSignal), (ProfileParameters))
  FieldMap ProfileParameters;
};

struct SetProfileParametersResponse : HttpClient::HttpResponseSignal {
  DESCRIBE(SetProfileParametersResponse, (HttpResponseSignal), (Errors))
  /// By field name, the key of the text that says what is wrong with it.
  std::optional<FieldMap> Errors;
};

struct VerifyEmailRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(VerifyEmailRequest, (HttpRequestSignal), (Email, EmailTemplate, PrizeId))
  std::string Email;
  std::string EmailTemplate;
  /// None when negative.
  std::int64_t PrizeId = std::numeric_limits<std::int64_t>::min();
};

struct VerifyEmailResponse : HttpClient::HttpResponseSignal {
  DESCRIBE(VerifyEmailResponse, (HttpResponseSignal), (VerifyingEmail))
  std::string VerifyingEmail;
};

struct SetCommonUserInfoSuccessfulSignal : Signal {
  DESCRIBE_BASES(SetCommonUserInfoSuccessfulSignal, Signal)
};

struct SetCommonUserInfoFailedSignal : Signal {
  DESCRIBE(SetCommonUserInfoFailedSignal, (Signal), (Errors))
  std::optional<FieldMap> Errors;
};

}  // namespace CV::Framework::RegistrationBonus

namespace Plumtide::Services::ProfileScreen::RegistrationBonus {

/// Stored on the server for the account. Change a member, then save the config that holds it.
struct RegistrationBonusUserConfig {
  DESCRIBE(RegistrationBonusUserConfig, (), (HasSeenFtrb, HasSendVerificationEmail))
  /// A pop-up of the registration bonus has been opened once.
  bool HasSeenFtrb = false;
  /// A verification mail has been asked for once.
  bool HasSendVerificationEmail = false;
};

}  // namespace Plumtide::Services::ProfileScreen::RegistrationBonus
