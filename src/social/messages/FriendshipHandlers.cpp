#include "social/messages/FriendshipHandlers.h"

#include "net/handlers/HandlerInstaller.h"
#include "protocol/Conversions.h"
#include "protocol/game/FriendshipMessages.h"
#include "social/messages/FriendshipBusMessages.h"

namespace Plumtide::Services::Friends {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;

class UpdateListFriendshipLevelMessageSyncHandler final
    : public PlatformSyncHandler<UpdateListFriendshipLevelMessageSync, Nio::SFriendship,
                                 PlumtideProtocol::S_FRIENDSHIP> {
  void Handle(const Nio::SFriendship& message) override {
    Send({.FriendshipLevels = Nio::ConvertAll(Nio::OrEmpty(message.friendshipData), FriendshipLevelOf)});
  }
};

class FriendshipUpdateSyncHandler final
    : public PlatformSyncHandler<FriendshipUpdateSync, Nio::SFriendshipUpdate, PlumtideProtocol::S_FRIENDSHIP_UPDATE> {
  void Handle(const Nio::SFriendshipUpdate& message) override {
    const Nio::FriendshipData& data = message.data;
    Send({.Id = data.id,
          .FriendType = data.friendType,
          .FriendId = data.friendId,
          .Experience = data.exp,
          .LastClaimedLevel = data.lastClaimedLevel});
  }
};

class FriendClaimLevelUpGiftSyncHandler final
    : public PlatformSyncHandler<FriendClaimLevelUpGiftSync, Nio::SFriendshipClaimLevelUpGift,
                                 PlumtideProtocol::S_FRIENDSHIP_CLAIM_LEVEL_UP_GIFT> {
  void Handle(const Nio::SFriendshipClaimLevelUpGift& message) override {
    Send({.Status = static_cast<FriendClaimLevelUpGiftStatus>(message.statusCode),
          .FriendId = message.friendId,
          .IsNpc = message.friendType == Nio::FriendType::npc,
          .LastClaimedLevel = message.lastClaimedLevel});
  }
};

class VisitClubhouseSyncHandler final
    : public PlatformSyncHandler<VisitClubhouseSync, Nio::SVisitClubHouse, PlumtideProtocol::S_VISIT_CLUBHOUSE> {
  void Handle(const Nio::SVisitClubHouse& message) override {
    VisitClubhouseSync sync{.FriendId = message.friendUID,
                            .Status = static_cast<VisitClubhouseSyncStatus>(message.status)};
    if (message.data) {
      for (const auto& [id, record] : *message.data) {
        sync.Data[id] = CV::Framework::Customization::ParsePlayerData(id, record);
      }
      sync.PlayerItems = message.playerItems;
    }
    Send(sync);
  }
};

class FriendClaimLevelUpGiftNotifyHandler final
    : public PlatformNotifyHandler<FriendClaimLevelUpGiftNotify, Nio::CFriendshipClaimLevelUpGift,
                                   PlumtideProtocol::C_FRIENDSHIP_CLAIM_LEVEL_UP_GIFT> {
  void Handle(const FriendClaimLevelUpGiftNotify& notify) override {
    const auto message = GetMessage();
    message->friendType = notify.IsNpc ? Nio::FriendType::npc : Nio::FriendType::player;
    message->friendId = notify.FriendId;
    Send(message);
  }
};

class VisitClubhouseNotifyHandler final
    : public PlatformNotifyHandler<VisitClubhouseNotify, Nio::CVisitClubhouse, PlumtideProtocol::C_VISIT_CLUBHOUSE> {
  void Handle(const VisitClubhouseNotify& notify) override {
    const auto message = GetMessage();
    message->friendUID = static_cast<std::int32_t>(notify.UserId);
    Send(message);
  }
};

}  // namespace

void BindFriendshipHandlers(Container& container) {
  BindHandlers<UpdateListFriendshipLevelMessageSyncHandler, FriendshipUpdateSyncHandler,
               FriendClaimLevelUpGiftSyncHandler, VisitClubhouseSyncHandler, FriendClaimLevelUpGiftNotifyHandler,
               VisitClubhouseNotifyHandler>(container);
}

}  // namespace Plumtide::Services::Friends
