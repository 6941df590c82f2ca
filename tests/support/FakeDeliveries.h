#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "framework/core/clearable/IClearable.h"
#include "platform/tasks/Task.h"

namespace Testing {

/// Deliveries that a test lays out: the items in box mails, the vault mails, and what the counts at the last drops
/// were. An opening is answered as `Answer` says: none leaves it waiting until the test sets `Pending`.
struct FakeDeliveries final : Plumtide::Services::Clubhouse::Delivery::IDeliveryItemsService,
                              CV::Framework::Clearable::IClearable {
  using ClubItemData = Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;
  using InboxMailPtr = Plumtide::Services::Clubhouse::Delivery::InboxMailPtr;
  DESCRIBE_BASES(FakeDeliveries, IDeliveryItemsService, CV::Framework::Clearable::IClearable)

  const Platform::ReactiveProperty<int>& UnclaimedMailCount() const override { return Count; }
  std::vector<InboxMailPtr> GetAllUnclaimedMails() const override { return {}; }
  std::vector<std::shared_ptr<ClubItemData>> GetRegularItems() const override { return Items; }
  int GetCurrentVaultCount() const override { return Vaults; }
  int CountDeliveredItems() override { return Delivered; }
  int CountVaultItems() override { return Dropped; }
  void BoxDelivered() override {
    Delivered = static_cast<int>(Items.size());
    DeliveryTruckActive = false;
  }
  void VaultDelivered() override { Dropped = Vaults; }
  Platform::Task<bool> OpenDeliveryBox(bool inBackground) override {
    Openings.push_back(inBackground);
    return Open();
  }
  Platform::Task<bool> OpenVault() override {
    ++VaultOpenings;
    return Open();
  }
  void Clear() override { ++Clears; }

  Platform::Task<bool> Open() {
    if (Answer) return Platform::FromResult(*Answer);
    Pending = Platform::TaskCompletionSource<bool>();
    return Pending->GetTask();
  }

  Platform::ReactiveProperty<int> Count;
  std::vector<std::shared_ptr<ClubItemData>> Items;
  int Vaults = 0;
  int Delivered = 0;
  int Dropped = 0;
  std::optional<bool> Answer = false;
  std::optional<Platform::TaskCompletionSource<bool>> Pending;
  /// Whether each box opening was in the background.
  std::vector<bool> Openings;
  int VaultOpenings = 0;
  int Clears = 0;
};

}  // namespace Testing
