/*
 * Translates the mailbox's network messages to bus messages and back. Sync handlers turn what the
 * server sends into syncs, which InboxService subscribes to; notify handlers fill a protocol
 * message from a notify and send it to the server. Each handler asks its own InboxGate before it
 * does anything else, and keeps no other state of its own between messages.
 */
#include "social/inbox/InboxHandlers.h"

#include "net/codec/ValueMsg.h"
#include "net/handlers/HandlerInstaller.h"
#include "social/inbox/InboxFeatureConfig.h"
#include "social/inbox/InboxMessages.h"

using CV::Framework::PlatformNetClient::Handlers::PlatformNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace CV::Framework::Inbox {
namespace {

namespace Protocol = Nio::Protocol;

// One gate per handler, all reading the same switch, so that incoming and outgoing traffic stop
// and start together.
class InboxGate {
 public:
  // The config is optional, and without one the gate stays open. With one, the gate is shut until
  // the first sign-in has set the switches. The value is read for each message, so a new sign-in
  // takes effect without rebinding.
  bool IsOpen() const { return !_featureConfig || _featureConfig->InboxEnabled(); }

 private:
  InjectOptional<IInboxFeatureConfig> _featureConfig;
};

class UpdateMailListSyncHandler final : public PlatformSyncHandler<MailboxSync, Nio::SMailbox, Protocol::S_MAILBOX> {
  void Handle(const Nio::SMailbox& message) override {
    // An empty list is still sent on, because it has a meaning: InboxService then removes the
    // mails it holds.
    if (_gate.IsOpen()) Send({.Mails = Nio::OrEmpty(message.messages)});
  }

  InboxGate _gate;
};

class NewInboxMailSyncHandler final
    : public PlatformSyncHandler<NewInboxMailSync, Nio::SMailboxNewMail, Protocol::S_MAILBOX_NEW_MAIL> {
  void Handle(const Nio::SMailboxNewMail& message) override {
    if (_gate.IsOpen()) Send({.Mail = message.message});
  }

  InboxGate _gate;
};

class MailDeletedSyncHandler final
    : public PlatformSyncHandler<MailDeletedSync, Nio::Msg::LongM, Protocol::S_MAILBOX_MAIL_DELETED> {
  void Handle(const Nio::Msg::LongM& message) override {
    if (_gate.IsOpen()) Send({.MailId = message.value});
  }

  InboxGate _gate;
};

// Splits the server's list of responses into two parallel lists, one of ids and one of codes.
class ClaimMailAttachmentsSyncHandler final
    : public PlatformSyncHandler<ClaimMailAttachmentsSync, Nio::SMailboxClaimAttachment,
                                 Protocol::S_MAILBOX_CLAIM_ATTACHMENT> {
  void Handle(const Nio::SMailboxClaimAttachment& message) override {
    if (!_gate.IsOpen()) return;
    ClaimMailAttachmentsSync sync;
    for (const auto& response : Nio::OrEmpty(message.responses)) {
      // Both lists grow in the same pass, so index i means the same mail in each. Responses (5, 0)
      // and (8, 4) become ids 5, 8 and codes Success, ExpiredMail.
      sync.MailIds.push_back(response.mailId);
      sync.Status.push_back(static_cast<ClaimMailAttachmentResultCode>(response.statusCode));
    }
    Send(sync);
  }

  InboxGate _gate;
};

class DeleteMailResponseSyncHandler final
    : public PlatformSyncHandler<DeleteMailResponseSync, Nio::SMailboxDeleteMail, Protocol::S_MAILBOX_DELETE_MAIL> {
  void Handle(const Nio::SMailboxDeleteMail& message) override {
    // The cast relies on the enum's order matching the server's codes, from 0 for Success to 4 for
    // NotClaimedAttachment. Reordering the enumerators would change what a code means.
    if (_gate.IsOpen()) Send({.MailId = message.mailId, .Result = static_cast<DeleteMailResult>(message.statusCode)});
  }

  InboxGate _gate;
};

class ClaimMailAttachmentsNotifyHandler final
    : public PlatformNotifyHandler<ClaimMailAttachmentsNotify, Nio::CMailboxClaimAttachment,
                                   Protocol::C_MAILBOX_CLAIM_ATTACHMENT> {
  void Handle(const ClaimMailAttachmentsNotify& notify) override {
    // A claim made while the gate is shut is dropped without an answer, so no ClaimedMailsSignal
    // follows it.
    if (!_gate.IsOpen()) return;
    const auto message = GetMessage();
    message->mailIds = notify.MailIds;
    Send(message);
  }

  InboxGate _gate;
};

class DeleteMailNotifyHandler final
    : public PlatformNotifyHandler<DeleteMailNotify, Nio::CMailboxDeleteMail, Protocol::C_MAILBOX_DELETE_MAIL> {
  void Handle(const DeleteMailNotify& notify) override {
    if (!_gate.IsOpen()) return;
    const auto message = GetMessage();
    message->mailId = notify.MailId;
    Send(message);
  }

  InboxGate _gate;
};

class SendMessageNotifyHandler final
    : public PlatformNotifyHandler<SendMessageNotify, Nio::CMailboxCreateMail, Protocol::C_MAILBOX_CREATE_MAIL> {
  void Handle(const SendMessageNotify& notify) override {
    if (!_gate.IsOpen()) return;
    const auto message = GetMessage();
    // Headline, body and mail are dereferenced unchecked, so the sender of the notify must supply
    // a mail.
    message->title = *notify.Mail->Headline;
    message->body = *notify.Mail->Body;
    // The protocol carries the recipient as 32 bits, so the id has to fit that range.
    message->recipient = static_cast<std::int32_t>(notify.Mail->ReceiverId);
    Send(message);
  }

  InboxGate _gate;
};

}  // namespace

void BindInboxHandlers(Container& container) {
  // A new handler has to be added to this list as well, or its message is not translated.
  HandlerInstaller::InstallBindings<UpdateMailListSyncHandler, NewInboxMailSyncHandler, MailDeletedSyncHandler,
                                    ClaimMailAttachmentsSyncHandler, DeleteMailResponseSyncHandler,
                                    ClaimMailAttachmentsNotifyHandler, DeleteMailNotifyHandler,
                                    SendMessageNotifyHandler>(container);
}

}  // namespace CV::Framework::Inbox
