#pragma once

// The mailbox on the message bus.

#include "framework/core/messages/Message.h"
#include "social/inbox/IInboxService.h"

namespace CV::Framework::Inbox {

enum class DeleteMailResult { Success, InternalError, DoesNotExist, AnotherOwner, NotClaimedAttachment };
DESCRIBE_ENUM(DeleteMailResult, Success, InternalError, DoesNotExist, AnotherOwner, NotClaimedAttachment)

/// All mails that the server keeps for the player.
struct MailboxSync : MessageSync {
  DESCRIBE_BASES(MailboxSync, MessageSync)

  std::vector<Nio::MailboxMessage> Mails;
};

struct NewInboxMailSync : MessageSync {
  DESCRIBE_BASES(NewInboxMailSync, MessageSync)

  Nio::MailboxMessage Mail;
};

/// The server has deleted a mail of its own accord.
struct MailDeletedSync : MessageSync {
  DESCRIBE(MailDeletedSync, (MessageSync), (MailId))

  std::int64_t MailId = 0;
};

struct DeleteMailResponseSync : MessageSync {
  DESCRIBE(DeleteMailResponseSync, (MessageSync), (MailId, Result))

  std::int64_t MailId = 0;
  DeleteMailResult Result{};
};

struct ClaimMailAttachmentsMessage : Message {
  DESCRIBE(ClaimMailAttachmentsMessage, (Message), (MailIds))

  std::vector<std::int64_t> MailIds;
};

struct ClaimMailAttachmentsSync : ClaimMailAttachmentsMessage, IMessageSync {
  DESCRIBE(ClaimMailAttachmentsSync, (ClaimMailAttachmentsMessage, IMessageSync), (Status))

  /// One for each id.
  std::vector<ClaimMailAttachmentResultCode> Status;
};

struct ClaimMailAttachmentsNotify : ClaimMailAttachmentsMessage, IMessageNotify {
  DESCRIBE_BASES(ClaimMailAttachmentsNotify, ClaimMailAttachmentsMessage, IMessageNotify)
};

struct DeleteMailNotify : MessageNotify {
  DESCRIBE(DeleteMailNotify, (MessageNotify), (MailId))

  std::int64_t MailId = 0;
};

/// A mail for another player.
struct SendMessageNotify : MessageNotify {
  DESCRIBE(SendMessageNotify, (MessageNotify), (Mail))

  InboxMailPtr Mail;
};

}  // namespace CV::Framework::Inbox
