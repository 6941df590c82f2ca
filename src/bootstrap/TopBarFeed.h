#pragma once

#include "platform/container/Inject.h"
#include "ui/topbar/ITopBarFeed.h"

namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
}
namespace Plumtide::Profile {
class IPTDProfileModel;
}
namespace Plumtide::Services::Shop {
class IPTDPurchaseService;
}

namespace Plumtide {

/// Gives the top bar the profile's table of levels, the experience in the delivery mails, and the shop's store.
class TopBarFeed final : public Scenes::Generic::UI::TopBar::ITopBarFeed {
 public:
  DESCRIBE_BASES(TopBarFeed, ITopBarFeed)

  const Nio::Segment* PlayerLevelSegment() const override;
  std::int64_t UnclaimedExperience() const override;
  bool IsStoreAvailable() const override;

 private:
  Inject<Plumtide::Profile::IPTDProfileModel> _playerModel;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<Services::Shop::IPTDPurchaseService> _ptdPurchaseService;
};

}  // namespace Plumtide
