/*
 * Puts a user info reply into one line of text, after the part common to HTTP responses. A reply
 * without a user prints the values of a default record.
 */
#include "accounts/users/UsersSignals.h"

namespace CV::Framework::Users::Rest::Response {

std::string UserInfoResponse::ToString() const {
  const auto user = UserInfo.value_or(DataTransferObject::UserInfo());
  return fmt::format(
      "{}, UserId: {}, Name: {}, Email: {}, Country: {}, CountryCode: {}, GeoCountryCode: {}, "
      "IrcLanguage: {}",
      HttpResponseSignal::ToString(), user.UserId, user.Name, user.Email, user.Country, user.CountryCode,
      user.GeoCountryCode, user.IrcLanguage);
}

}  // namespace CV::Framework::Users::Rest::Response
