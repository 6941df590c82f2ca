/*
 * Covers a player's mail from arrival to deletion. SMailbox brings a list and SMailboxNewMail a
 * single mail, both made of MailboxMessage. The requests to claim and delete refer to a mail by
 * its id; a claim can name several at once, a deletion just one.
 */
#pragma once

// The player's mail on the server.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// Dates are Unix times in seconds. A mail without a positive `expirationDate` never expires.
struct MailboxMessage {
  enum class MessageType { unknown, news, event, sale, p2p, gift, reward, clanAnnouncement };
  DESCRIBE_NESTED_ENUM(MessageType, unknown, news, event, sale, p2p, gift, reward, clanAnnouncement)

  enum class MessageSubType { unknown, none, mission, playerLeft, playerJoined, clanDescription, clanBadge };
  // `unknown` and `none` are different entries: a default-made message has `unknown`, and `none`
  // has to be set.
  DESCRIBE_NESTED_ENUM(MessageSubType, unknown, none, mission, playerLeft, playerJoined, clanDescription, clanBadge)

  std::int64_t id = 0;
  String title;
  String body;
  MessageType type{};
  MessageSubType subtype{};
  String icon;
  std::int32_t createdDate = 0;
  // Test for a positive value before comparing with the clock. With 0, a bare `expirationDate <
  // now` would take a lasting mail for an expired one.
  std::int32_t expirationDate = 0;
  std::int64_t sender = 0;
  std::int64_t recipient = 0;
  std::int64_t rewardSource = 0;
  std::int64_t rewardProductId = 0;
  bool rewardClaimed = false;

  WIRE_FIELDS(id, title, body, type, subtype, icon, createdDate, expirationDate, sender, recipient, rewardSource,
              rewardProductId, rewardClaimed)
};

struct SMailbox : Msg {
  SMailbox() : Msg(Protocol::S_MAILBOX) {}

  List<MailboxMessage> messages;

  WIRE_BODY(Msg, messages)
};

struct SMailboxNewMail : Msg {
  SMailboxNewMail() : Msg(Protocol::S_MAILBOX_NEW_MAIL) {}

  MailboxMessage message;

  WIRE_BODY(Msg, message)
};

struct CMailboxCreateMail : Msg {
  CMailboxCreateMail() : Msg(Protocol::C_MAILBOX_CREATE_MAIL) {}

  String title;
  String body;
  // A 32-bit id, while the `recipient` of a MailboxMessage has 64 bits.
  std::int32_t recipient = 0;

  WIRE_BODY(Msg, title, body, recipient)
};

struct CMailboxClaimAttachment : Msg {
  CMailboxClaimAttachment() : Msg(Protocol::C_MAILBOX_CLAIM_ATTACHMENT) {}

  List<std::int64_t> mailIds;

  WIRE_BODY(Msg, Full(mailIds))
};

struct SMailboxClaimAttachment : Msg {
  // Holds the status of one mail, so a claim of several can turn out differently for each. Match
  // an answer by `mailId`, not by its position.
  struct Response {
    std::int64_t mailId = 0;
    std::int64_t statusCode = 0;

    WIRE_FIELDS(mailId, statusCode)
  };

  SMailboxClaimAttachment() : Msg(Protocol::S_MAILBOX_CLAIM_ATTACHMENT) {}

  List<Response> responses;

  WIRE_BODY(Msg, Full(responses))
};

struct CMailboxDeleteMail : Msg {
  CMailboxDeleteMail() : Msg(Protocol::C_MAILBOX_DELETE_MAIL) {}

  std::int64_t mailId = 0;

  WIRE_BODY(Msg, mailId)
};

struct SMailboxDeleteMail : ResultMsg {
  SMailboxDeleteMail() : ResultMsg(Protocol::S_MAILBOX_DELETE_MAIL) {}

  std::int64_t mailId = 0;

  WIRE_BODY(ResultMsg, mailId)
};

}  // namespace Nio
