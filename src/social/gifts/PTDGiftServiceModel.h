#pragma once

#include "platform/container/Lifecycle.h"
#include "social/gifts/GiftServiceModel.h"

namespace Plumtide::Social::Gifts {

using GiftsBySender = ReactiveDictionary<int, std::shared_ptr<std::vector<std::int64_t>>>;

class IPTDGiftServiceModel : public virtual CV::Framework::Gifts::IGiftServiceModel {
 public:
  /// The ids of the unclaimed gifts of each sender who has some. It announces senders, but no change within a list.
  virtual const GiftsBySender& UserIdToGiftsMap() const = 0;
};

/// Also knows the gifts by their senders, for the rows of the friend list.
class PTDGiftServiceModel final : public CV::Framework::Gifts::GiftServiceModel,
                                  public IPTDGiftServiceModel,
                                  public IDisposable {
 public:
  DESCRIBE_BASES(PTDGiftServiceModel, GiftServiceModel, IPTDGiftServiceModel)

  PTDGiftServiceModel();

  const GiftsBySender& UserIdToGiftsMap() const override { return _userIdToGiftsMap; }
  void Dispose() override { _subscriptions.End(); }

 private:
  void OnGiftAdded(const CV::Framework::Gifts::Gift& gift);
  void OnGiftRemoved(const CV::Framework::Gifts::Gift& gift);

  GiftsBySender _userIdToGiftsMap;
  Scope _subscriptions{this};
};

}  // namespace Plumtide::Social::Gifts
