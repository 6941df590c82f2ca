#pragma once

#include "framework/config/params/Config.h"
#include "social/gifts/GiftService.h"

namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Services::Friends {
class IFriendServiceModel;
}

namespace Plumtide::Social::Gifts {

using CV::Framework::Configs::Configs::Config;

struct PTDGiftConfig final : Config {
  DESCRIBE_BASES(PTDGiftConfig, Config)

  PTDGiftConfig() { Map("GAME_SHOP_GIFTS_FRIEND_GIFTS_SUBCATEGORY", FriendGiftsCategoryId); }

  int FriendGiftsCategoryId = 0;
};

class IPTDGiftService : public virtual CV::Framework::Gifts::IGiftService {
 public:
  /// The shop bundles that can be sent to a friend. Once there are some, they stay the same.
  virtual const std::vector<std::int64_t>& GetAvailableGiftIds() = 0;
};

/// The game's gifts. It only lists the web gifts by itself, since the registration bonus's pop-up claims them.
class PTDGiftService final : public CV::Framework::Gifts::GiftService, public IPTDGiftService {
 public:
  DESCRIBE_BASES(PTDGiftService, GiftService, IPTDGiftService)

  const std::vector<std::int64_t>& GetAvailableGiftIds() override;

 private:
  void OnReloadGiftsCommand() override { FetchWebGifts(); }
  void OnLoginOkSignal() override { FetchWebGifts(); }
  void OnGiftSendSynced(const CV::Framework::Gifts::GiftSendSync& sync) override;
  std::vector<std::int64_t> FindGiftableBundles() const;

  Inject<Services::Friends::IFriendServiceModel> _friendModel;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<PTDGiftConfig> _config;
  std::vector<std::int64_t> _availableGiftIds;
};

}  // namespace Plumtide::Social::Gifts
