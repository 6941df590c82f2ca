/*
 * Reads a suggested friend from the web API's JSON: the numbers go straight into their fields, and
 * each text passes through one filter that may drop it.
 */
#include "social/friends/FriendWebSignals.h"

#include "platform/json/JsonMapping.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Friends {
namespace {

std::optional<std::string> GivenText(const Json& json) {
  const auto text = FromJson<std::optional<std::string>>(json);
  // "false" and "falsetto" both become nullopt; a text that is absent already stays so.
  return text && Contains(*text, "false") ? std::nullopt : text;
}

}  // namespace

void SuggestedFriendDto::FromJson(const Json& json) {
  Platform::FromJson(json["userId"], UserId);
  Platform::FromJson(json["gameLevel"], GameLevel);
  UserName = GivenText(json["userName"]);
  LastActive = GivenText(json["lastActive"]);
  GeoCountryCode = GivenText(json["geoCountryCode"]);
  Gender = GivenText(json["gender"]);
  AvatarUrl = GivenText(json["avatarURL"]);
}

}  // namespace CV::Framework::Friends
