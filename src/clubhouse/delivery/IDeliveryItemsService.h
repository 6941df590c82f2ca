#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "social/inbox/domain/InboxMail.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Services::Clubhouse::Delivery::Helpers::PTDRewardMailHelper {

/// A mail without any text is not shown in the inbox, but brought to the clubhouse.
inline bool IsDeliveryMail(const CV::Framework::Inbox::InboxMail& mail) {
  return mail.Body->empty() && mail.Headline->empty();
}

}  // namespace Plumtide::Services::Clubhouse::Delivery::Helpers::PTDRewardMailHelper

namespace Plumtide::Services::Clubhouse::Delivery::Domain {

struct DeliveryItemData {
  /// Null for an item that the inventory does not know.
  std::shared_ptr<Catalog::Domain::ClubItemData> ClubItem;
};

}  // namespace Plumtide::Services::Clubhouse::Delivery::Domain

namespace Plumtide::Services::Clubhouse::Delivery {

using CV::Framework::Inbox::InboxMail;
using CV::Framework::Inbox::InboxMailPtr;

struct VaultOpenData {
  bool operator==(const VaultOpenData&) const = default;

  std::int64_t CoinReward = 0;
  std::int64_t DiamondReward = 0;
  std::int64_t ExperienceReward = 0;
};

struct DeliveryOpenData : VaultOpenData {
  /// One for each copy of an item.
  std::vector<std::shared_ptr<Domain::DeliveryItemData>> ChangedItems;
};

/// The rewards that wait as delivery mails: those with a club item come in a box by truck, and the others in a vault.
class IDeliveryItemsService {
 public:
  virtual ~IDeliveryItemsService() = default;

  virtual const ReactiveProperty<int>& UnclaimedMailCount() const = 0;
  virtual std::vector<InboxMailPtr> GetAllUnclaimedMails() const = 0;
  /// The first club item of each box mail, or null if that is unknown.
  virtual std::vector<std::shared_ptr<Catalog::Domain::ClubItemData>> GetRegularItems() const = 0;
  virtual int GetCurrentVaultCount() const = 0;

  /// The mails that the player has seen arrive; if there are more now, a delivery is due. Those that wait when a
  /// session first asks count as seen.
  virtual int CountDeliveredItems() = 0;
  virtual int CountVaultItems() = 0;
  virtual void BoxDelivered() = 0;
  virtual void VaultDelivered() = 0;

  /// These claim the mails, and tell whether the server has answered within two seconds. By then one of the events
  /// below has told what it said.
  virtual Task<bool> OpenDeliveryBox(bool inBackground) = 0;
  virtual Task<bool> OpenVault() = 0;

  Event<DeliveryOpenData> DeliveryBoxOpened;
  Event<VaultOpenData> VaultOpened;
  /// A claim has failed, or has brought nothing known.
  Event<> ErrorOccurred;

  /// Set by the delivery's presenter, and cleared by BoxDelivered.
  bool DeliveryTruckActive = false;
  /// Set by opening a box in the foreground, and cleared by the presenter.
  bool DeliveryBoxOpening = false;
};

}  // namespace Plumtide::Services::Clubhouse::Delivery
