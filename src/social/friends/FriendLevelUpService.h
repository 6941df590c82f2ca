#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Inject.h"
#include "social/friends/IFriendLevelUpService.h"
#include "social/friends/ui/FriendLevelUpPopUp.h"

namespace CV::Framework::Network::Messages {
class IMessageNotifySender;
}
namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Services::NPC {
class INpcFactory;
}

namespace Plumtide::Services::Friends {

class IFriendServiceModel;

/// The pop-ups of a townsperson's friendship that has risen by a level or more, one for each new level in turn, and
/// the claims of their gifts as they close.
class FriendLevelUpService final : public Object, public IFriendLevelUpService {
 public:
  DESCRIBE_BASES(FriendLevelUpService, IFriendLevelUpService)

  Task<> ShowAvailableLevelUpPopUps() override;

 private:
  void RebuildQueue();
  std::vector<LevelUpRewardData> GiftOf(const Domain::FriendshipLevel& friendship, int level) const;
  void OpenPopUp(std::shared_ptr<NpcLevelUpParameters> parameters);
  static Task<> LoadPose(std::shared_ptr<ReactiveProperty<Sprite>> pose, Task<Sprite> loading);

  Inject<IFriendServiceModel> _friendServiceModel;
  Inject<CV::Framework::Network::Messages::IMessageNotifySender> _notifySender;
  Inject<NPC::INpcFactory> _npcFactory;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<IWindowManager> _windowManager;
  std::deque<std::shared_ptr<NpcLevelUpParameters>> _queue;
  /// 1 while one of its pop-ups is open.
  int _popUpState = 0;
};

}  // namespace Plumtide::Services::Friends
