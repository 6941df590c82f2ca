/*
 * Declares the messages for server parameters, stored user settings, analytics events, notices and
 * commands for the web page. Parameters come either as single pairs of key and value or as chunks
 * that must be put together before use. CCompressedMsg likewise carries a piece of another
 * message's data with the totals needed to rebuild it. Several payloads are JSON or other texts
 * that the receiver has to parse itself.
 */
#pragma once

// Server parameters, the user's stored settings, analytics events and notices.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

// The format and timestamp have the same types as those of SParams, so a client can name the set
// it asks about.
struct CQueryParams : Msg {
  CQueryParams() : Msg(Protocol::C_QUERY_PARAMS, 4) {}

  String platform;
  String language;
  bool lightMode = false;
  std::int8_t format = 0;
  std::int32_t timestamp = 0;
  std::int8_t gameId = 0;

  // Version 2 brings format and timestamp together, and no field is marked for version 3. At
  // version 3, gameId therefore still has its default of 0.
  WIRE_BODY(Msg, platform, language, Since<1>(lightMode), Since<2>(format), Since<2>(timestamp), Since<4>(gameId))
};

struct SParam : Msg {
  SParam() : Msg(Protocol::S_PARAM) {}

  String key;
  String value;

  WIRE_BODY(Msg, key, value)
};

/// One chunk of a set of parameters. The chunks of a set share their timestamp and format.
struct SParams : Msg {
  SParams() : Msg(Protocol::S_PARAMS, 1) {}

  // Ends a set: the chunks have to be kept until one with last set arrives, and only then is the
  // data complete.
  bool last = false;
  List<std::int8_t> data;
  std::int8_t format = 0;
  std::int32_t timestamp = 0;

  // At version 0 neither format nor timestamp is included. Both stay 0, so they cannot tell the
  // chunks of two sets apart.
  WIRE_BODY(Msg, last, data, Since<1>(format), Since<1>(timestamp))
};

struct SUserConfig : Msg {
  SUserConfig() : Msg(Protocol::S_USER_CONFIG) {}

  // The keys are std::string and the values String, so the two sides of an entry need different
  // handling.
  Map<std::string, String> values;

  WIRE_BODY(Msg, values)
};

struct CSetUserValue : Msg {
  CSetUserValue() : Msg(Protocol::C_SET_USER_VALUE) {}

  String key;
  String value;
  bool common = false;

  WIRE_BODY(Msg, key, value, common)
};

struct CUserSessionEvent : Msg {
  CUserSessionEvent() : Msg(Protocol::C_USER_SESSION_EVENT) {}

  String eventName;
  String eventType;
  String eventSubType;
  String eventSubSubType;
  String eventClientData;

  WIRE_BODY(Msg, eventName, eventType, eventSubType, eventSubSubType, eventClientData)
};

struct SWebCommand : Msg {
  SWebCommand() : Msg(Protocol::S_WEB_COMMAND) {}

  /// A JSON object whose values are texts.
  String cmd;

  WIRE_BODY(Msg, cmd)
};

// Describes several players in four lists. If they are read by index, entry 2 of status,
// reservedTime and votes belongs to entry 2 of name, so the lists must be equally long.
struct SConnectionProblem : Msg {
  SConnectionProblem() : Msg(Protocol::S_CONNECTION_PROBLEM) {}

  List<String> name;
  List<std::int8_t> status;
  List<std::int16_t> reservedTime;
  List<std::int8_t> votes;
  std::int8_t maxVotes = 0;

  WIRE_BODY(Msg, name, status, reservedTime, votes, maxVotes)
};

struct CReqJavaConsole : Msg {
  CReqJavaConsole() : Msg(Protocol::C_REQ_JAVACONSOLE) {}

  String name;
  String email;

  WIRE_BODY(Msg, name, email)
};

struct CGetPushActions : Msg {
  CGetPushActions() : Msg(Protocol::C_GET_PUSH_ACTIONS, 2) {}

  String pushDataKey;
  bool isAppRunning = false;
  String userName;

  // The userName belongs to version 2, and no field is marked for version 1, so version 1 has the
  // same fields as version 0.
  WIRE_BODY(Msg, pushDataKey, isAppRunning, Since<2>(userName))
};

struct CGetSuggestedRoom : Msg {
  CGetSuggestedRoom() : Msg(Protocol::C_GET_SUGGESTED_ROOM, 2) {}

  String gameVersion;
  String userName;
  std::int32_t lastSavedRoom = 0;
  String lang;

  WIRE_BODY(Msg, gameVersion, userName, Since<1>(lastSavedRoom), Since<2>(lang))
};

// Wraps another message, whose number is msgId. The piece in data comes with its position and two
// totals: totalLength for the compressed bytes and totalUncompressedLength for the size after
// unpacking. Check pos and the size of data against totalLength before copying into a buffer.
struct CCompressedMsg : Msg {
  CCompressedMsg() : Msg(Protocol::C_COMPRESSED_MSG) {}

  std::int32_t msgId = 0;
  List<std::int8_t> data;
  std::int32_t pos = 0;
  std::int32_t totalLength = 0;
  std::int32_t totalUncompressedLength = 0;

  WIRE_BODY(Msg, msgId, data, pos, totalLength, totalUncompressedLength)
};

struct SCallJS : Msg {
  SCallJS() : Msg(Protocol::S_CALL_JS) {}

  // When set, the call has to wait until the round is over, so the receiver must store jsf until
  // then.
  bool callAfterFinishRound = false;
  String jsf;

  WIRE_BODY(Msg, callAfterFinishRound, jsf)
};

struct SAnnouncement : Msg {
  SAnnouncement() : Msg(Protocol::S_ANNOUNCEMENT) {}

  String announcementJson;

  WIRE_BODY(Msg, announcementJson)
};

struct CStickyChatAnnouncement : Msg {
  CStickyChatAnnouncement() : Msg(Protocol::C_STICKY_CHAT_ANNOUNCEMENT) {}

  std::int16_t duration = 0;
  String message;

  WIRE_BODY(Msg, duration, message)
};

struct CFacebookApiError : Msg {
  CFacebookApiError() : Msg(Protocol::C_FACEBOOK_API_ERROR) {}

  String appId;
  String accessToken;
  String apiCall;
  String error;

  // An error report can quote the failed call, but the token itself is marked Secret here as in
  // the login messages.
  WIRE_BODY(Msg, appId, Secret(accessToken), apiCall, error)
};

}  // namespace Nio
