#pragma once

#include <vector>

#include "framework/core/signals/Signal.h"
#include "platform/core/OrderedMap.h"
#include "social/inbox/domain/InboxMail.h"

namespace CV::Framework::Inbox {

/// From 30 on, these are the shop's results for the attached bundle.
enum class ClaimMailAttachmentResultCode {
  Unknown = -128,
  Success = 0,
  InternalError,
  UnknownMail,
  ExpiredMail,
  AlreadyClaimed,
  GameShopSuccess = 30,
  GameShopNotAvailableProduct,
  GameShopIllegalOperation,
  GameShopIllegalProduct,
  GameShopIllegalPrice,
  GameShopNotAvailablePrice,
  GameShopUnsupportedPrice,
  GameShopEmptyPrice,
  GameShopUnsupportedCurrency,
  GameShopNotEnoughMoney,
  GameShopInternalError,
  GameShopGameShopIsDisabled,
  GameShopPurchaseLimitReached,
  GameShopDontFulfilRequirements,
  GameShopNoPaymentToken,
  GameShopIncorrectPaymentToken,
};
DESCRIBE_ENUM(ClaimMailAttachmentResultCode, Unknown, Success, InternalError, UnknownMail, ExpiredMail, AlreadyClaimed,
              GameShopSuccess, GameShopNotAvailableProduct, GameShopIllegalOperation, GameShopIllegalProduct,
              GameShopIllegalPrice, GameShopNotAvailablePrice, GameShopUnsupportedPrice, GameShopEmptyPrice,
              GameShopUnsupportedCurrency, GameShopNotEnoughMoney, GameShopInternalError, GameShopGameShopIsDisabled,
              GameShopPurchaseLimitReached, GameShopDontFulfilRequirements, GameShopNoPaymentToken,
              GameShopIncorrectPaymentToken)

using MailTable = OrderedMap<std::int64_t, InboxMailPtr>;

class IInboxServiceModel {
 public:
  virtual ~IInboxServiceModel() = default;

  /// By id, in order of arrival. Deleted mails can still be here.
  virtual const MailTable& Mails() const = 0;
};

/// What the player can do with mails. The signals below tell of every change.
class IInboxService {
 public:
  virtual ~IInboxService() = default;

  virtual bool HasDeletableMails() const = 0;
  virtual std::vector<InboxMailPtr> GetAllClaimableMails() const = 0;
  /// A ClaimedMailsSignal follows, unless there are no ids.
  virtual void ClaimMails(std::vector<std::int64_t> mailIds) = 0;
  /// A mail can be deleted once it has been read and its reward claimed.
  virtual void DeleteIfPossible(InboxMailPtr mail) = 0;
  virtual void MarkMailAsRead(InboxMailPtr mail) = 0;
};

struct AddMailSignal : Signal {
  DESCRIBE(AddMailSignal, (Signal), (Mail))

  InboxMailPtr Mail;
};

struct ReadMailSignal : Signal {
  DESCRIBE(ReadMailSignal, (Signal), (Mail))

  InboxMailPtr Mail;
};

/// The mail has left the model, or was deleted.
struct RemovedMailSignal : Signal {
  DESCRIBE(RemovedMailSignal, (Signal), (MailId))

  std::int64_t MailId = 0;
};

/// The answer to a claim, also a refusal.
struct ClaimedMailsSignal : Signal {
  DESCRIBE(ClaimedMailsSignal, (Signal), (StatusCodes, Mails))

  std::vector<ClaimMailAttachmentResultCode> StatusCodes;
  /// In the order of the codes. Null for a mail that the model lacks.
  std::vector<InboxMailPtr> Mails;
};

}  // namespace CV::Framework::Inbox
