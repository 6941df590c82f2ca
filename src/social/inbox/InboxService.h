#pragma once

#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "social/inbox/InboxMessages.h"
#include "social/inbox/InboxServiceModel.h"
#include "social/inbox/MailFlagStore.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User

namespace CV::Framework::Inbox {

class IInboxFeatureConfig;

/// Keeps the model in step with the server's mailbox, lets mails expire, and remembers which were read or deleted.
class InboxService : public Object, public IInboxService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(InboxService, IInboxService)

  void Initialize() override { OnInitialize(); }
  void Dispose() override { OnDispose(); }

  bool HasDeletableMails() const override;
  std::vector<InboxMailPtr> GetAllClaimableMails() const override;
  void ClaimMails(std::vector<std::int64_t> mailIds) override;
  void DeleteIfPossible(InboxMailPtr mail) override;
  void MarkMailAsRead(InboxMailPtr mail) override;

 protected:
  virtual void OnInitialize();
  virtual void OnDispose() { _listening.Renew(); }
  virtual void OnMailsSync(const MailboxSync& sync);
  virtual void OnNewMail(const NewInboxMailSync& sync);
  virtual void OnClaimMailAttachment(const ClaimMailAttachmentsSync& sync);
  virtual void OnMailSuccessfullyClaimed(const InboxMailPtr&) {}
  virtual void OnMailDeleted(const MailDeletedSync& sync);
  virtual void OnDeleteMailResponse(const DeleteMailResponseSync& sync);

  virtual void AddMail(const InboxMailPtr& mail);
  /// The mail stays in the table, marked, until the server confirms.
  virtual void DeleteMail(const InboxMailPtr& mail);
  virtual void RemoveMail(const InboxMailPtr& mail);
  virtual void OnRemoveOrDeleteMail(const InboxMailPtr& mail);
  virtual bool CanDeleteMail(const InboxMail& mail) const;
  virtual std::string GetCantDeleteReason(const InboxMail& mail) const;

  /// False, after an error line, if the mail may not be deleted.
  bool TryMarkDeleted(InboxMail& mail) const;

  Inject<InboxServiceModel> Model;
  Inject<ISignalSender> SignalSender;

 private:
  bool IsInboxEnabled() const;
  void AddIfEnabled(const Nio::MailboxMessage& message);
  /// Takes out of the model every mail that the server's list lacks.
  void RemoveAllBut(const std::vector<Nio::MailboxMessage>& mails);
  void ExpireTimerTriggered();
  StoredMailFlags LoadLocalStoredData() const;
  void Restore(const StoredMailFlags& stored);
  void SaveLocalStoredData() const;

  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IMessageNotifySender> _notifySender;
  Inject<IUserModel> _userModel;
  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  InjectOptional<IInboxFeatureConfig> _featureConfig;
  Scope _listening{this};
};

}  // namespace CV::Framework::Inbox
