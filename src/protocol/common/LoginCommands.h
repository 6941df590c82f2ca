/*
 * Carries the sign-in exchange: CLogin holds the credentials and a description of the client, and
 * SLoginOK and SLoginFailed report the outcome. The other messages tell of a name already
 * registered, a new address, the server's version and a coming shutdown. Some fields depend on the
 * version that a type passes to Msg, so that number and the Since gates have to agree.
 */
#pragma once

// Signing in, registering, and what the server says about itself.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// The version stays 8, so the fields of version 9 are not sent.
struct CLogin : Msg {
  // Passing 9 here would add `dllVersionCommon`, `protocolVersionGame` and `dllVersionGame` to the
  // end of the body. At 8 the gates up to `clientDeviceType` are open, and setting those last
  // three does not change what is sent.
  CLogin() : Msg(Protocol::C_LOGIN, 8) {}

  String user;
  // Wrapped in Secret in the body, as is `encryptedPassword` in SSSOLoginResult. Keep the wrapper
  // when editing the list.
  String password;
  std::int32_t gameId = 0;
  String clientVersion;
  String javaVendor;
  String javaVersion;
  String osName;
  String osVersion;
  String browser;
  String screenSize;
  String ingamecomParam;
  String ingamecomPostfix;
  String loginInitiator;
  String advertisementId;
  String idfv;
  String pcode;
  String hostName;
  String osVersionFull;
  bool force = false;
  bool roomSwitch = false;
  String ingamecomPublishInfo;
  std::int32_t roomTheme = 0;
  String giftToken;
  String platform;
  String language;
  String contextID;
  String appletInstanceFingerprint;
  String awsmaSessionId;
  std::int32_t autoJoinGameID = 0;
  // Starts out as the shared protocol constant, so a caller need not set it, whereas
  // `protocolVersionGame` starts at 0.
  std::int64_t protocolVersion = Protocol::VERSION;
  std::int32_t clientDeviceType = 0;
  String dllVersionCommon{Protocol::DLL_VERSION};
  std::int64_t protocolVersionGame = 0;
  String dllVersionGame;

  WIRE_BODY(Msg, user, Secret(password), gameId, clientVersion, javaVendor, javaVersion, osName, osVersion, browser,
            screenSize, ingamecomParam, ingamecomPostfix, loginInitiator, advertisementId, idfv, pcode, hostName,
            osVersionFull, force, roomSwitch, Since<1>(ingamecomPublishInfo), Since<2>(roomTheme), Since<3>(giftToken),
            Since<4>(platform), Since<4>(language), Since<5>(contextID), Since<5>(appletInstanceFingerprint),
            Since<5>(awsmaSessionId), Since<6>(autoJoinGameID), Since<7>(protocolVersion), Since<8>(clientDeviceType),
            Since<9>(dllVersionCommon), Since<9>(protocolVersionGame), Since<9>(dllVersionGame))
};

struct SLoginOK : Msg {
  SLoginOK() : Msg(Protocol::S_LOGIN_OK, 4) {}

  std::int32_t uid = 0;
  std::int32_t gameId = 0;
  String name;
  std::int32_t themeID = 0;
  String lang;
  bool playRoom = false;
  bool vip = false;
  bool admin = false;
  bool employee = false;
  bool svip = false;
  String icon;
  bool guest = false;
  List<std::int64_t> userNestedBuckets;
  // In milliseconds, whereas mail and mission dates are in seconds: 1700000000000 here is the same
  // moment as 1700000000 there. Divide by 1000 before comparing the two. Such a value does not fit
  // in 32 bits.
  std::int64_t currentServerTimeMillis = 0;

  WIRE_BODY(Msg, uid, gameId, name, Since<1>(themeID), Since<1>(Ascii(lang)), Since<1>(playRoom), Since<2>(vip),
            Since<2>(admin), Since<2>(employee), Since<2>(svip), Since<2>(icon), Since<2>(guest),
            Since<3>(userNestedBuckets), Since<4>(currentServerTimeMillis))
};

struct SLoginFailed : Msg {
  SLoginFailed() : Msg(Protocol::S_LOGIN_FAILED, 2) {}

  /// One of the LOGIN_FAILED_ constants.
  std::int32_t reason = 0;
  // The ban fields, `gameId` and `port` have no gate, so they travel whatever the reason is. Look
  // at `reason` before giving them a meaning.
  std::int64_t banId = 0;
  std::int64_t startDate = 0;
  std::int64_t duration = 0;
  String banReason;
  std::int32_t gameId = 0;
  std::int32_t port = 0;
  String server;

  WIRE_BODY(Msg, reason, banId, startDate, duration, banReason, gameId, port, Since<2>(Ascii(server)))
};

struct SSSOLoginResult : Msg {
  SSSOLoginResult() : Msg(Protocol::S_SSO_LOGIN_RESULT) {}

  bool nameAlreadyRegistered = false;
  String userName;
  String encryptedPassword;
  String avatarUrl;
  bool showError = false;

  WIRE_BODY(Msg, nameAlreadyRegistered, userName, Secret(encryptedPassword), avatarUrl, showError)
};

/// Where to connect from now on.
struct SSwitchServer : Msg {
  SSwitchServer() : Msg(Protocol::S_SWITCH_SERVER) {}

  String address;
  std::int32_t port = 0;
  String settingsJson;

  WIRE_BODY(Msg, Ascii(address), port, settingsJson)
};

struct SVersion : Msg {
  SVersion() : Msg(Protocol::S_VERSION) {}

  /// The server's own version. It hides that of the message.
  String version;
  std::int32_t gameId = 0;

  WIRE_BODY(Msg, version, gameId)
};

struct SShutdownIn : Msg {
  SShutdownIn() : Msg(Protocol::S_SHUTDOWN_IN) {}

  std::int32_t time = 0;
  String comment;

  WIRE_BODY(Msg, time, comment)
};

}  // namespace Nio
