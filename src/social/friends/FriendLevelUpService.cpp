/*
 * Works through the unclaimed friendship levels of NPC friends, one window at a time.
 * ShowAvailableLevelUpPopUps rebuilds the queue, opens its front entry and sleeps until the close
 * handler set by OpenPopUp has sent the claim and reset _popUpState. Portraits load alongside and
 * do not delay the windows.
 */
#include "social/friends/FriendLevelUpService.h"

#include "clubhouse/npc/INpcFactory.h"
#include "framework/core/messages/MessageBus.h"
#include "platform/tasks/Waits.h"
#include "protocol/common/LevelCommands.h"
#include "shop/catalog/IShopModel.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/messages/FriendshipBusMessages.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using Plumtide::PlatformClient::Messages::Notify::Friends::FriendClaimLevelUpGiftNotify;
using Plumtide::Services::Friends::Domain::FriendshipLevel;

namespace Plumtide::Services::Friends {

Task<> FriendLevelUpService::ShowAvailableLevelUpPopUps() {
  if (_popUpState == 1) co_return;
  RebuildQueue();
  while (!_queue.empty()) {
    // Copied out before the pop, which destroys the queue's own pointer; the copy keeps the
    // parameters alive through the wait.
    const auto next = _queue.front();
    _queue.pop_front();
    OpenPopUp(next);
    co_await WaitUntil([this] { return _popUpState != 1; });
  }
}

void FriendLevelUpService::RebuildQueue() {
  _queue.clear();
  for (const auto& [id, npc] : _friendServiceModel->Npc()) {
    const auto& friendship = npc->Friendship;
    // Friends without a friendship, or with each level claimed, add nothing. Equal levels count as
    // claimed.
    if (!friendship || friendship->LastClaimedLevel >= friendship->Level) continue;
    for (int level = friendship->LastClaimedLevel + 1; level <= friendship->Level; ++level) {
      auto parameters = std::make_shared<NpcLevelUpParameters>();
      parameters->NpcFriend = npc;
      parameters->Level = level;
      parameters->RewardDataList = GiftOf(*friendship, level);
      // Each entry gets its own property, empty at first, which the loading task and the pop-up's
      // model then share.
      auto pose = std::make_shared<ReactiveProperty<Sprite>>();
      LoadPose(pose, _npcFactory->GetNpcPose(npc->TypeId, 0));
      parameters->NpcPose = pose;
      _queue.push_back(std::move(parameters));
    }
  }
}

std::vector<LevelUpRewardData> FriendLevelUpService::GiftOf(const FriendshipLevel& friendship, int level) const {
  OrderedMap<std::int64_t, std::int64_t> table;
  if (friendship.LpsSegment && friendship.LpsSegment->levels) {
    for (const auto& entry : *friendship.LpsSegment->levels) {
      if (entry.num != level) continue;
      // Just the first of the level's settings is consulted for a gift.
      if (entry.settings && !entry.settings->empty()) {
        if (const auto bundle = _shopModel->TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(
                entry.settings->front().levelUpGift)) {
          // Indexing starts an unseen item at zero, so repeated items are summed.
          for (const auto& item : bundle->Items()) table[item->ExternalItemId] += item->Amount;
        }
      }
      break;
    }
  }
  std::vector<LevelUpRewardData> gift;
  for (const auto& [item, amount] : table) gift.push_back({.Currency = item, .Amount = amount});
  return gift;
}

// The pointer is taken by value so that the suspended task keeps the property alive.
Task<> FriendLevelUpService::LoadPose(std::shared_ptr<ReactiveProperty<Sprite>> pose, Task<Sprite> loading) {
  *pose = co_await loading;
}

void FriendLevelUpService::OpenPopUp(std::shared_ptr<NpcLevelUpParameters> parameters) {
  const auto popUp = _windowManager->Open<FriendLevelUpPopUpController>(parameters, true);
  _popUpState = 1;
  popUp->OnCloseEvent.Subscribe(this, [this, npcId = parameters->NpcFriend->Id()](const Ref<IWindowController>&) {
    _notifySender->Send(FriendClaimLevelUpGiftNotify{.IsNpc = true, .FriendId = npcId});
    // Lowered last, as this is what lets the waiting loop move on.
    _popUpState = 0;
  });
}

}  // namespace Plumtide::Services::Friends
