/*
 * Declares the messages for signing in, registering, recovering credentials and changing user data
 * by means other than the web. A request carries the credentials of one method, such as a
 * password, a Facebook token or an Apple authorization, and a result reports success with what is
 * needed next. Passwords and tokens that are fields of their own are wrapped in Secret inside
 * WIRE_BODY. CSetUserData keeps its password inside a map and so masks it in its own text output.
 * A new credential field needs one of these two treatments.
 */
#pragma once

// The other ways to sign in, to register and to recover an account. This game does all that through the web.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

struct CIngameLogin : Msg {
  CIngameLogin() : Msg(Protocol::C_INGAME_LOGIN) {}

  String login;
  String password;
  bool rememberMe = false;
  // Named with an underscore because auto is a C++ keyword.
  bool auto_ = false;
  String ingamecomParam;
  String ingamecomPostfix;

  WIRE_BODY(Msg, login, Secret(password), rememberMe, auto_, ingamecomParam, ingamecomPostfix)
};

struct SIngameLoginResult : Msg {
  SIngameLoginResult() : Msg(Protocol::S_INGAME_LOGIN_RESULT) {}

  bool success = false;
  String encryptedPassword;
  String errorMsg;

  // The password is marked Secret although it is already encrypted, just like the plain one in
  // CIngameLogin.
  WIRE_BODY(Msg, success, Secret(encryptedPassword), errorMsg)
};

struct CFacebookLogin : Msg {
  CFacebookLogin() : Msg(Protocol::C_FACEBOOK_LOGIN) {}

  String facebookUserId;
  String accessToken;
  String ingamecomParam;
  String ingamecomPostfix;

  // Only the token is Secret; the Facebook user id identifies the account but does not prove who
  // is asking.
  WIRE_BODY(Msg, facebookUserId, Secret(accessToken), ingamecomParam, ingamecomPostfix)
};

struct CFacebookRegister : Msg {
  CFacebookRegister() : Msg(Protocol::C_FACEBOOK_REGISTER, 4) {}

  String newUserName;
  String accessToken;
  String ingamecomParam;
  String ingamecomPostfix;
  bool logout = false;
  std::int8_t age = 0;
  String inviteRequestIds;

  // The optional fields arrive one by one: version 2 adds logout, version 3 adds age and version 4
  // adds inviteRequestIds. A version 3 message thus leaves inviteRequestIds at its default. No
  // field is marked for version 1.
  WIRE_BODY(Msg, newUserName, Secret(accessToken), ingamecomParam, ingamecomPostfix, Since<2>(logout), Since<3>(age),
            Since<4>(inviteRequestIds))
};

struct CAppleLogin : Msg {
  CAppleLogin() : Msg(Protocol::C_APPLE_LOGIN) {}

  String authRequest;
  String ingamecomParam;
  String ingamecomPostfix;

  // Unlike CFacebookLogin, there is no separate user id, and the authorization is Secret as a
  // whole.
  WIRE_BODY(Msg, Secret(authRequest), ingamecomParam, ingamecomPostfix)
};

struct SSSORegisterResult : Msg {
  SSSORegisterResult() : Msg(Protocol::S_SSO_REGISTER_RESULT) {}

  bool success = false;
  String encryptedPassword;
  String userName;
  // Only a flag and no error text, so the receiver must supply the wording itself.
  // SGuestRegisterResult sends a text instead.
  bool showError = false;

  WIRE_BODY(Msg, success, Secret(encryptedPassword), userName, showError)
};

struct CGuestRegister : Msg {
  CGuestRegister() : Msg(Protocol::C_GUEST_REGISTER) {}

  String newName;
  String email;
  String password;
  String ingamecomParam;
  String ingamecomPostfix;
  std::int8_t gender = 0;
  bool newsletter = false;

  WIRE_BODY(Msg, newName, email, Secret(password), ingamecomParam, ingamecomPostfix, gender, newsletter)
};

struct SGuestRegisterResult : Msg {
  SGuestRegisterResult() : Msg(Protocol::S_GUEST_REGISTER_RESULT) {}

  bool success = false;
  String encryptedPassword;
  // Independent of success, so a handler should look at both before it gives up on the
  // registration.
  bool retry = false;
  String errorMessage;

  WIRE_BODY(Msg, success, Secret(encryptedPassword), retry, errorMessage)
};

struct CCreateGuest : Msg {
  CCreateGuest() : Msg(Protocol::C_CREATE_GUEST) {}

  String userName;
  std::int8_t age = 0;

  WIRE_BODY(Msg, userName, age)
};

struct CRequestCredentials : Msg {
  CRequestCredentials() : Msg(Protocol::C_REQUEST_CREDENTIALS) {}

  String userName;
  String email;
  String ingamecomParam;
  String ingamecomPostfix;

  WIRE_BODY(Msg, userName, email, ingamecomParam, ingamecomPostfix)
};

// The two flags are separate: success can be false while showError is false too, and a failure is
// then not meant to be shown.
struct SRequestCredentialsResult : Msg {
  SRequestCredentialsResult() : Msg(Protocol::S_REQUEST_CREDENTIALS_RESULT) {}

  bool success = false;
  bool showError = false;

  WIRE_BODY(Msg, success, showError)
};

// Carries its own user and password, so the request identifies the account without relying on an
// earlier login message.
struct CForceLogout : Msg {
  CForceLogout() : Msg(Protocol::C_FORCE_LOGOUT) {}

  String user;
  String password;

  WIRE_BODY(Msg, user, Secret(password))
};

struct CSetIPAddress : Msg {
  CSetIPAddress() : Msg(Protocol::C_SET_IP_ADDRESS) {}

  String address;

  // Ascii is enough here, since IPv4 and IPv6 addresses are written with digits, letters, dots and
  // colons.
  WIRE_BODY(Msg, Ascii(address))
};

struct CApplinkData : Msg {
  CApplinkData() : Msg(Protocol::C_APPLINK_DATA) {}

  String data;
  String eventFlag;
  String objectId;
  // Wider than the 32-bit uid of the player messages, so do not narrow it to one without a range
  // check.
  std::int64_t userId = 0;

  WIRE_BODY(Msg, data, eventFlag, objectId, userId)
};

struct SIngamecomCall : Msg {
  SIngamecomCall() : Msg(Protocol::S_INGAMECOM_CALL) {}

  std::int16_t parentMsgID = 0;
  String url;
  bool encrypted = false;

  WIRE_BODY(Msg, parentMsgID, url, encrypted)
};

// Holds a map from Field to text, so a message can carry just the fields that are to be set.
// Values such as birthday, gender and newsletter are texts as well, and a sender has to format
// them.
struct CSetUserData : Msg {
  // The values follow from the order, from firstname as 0 to password as 12. Inserting a name in
  // the middle shifts all that come after it, so add new ones at the end.
  enum class Field {
    firstname,
    lastname,
    gender,
    street,
    streetnr,
    zipcode,
    city,
    country,
    language,
    birthday,
    newsletter,
    email,
    password
  };
  // Must name the same enumerators as Field; one that is added above but not here has no
  // description.
  DESCRIBE_NESTED_ENUM(Field, firstname, lastname, gender, street, streetnr, zipcode, city, country, language, birthday,
                       newsletter, email, password)

  CSetUserData() : Msg(Protocol::C_SET_USER_DATA) {}

  Map<Field, String> fields;

  WIRE_BODY(Msg, Full(fields))

 private:
  // Overridden because Secret wraps a whole field, and here the password is a single entry among
  // others that should stay readable.
  void toStringImpl(std::string& text) override;
};

}  // namespace Nio
