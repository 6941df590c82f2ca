/*
 * Plain data types that mirror the web API's JSON for a player's profile, the rename allowance and
 * a rename error. They hold no logic: the DESCRIBE lists name the members that take part in the
 * mapping, so a new member has to be added to its list too. UserInfo nests the two profile steps
 * as optionals, each with a ProfileState of its own.
 */
#pragma once

// The web API's record of a player.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Namespaces.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/JsonMapping.h"

namespace CV::Framework::Users {

using TextMap = OrderedMap<std::string, std::string>;

}  // namespace CV::Framework::Users

namespace CV::Framework::Users::Rest::DataTransferObject {

// The enumerators are described by name, so a new state has to go into both lists.
enum class ProfileState { eligible, force, completed };
DESCRIBE_ENUM(ProfileState, eligible, force, completed)

struct CompleteProfileInfo {
  DESCRIBE(CompleteProfileInfo, (), (State, MandatoryFields))
  ProfileState State = ProfileState::eligible;
  std::vector<std::string> MandatoryFields;
};

struct EmailVerificationInfo {
  DESCRIBE(EmailVerificationInfo, (), (State))
  ProfileState State = ProfileState::eligible;
};

struct UserInfo {
  // JsonNames lists the members whose JSON key is not their own name.
  DESCRIBE(UserInfo, (),
           (UserId, Name, BirthDate, Gender, Email, FirstName, LastName, PhoneNumber, Country, CountryCode,
            GeoCountryCode, Avatar, IrcLanguage, SubscribedForNewsletter, CompleteProfileInfo, EmailVerificationInfo))
  static constexpr JsonName JsonNames[]{{"CompleteProfileInfo", "completeProfile"},
                                        {"EmailVerificationInfo", "emailVerification"}};

  std::int64_t UserId = 0;
  std::string Name;
  std::string BirthDate;
  std::string Gender;
  std::string Email;
  std::string FirstName;
  std::string LastName;
  std::string PhoneNumber;
  std::string Country;
  std::string CountryCode;
  std::string GeoCountryCode;
  TextMap Avatar;
  std::string IrcLanguage;
  bool SubscribedForNewsletter = false;
  // The type is written with its namespace because the member of the same name hides it inside the
  // struct. Empty differs from a present object in the default state, eligible.
  std::optional<DataTransferObject::CompleteProfileInfo> CompleteProfileInfo;
  std::optional<DataTransferObject::EmailVerificationInfo> EmailVerificationInfo;
};

struct RenameInfo {
  DESCRIBE(RenameInfo, (), (RenameLimit, CurrentRenameCount, RemainingRenameCount, ShouldApplyLimit))
  std::int32_t RenameLimit = 0;
  std::int32_t CurrentRenameCount = 0;
  // A value of its own: nothing here keeps it equal to RenameLimit minus CurrentRenameCount.
  std::int32_t RemainingRenameCount = 0;
  bool ShouldApplyLimit = false;
};

struct RenameErrorData {
  DESCRIBE(RenameErrorData, (), (Code, Message))
  std::string Code;
  std::string Message;
};

}  // namespace CV::Framework::Users::Rest::DataTransferObject
