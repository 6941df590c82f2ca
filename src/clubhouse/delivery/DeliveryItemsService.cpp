/*
 * Sorts the unclaimed delivery mails into box and vault by their shop bundles, claims them and
 * reports what they held. Claim only sends the ids and waits, while OnClaimAnswered handles the
 * contents of each answer, including claims started elsewhere. The box and vault counts are cached
 * between deliveries, whereas the unclaimed total follows the inbox's signals.
 */
#include "clubhouse/delivery/DeliveryItemsService.h"

#include <algorithm>

#include "framework/core/messages/AsyncMessageNotifySender.h"
#include "platform/core/EngineLog.h"
#include "platform/tasks/Waits.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;
using Plumtide::Services::Clubhouse::Delivery::Domain::DeliveryItemData;
using Plumtide::Services::Clubhouse::Delivery::Helpers::PTDRewardMailHelper::IsDeliveryMail;

namespace Plumtide::Services::Clubhouse::Delivery {
namespace {

using namespace CV::Framework::Inbox;
namespace Shop = CV::Framework::Shop;
using Shop::MerchandiseType;

constexpr Seconds ClaimTimeout = 2s;

}  // namespace

void DeliveryItemsService::Initialize() {
  _messageSubscriber->Subscribe(_listening, this, &DeliveryItemsService::OnClaimAnswered);
  _signalSubscriber->Subscribe<AddMailSignal>(_listening, this, &DeliveryItemsService::CountUnclaimed);
  _signalSubscriber->Subscribe<RemovedMailSignal>(_listening, this, &DeliveryItemsService::CountUnclaimed);
  _signalSubscriber->Subscribe<ClaimedMailsSignal>(_listening, this, &DeliveryItemsService::CountUnclaimed);
  // Mails may already be in the inbox before the subscriptions exist, so the first count does not
  // wait for a signal.
  CountUnclaimed();
}

// The two cached counts are emptied and not set to 0, because 0 would pass for a valid count and
// prevent the recount on the next read.
void DeliveryItemsService::Clear() {
  _boxItemCount.reset();
  _vaultItemCount.reset();
  DeliveryTruckActive = false;
  DeliveryBoxOpening = false;
  // The inbox is emptied without a signal, and the next account may have no mail whose arrival would correct this.
  _unclaimedMailCount = 0;
}

std::vector<InboxMailPtr> DeliveryItemsService::GetAllUnclaimedMails() const {
  std::vector<InboxMailPtr> mails;
  for (const auto& [id, mail] : _inboxServiceModel->Mails()) {
    if (IsDeliveryMail(*mail) && !*mail->RewardClaimed) mails.push_back(mail);
  }
  return mails;
}

std::vector<std::shared_ptr<ClubItemData>> DeliveryItemsService::GetRegularItems() const {
  std::vector<std::shared_ptr<ClubItemData>> items;
  for (const InboxMailPtr& mail : GetAllUnclaimedMails()) {
    // Box guarantees that the bundle exists and holds a game item, which is why neither is checked
    // below. One item is listed per mail, the first game item of its bundle.
    if (PackagingOf(*mail) != Packaging::Box) continue;
    const auto gameItem = Shop::Data::Entities::FirstOfType(BundleOf(*mail)->Items(), MerchandiseType::GameItem);
    items.push_back(_inventoryService->GetItemById(gameItem->ExternalItemId));
  }
  return items;
}

// Counted on the first read and then kept. With 2 cached, a third mail leaves the result at 2
// until BoxDelivered recounts and makes it 3.
int DeliveryItemsService::CountDeliveredItems() {
  if (!_boxItemCount) _boxItemCount = Count(Packaging::Box);
  return *_boxItemCount;
}

int DeliveryItemsService::CountVaultItems() {
  if (!_vaultItemCount) _vaultItemCount = Count(Packaging::Vault);
  return *_vaultItemCount;
}

void DeliveryItemsService::BoxDelivered() {
  _boxItemCount = Count(Packaging::Box);
  DeliveryTruckActive = false;
}

// True means that an answer came in time, not that the mails were granted: a refusal is an answer
// too. Within this service only Clear resets DeliveryBoxOpening.
Task<bool> DeliveryItemsService::OpenDeliveryBox(bool inBackground) {
  const bool answered = co_await Claim(MailIdsOf(Packaging::Box));
  if (answered && !inBackground) DeliveryBoxOpening = true;
  co_return answered;
}

std::shared_ptr<Shop::Data::Entities::Bundle> DeliveryItemsService::BundleOf(const InboxMail& mail) const {
  return _shopModel->TryGetEntity<Shop::Data::Entities::Bundle>(mail.RewardProductId);
}

// A single game item makes the whole bundle a Box, so a chair with 100 coins is a Box and 100
// coins alone are a Vault. A mail whose bundle is not found is neither, yet it still counts as
// unclaimed.
DeliveryItemsService::Packaging DeliveryItemsService::PackagingOf(const InboxMail& mail) const {
  const auto bundle = BundleOf(mail);
  if (!bundle) return Packaging::None;
  return Shop::Data::Entities::FirstOfType(bundle->Items(), MerchandiseType::GameItem) ? Packaging::Box
                                                                                       : Packaging::Vault;
}

std::vector<std::int64_t> DeliveryItemsService::MailIdsOf(Packaging packaging) const {
  std::vector<std::int64_t> ids;
  for (const InboxMailPtr& mail : GetAllUnclaimedMails()) {
    if (PackagingOf(*mail) == packaging) ids.push_back(mail->Id);
  }
  return ids;
}

void DeliveryItemsService::CountUnclaimed() { _unclaimedMailCount = static_cast<int>(GetAllUnclaimedMails().size()); }

Task<bool> DeliveryItemsService::Claim(std::vector<std::int64_t> mailIds) {
  // The wait for the answer is set up before the request goes out, so that an early answer is not
  // missed.
  const auto answer = Messages::Async::NextSync<ClaimMailAttachmentsSync>(*_messageSubscriber);
  _inboxService->ClaimMails(std::move(mailIds));
  // Polled, so that the caller goes on only after every listener has heard the answer.
  const Deadline deadline(ClaimTimeout, TimeKind::Unscaled);
  // Unscaled time keeps the limit independent of the game's time scale. An answer after the
  // deadline still reaches OnClaimAnswered and is reported there, although the caller has been
  // given false.
  co_await WaitUntil([&] { return answer.IsCompleted() || deadline.HasPassed(); });
  co_return answer.IsCompleted();
}

void DeliveryItemsService::OnClaimAnswered(const ClaimMailAttachmentsSync& sync) {
  DeliveryOpenData delivery;
  bool anyClaimed = false;
  // Ids and results are paired by index up to the shorter list: with 3 ids and 2 results, the
  // third mail is left untouched.
  for (std::size_t i = 0; i < std::min(sync.MailIds.size(), sync.Status.size()); ++i) {
    const InboxMailPtr* stored = Find(_inboxServiceModel->Mails(), sync.MailIds[i]);
    if (stored == nullptr || !IsDeliveryMail(**stored)) continue;

    // Copied out of the map, because Discard may delete the mail from the inbox and leave the
    // stored pointer dangling.
    const InboxMailPtr mail = *stored;
    // Refused mails are marked as well, and before Discard recounts, so they drop out of the
    // counts even if the inbox keeps them.
    mail->RewardClaimed = true;
    if (sync.Status[i] == ClaimMailAttachmentResultCode::Success) {
      anyClaimed = true;
      AddContent(*mail, delivery);
    } else {
      Discard(mail);
    }
  }
  // The inbox may have sent its signal before the refused mails were marked.
  CountUnclaimed();
  // One report covers the whole answer, with the contents of its granted mails added up.
  if (anyClaimed) Report(delivery);
}

// Both counts are redone because the kind of the refused mail is not looked up. The error is
// raised once for each refused mail.
void DeliveryItemsService::Discard(const InboxMailPtr& mail) {
  _inboxService->DeleteIfPossible(mail);
  _boxItemCount = Count(Packaging::Box);
  _vaultItemCount = Count(Packaging::Vault);
  ErrorOccurred.Raise();
}

void DeliveryItemsService::AddContent(const InboxMail& mail, DeliveryOpenData& delivery) const {
  const auto bundle = BundleOf(mail);
  if (!bundle) return;
  for (const auto& line : bundle->Items()) {
    if (line->Type == MerchandiseType::GameItem) {
      const auto item = std::make_shared<DeliveryItemData>(_inventoryService->GetItemById(line->ExternalItemId));
      // One entry per copy, all sharing one object: an Amount of 3 adds three pointers to the same
      // DeliveryItemData, so a change through one shows in the others.
      for (std::int64_t copy = 0; copy < line->Amount; ++copy) delivery.ChangedItems.push_back(item);
    } else if (line->Type == MerchandiseType::PlayMoney) {
      if (line->ExternalItemId == Shop::Data::Entities::Types::PlayMoneyType::Coins)
        delivery.CoinReward += line->Amount;
      if (line->ExternalItemId == Shop::Data::Entities::Types::PlayMoneyType::Gems)
        delivery.DiamondReward += line->Amount;
    } else if (line->Type == MerchandiseType::Experience) {
      delivery.ExperienceReward += line->Amount;
    }
  }
}

// Items take precedence: a chair with 100 coins raises only DeliveryBoxOpened, whose data also
// carries the coins. The last branch is reached when the claim succeeded but nothing in it was
// recognised, for example because the bundle was not found.
void DeliveryItemsService::Report(const DeliveryOpenData& delivery) {
  if (!delivery.ChangedItems.empty()) {
    // Listeners run before the recount, so during the event CountDeliveredItems can still return
    // the count from before the claim.
    DeliveryBoxOpened.Raise(delivery);
    _boxItemCount = Count(Packaging::Box);
  } else if (delivery.CoinReward > 0 || delivery.DiamondReward > 0 || delivery.ExperienceReward > 0) {
    VaultOpened.Raise(delivery);
    _vaultItemCount = Count(Packaging::Vault);
  } else {
    EngineLog::Error("Tried to claim mail attachments without any known reward");
    ErrorOccurred.Raise();
  }
}

}  // namespace Plumtide::Services::Clubhouse::Delivery
