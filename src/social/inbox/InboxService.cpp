/*
 * Keeps the inbox model in step with the server and carries out the player's claims, reads and
 * deletions. Syncs from the bus change the model, requests leave as notifies, and signals tell the
 * rest of the program what changed. The read and deleted flags are also kept in a local store for
 * each user, which is rewritten from the model's mails after changes. For that reason the order of
 * model changes, saves and signals matters throughout.
 */
#include "social/inbox/InboxService.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "social/inbox/InboxFeatureConfig.h"

namespace CV::Framework::Inbox {

void InboxService::OnInitialize() {
  _messageSubscriber->Subscribe(_listening, this, &InboxService::OnMailsSync);
  _messageSubscriber->Subscribe(_listening, this, &InboxService::OnNewMail);
  _messageSubscriber->Subscribe(_listening, this, &InboxService::OnMailDeleted);
  _messageSubscriber->Subscribe(_listening, this, &InboxService::OnDeleteMailResponse);
  _messageSubscriber->Subscribe(_listening, this, &InboxService::OnClaimMailAttachment);
}

bool InboxService::HasDeletableMails() const {
  // Expects mails in the snapshot to be non-null, as does the rest of this class.
  return std::ranges::any_of(Model->Snapshot(), [this](const InboxMailPtr& mail) { return CanDeleteMail(*mail); });
}

std::vector<InboxMailPtr> InboxService::GetAllClaimableMails() const {
  std::vector<InboxMailPtr> mails = Model->Snapshot();
  std::erase_if(mails, [](const InboxMailPtr& mail) { return !mail->HasUnclaimedReward(); });
  return mails;
}

void InboxService::ClaimMails(std::vector<std::int64_t> mailIds) {
  // An empty request would achieve nothing, so none is sent.
  if (mailIds.empty()) return;
  ClaimMailAttachmentsNotify notify;
  notify.MailIds = std::move(mailIds);
  _notifySender->Send(notify);
}

void InboxService::DeleteIfPossible(InboxMailPtr mail) {
  if (CanDeleteMail(*mail)) DeleteMail(mail);
}

void InboxService::MarkMailAsRead(InboxMailPtr mail) {
  // The flag is set before the save and the signal, so both the store and the listeners see the
  // mail as read.
  mail->Read = true;
  SaveLocalStoredData();
  SignalSender->Send(ReadMailSignal{.Mail = mail});
}

void InboxService::OnMailsSync(const MailboxSync& sync) {
  if (!IsInboxEnabled()) return;
  // Replacing a mail rewrites the store, so it is read beforehand and made whole again afterwards.
  const StoredMailFlags stored = LoadLocalStoredData();
  // Taken before the model changes. If it was empty, no earlier mail can be removed or replaced,
  // and the closing save is skipped.
  const bool mayReplace = !Model->Mails().empty();
  // If the model holds 5 and 6 and the list has 6 and 7, this removes 5; the loop below then
  // replaces 6 and adds 7.
  RemoveAllBut(sync.Mails);
  for (const Nio::MailboxMessage& message : sync.Mails) AddIfEnabled(message);
  Restore(stored);
  if (mayReplace) SaveLocalStoredData();
}

// The list is the whole mailbox. A socket that is cut and comes back at once keeps the model, so a mail that the
// server has done with meanwhile (a delivery whose claim was carried out while the answer was lost) goes here.
void InboxService::RemoveAllBut(const std::vector<Nio::MailboxMessage>& mails) {
  // Walks a snapshot, because RemoveMail changes the model during the loop.
  for (const InboxMailPtr& mail : Model->Snapshot()) {
    if (std::ranges::find(mails, mail->Id, &Nio::MailboxMessage::id) == mails.end()) RemoveMail(mail);
  }
}

void InboxService::OnNewMail(const NewInboxMailSync& sync) {
  if (IsInboxEnabled()) AddIfEnabled(sync.Mail);
}

void InboxService::OnClaimMailAttachment(const ClaimMailAttachmentsSync& sync) {
  ClaimedMailsSignal signal{.StatusCodes = sync.Status};
  // Pushes a null for an unknown id rather than skipping it, which keeps the mails aligned with
  // the codes.
  for (const std::int64_t id : sync.MailIds) signal.Mails.push_back(Model->Find(id));

  // Stops at the shorter list, so a missing code or id is never read. For ids 4 and 9 with codes
  // Success and AlreadyClaimed, mail 4 is marked as claimed and 9 is logged, yet the signal
  // reports both.
  for (std::size_t i = 0; i < std::min(sync.MailIds.size(), sync.Status.size()); ++i) {
    if (sync.Status[i] != ClaimMailAttachmentResultCode::Success) {
      CVLog::LogError(InboxLogType::Inbox, "Claim reward from mail {0} failed with statusCode {1}", sync.MailIds[i],
                      sync.Status[i]);
    } else if (const InboxMailPtr& mail = signal.Mails[i]) {
      mail->RewardClaimed = true;
      OnMailSuccessfullyClaimed(mail);
    } else {
      CVLog::LogError(InboxLogType::Inbox, "Mail for claiming reward couldn't be found with id {0}", sync.MailIds[i]);
    }
  }
  // Sent after the loop, so listeners find RewardClaimed already set.
  SignalSender->Send(signal);
}

void InboxService::OnMailDeleted(const MailDeletedSync& sync) {
  if (const InboxMailPtr mail = Model->Find(sync.MailId)) DeleteIfPossible(mail);
}

void InboxService::OnDeleteMailResponse(const DeleteMailResponseSync& sync) {
  if (sync.Result != DeleteMailResult::Success) {
    CVLog::LogWarning(InboxLogType::Inbox, "Can't delete mail server side with status code: {0}", sync.Result);
    return;
  }
  // No RemovedMailSignal goes out here, since DeleteMail sent one along with the request. Until
  // this answer the mail stays in the model, marked as deleted.
  Model->Remove(sync.MailId);
  SaveLocalStoredData();
}

void InboxService::AddMail(const InboxMailPtr& mail) {
  if (mail->Expired()) return;
  const InboxMailPtr replaced = Model->Find(mail->Id);
  if (replaced) {
    // The new object is built from the server's message, so the flags set on this device must be
    // carried over.
    mail->Read = *replaced->Read;
    mail->HasBeenDeleted = *replaced->HasBeenDeleted;
    // Has to come before the new mail is added: removal goes by id and would otherwise take out
    // the new one. Listeners get a removal and then an addition for the same id.
    RemoveMail(replaced);
  }
  if (mail->Expirable) {
    mail->ExpirationTimer = _timerPool->Get();
    // The callback is not told which mail ran out, so ExpireTimerTriggered looks through them all.
    mail->ExpirationTimer->StartTimer(Timers::Epoch::ConvertToTimestamp(mail->ExpirationDate),
                                      {this, &InboxService::ExpireTimerTriggered});
  }
  Model->Add(mail);
  // When a mail was replaced, RemoveMail has just saved the store without it. Saving again after
  // the addition brings its read flag back.
  if (*mail->Read) SaveLocalStoredData();
  SignalSender->Send(AddMailSignal{.Mail = mail});
}

void InboxService::DeleteMail(const InboxMailPtr& mail) {
  // Marking comes first and makes CanDeleteMail false, so a second call sends no second request.
  if (!TryMarkDeleted(*mail)) return;
  _notifySender->Send(DeleteMailNotify{.MailId = mail->Id});
  OnRemoveOrDeleteMail(mail);
}

void InboxService::RemoveMail(const InboxMailPtr& mail) {
  Model->Remove(mail->Id);
  OnRemoveOrDeleteMail(mail);
}

// Shared ending of both paths: RemoveMail has already taken the mail out of the model, whereas
// DeleteMail leaves it there until the server agrees.
void InboxService::OnRemoveOrDeleteMail(const InboxMailPtr& mail) {
  SignalSender->Send(RemovedMailSignal{.MailId = mail->Id});
  SaveLocalStoredData();
}

bool InboxService::CanDeleteMail(const InboxMail& mail) const {
  // The lookup matters because a caller may still hold a mail that has left the model.
  return Model->Mails().contains(mail.Id) && !*mail.HasBeenDeleted && *mail.Read && !mail.HasUnclaimedReward();
}

// Gives the first reason that applies, so an unread mail that is also marked as deleted is
// reported as unread. "None" is reached exactly when CanDeleteMail is true.
std::string InboxService::GetCantDeleteReason(const InboxMail& mail) const {
  if (!Model->Mails().contains(mail.Id)) return "Mail can't be found";
  if (!*mail.Read) return "Mail hasn't been read";
  if (mail.HasUnclaimedReward()) return "Mail reward hasn't been claimed";
  if (*mail.HasBeenDeleted) return "Mail has already been deleted";
  return "None";
}

bool InboxService::TryMarkDeleted(InboxMail& mail) const {
  if (!CanDeleteMail(mail)) {
    CVLog::LogError(InboxLogType::Inbox, "Can't delete mail because: {0}", GetCantDeleteReason(mail));
    return false;
  }
  mail.HasBeenDeleted = true;
  return true;
}

bool InboxService::IsInboxEnabled() const { return !_featureConfig || _featureConfig->InboxEnabled(); }

void InboxService::AddIfEnabled(const Nio::MailboxMessage& message) {
  if (_featureConfig) {
    const bool isReward = message.type == MailType::reward;
    // Reward mails and the others have separate switches. Without a config, both kinds are added.
    if (!(isReward ? _featureConfig->RewardMailsEnabled() : _featureConfig->NonRewardMailsEnabled())) return;
  }
  AddMail(std::make_shared<InboxMail>(message));
}

void InboxService::ExpireTimerTriggered() {
  for (const InboxMailPtr& mail : Model->Snapshot()) {
    // Mails that expired together all go in one pass, and a later timer then finds nothing left to
    // remove.
    if (mail->Expired()) RemoveMail(mail);
  }
}

StoredMailFlags InboxService::LoadLocalStoredData() const { return MailFlagStore::Load(*_userModel->UserId()); }

void InboxService::Restore(const StoredMailFlags& stored) {
  for (const auto& [id, flags] : stored) {
    const InboxMailPtr mail = Model->Find(id);
    // A stored id may belong to a mail that the server no longer lists.
    if (!mail || mail->Expired()) continue;
    // Flags are only ever switched on here, so a stored false cannot undo what AddMail carried
    // over.
    if (flags.HasRead) mail->Read = true;
    if (flags.HasBeenDeleted) mail->HasBeenDeleted = true;
  }
}

void InboxService::SaveLocalStoredData() const { MailFlagStore::Save(*_userModel->UserId(), Model->Mails()); }

}  // namespace CV::Framework::Inbox
