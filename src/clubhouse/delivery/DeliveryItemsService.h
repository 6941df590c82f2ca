/*
 * Offers counts, claims and events for the deliveries in the inbox, split into boxes and vaults.
 * The private helpers build on one another, from a mail's bundle to its packaging, then to the ids
 * of one packaging and their count. Box and vault numbers are snapshots that change at set
 * moments, while the unclaimed total can be observed. Initialize has to run before claim answers
 * are handled.
 */
#pragma once

#include <optional>

#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "shop/catalog/IShopModel.h"
#include "social/inbox/InboxMessages.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::Services::Clubhouse::Delivery {
using CV::Framework::Clearable::IClearable;

/// Finds the deliveries among the inbox's mails, and reports what their claims bring, whoever has asked for them.
class DeliveryItemsService final : public Object,
                                   public IDeliveryItemsService,
                                   public IClearable,
                                   public IInitializable,
                                   public IDisposable {
 public:
  DESCRIBE_BASES(DeliveryItemsService, IDeliveryItemsService, IClearable)

  void Initialize() override;
  // Ends the subscriptions that Initialize tied to this scope. The counts stay, since resetting
  // them is the work of Clear.
  void Dispose() override { _listening.Renew(); }
  void Clear() override;

  const ReactiveProperty<int>& UnclaimedMailCount() const override { return _unclaimedMailCount; }
  std::vector<InboxMailPtr> GetAllUnclaimedMails() const override;
  std::vector<std::shared_ptr<Catalog::Domain::ClubItemData>> GetRegularItems() const override;
  // Counts afresh on each call, unlike CountVaultItems, which may return an older snapshot.
  int GetCurrentVaultCount() const override { return Count(Packaging::Vault); }

  int CountDeliveredItems() override;
  int CountVaultItems() override;
  void BoxDelivered() override;
  // Takes in the mails that came after the last snapshot, once the vault has landed.
  void VaultDelivered() override { _vaultItemCount = Count(Packaging::Vault); }

  Task<bool> OpenDeliveryBox(bool inBackground) override;
  Task<bool> OpenVault() override { return Claim(MailIdsOf(Packaging::Vault)); }

 private:
  // None keeps mails without a known bundle out of both claims and both counts.
  enum class Packaging { None, Box, Vault };

  std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle> BundleOf(const InboxMail& mail) const;
  Packaging PackagingOf(const InboxMail& mail) const;
  std::vector<std::int64_t> MailIdsOf(Packaging packaging) const;
  int Count(Packaging packaging) const { return static_cast<int>(MailIdsOf(packaging).size()); }
  void CountUnclaimed();

  // The ids are taken by value, so the coroutine owns its list and does not depend on the
  // caller's.
  Task<bool> Claim(std::vector<std::int64_t> mailIds);
  void OnClaimAnswered(const CV::Framework::Inbox::ClaimMailAttachmentsSync& sync);
  void Discard(const InboxMailPtr& mail);
  void AddContent(const InboxMail& mail, DeliveryOpenData& delivery) const;
  void Report(const DeliveryOpenData& delivery);

  Inject<CV::Framework::Inbox::IInboxService> _inboxService;
  Inject<CV::Framework::Inbox::IInboxServiceModel> _inboxServiceModel;
  Inject<IInventoryService> _inventoryService;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Scope _listening{this};
  // Empty means not counted yet, which differs from 0, a count that found nothing.
  std::optional<int> _boxItemCount;
  std::optional<int> _vaultItemCount;
  ReactiveProperty<int> _unclaimedMailCount;
};

}  // namespace Plumtide::Services::Clubhouse::Delivery
