/*
 * Translates between the server's friendship and clubhouse messages and the structs of the
 * client's bus. A sync handler reads a protocol message, builds the bus struct and hands it to
 * Send; a notify handler fills a protocol message from a bus struct. Where fields only have to be
 * moved, the handler is declared as a list of Copy pairs, source first and target second; where
 * something has to be converted, it has a Handle of its own. BindFriendshipHandlers at the end
 * registers them all with a container.
 */
#include "social/messages/FriendshipHandlers.h"

#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/Conversions.h"
#include "protocol/game/FriendshipMessages.h"
#include "social/messages/FriendshipBusMessages.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;
using Plumtide::Services::Friends::FriendshipLevelOf;

namespace Plumtide::PlatformClient::Handlers::Sync::Friends {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;
// Declared in here: at file level, the platform's own Path, which our namespaces see, would stand beside it.
using CV::Framework::PlatformNetClient::Handlers::Path;
using Domain::FriendClaimLevelUpGiftStatus;
using Domain::VisitClubhouseSyncStatus;
using Messages::Sync::Friends::FriendClaimLevelUpGiftSync;
using Messages::Sync::Friends::FriendshipUpdateSync;
using Messages::Sync::Friends::UpdateListFriendshipLevelMessageSync;
using Messages::Sync::Friends::VisitClubhouseSync;

// Carries the whole list of friendships. FriendshipUpdateSyncHandler below carries a single one,
// whose fields lie one level deeper, under data, hence its Path pairs.
class UpdateListFriendshipLevelMessageSyncHandler final
    : public PlatformSyncHandler<UpdateListFriendshipLevelMessageSync, Nio::SFriendship,
                                 PlumtideProtocol::S_FRIENDSHIP> {
  void Handle(const Nio::SFriendship& message) override {
    // A message without a list goes out as an empty list, so subscribers have no missing list to
    // handle.
    Send({.FriendshipLevels = Nio::ConvertAll(Nio::OrEmpty(message.friendshipData), FriendshipLevelOf)});
  }
};

using Update = Nio::SFriendshipUpdate;
using Nio::FriendshipData;

using FriendshipUpdateSyncHandler = CopySyncHandler<
    FriendshipUpdateSync, Update, PlumtideProtocol::S_FRIENDSHIP_UPDATE,
    Copy<Path<&Update::data, &FriendshipData::id>, &FriendshipUpdateSync::Id>,
    Copy<Path<&Update::data, &FriendshipData::friendType>, &FriendshipUpdateSync::FriendType>,
    Copy<Path<&Update::data, &FriendshipData::friendId>, &FriendshipUpdateSync::FriendId>,
    Copy<Path<&Update::data, &FriendshipData::exp>, &FriendshipUpdateSync::Experience>,
    Copy<Path<&Update::data, &FriendshipData::lastClaimedLevel>, &FriendshipUpdateSync::LastClaimedLevel>>;

class FriendClaimLevelUpGiftSyncHandler final
    : public PlatformSyncHandler<FriendClaimLevelUpGiftSync, Nio::SFriendshipClaimLevelUpGift,
                                 PlumtideProtocol::S_FRIENDSHIP_CLAIM_LEVEL_UP_GIFT> {
  void Handle(const Nio::SFriendshipClaimLevelUpGift& message) override {
    // The cast doesn't check the number, so subscribers must expect a status that the enum doesn't
    // name. IsNpc reduces the friend type to a flag: whatever isn't npc counts as a player.
    Send({.Status = static_cast<FriendClaimLevelUpGiftStatus>(message.statusCode),
          .FriendId = message.friendId,
          .IsNpc = message.friendType == Nio::FriendType::npc,
          .LastClaimedLevel = message.lastClaimedLevel});
  }
};

class VisitClubhouseSyncHandler final
    : public PlatformSyncHandler<VisitClubhouseSync, Nio::SVisitClubHouse, PlumtideProtocol::S_VISIT_CLUBHOUSE> {
  void Handle(const Nio::SVisitClubHouse& message) override {
    // The friend and the status are set before the data is looked at, since the answer may come
    // without any.
    VisitClubhouseSync sync{.FriendId = message.friendUID,
                            .Status = static_cast<VisitClubhouseSyncStatus>(message.status)};
    // Without data the visit is still announced, with Data empty and PlayerItems unset. The items
    // are copied only along with the data.
    if (message.data) {
      for (const auto& [id, record] : *message.data) {
        sync.Data[id] = CV::Framework::Customization::ParsePlayerData(id, record);
      }
      sync.PlayerItems = message.playerItems;
    }
    Send(sync);
  }
};

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Sync::Friends

namespace Plumtide::PlatformClient::Handlers::Notify::Friends {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Notify::Friends::FriendClaimLevelUpGiftNotify;
using Messages::Notify::Friends::VisitClubhouseNotify;

// The reverse of the sync's IsNpc: the bus struct has only a flag, while the protocol wants a
// friend type, so true becomes npc and false becomes player.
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

using VisitClubhouseNotifyHandler =
    CopyNotifyHandler<VisitClubhouseNotify, Nio::CVisitClubhouse, PlumtideProtocol::C_VISIT_CLUBHOUSE,
                      Copy<&VisitClubhouseNotify::UserId, &Nio::CVisitClubhouse::friendUID>>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Notify::Friends

namespace Plumtide::Services::Friends {

// Has to stay in this file, because the handlers sit in unnamed namespaces that other files can't
// reach. A handler left out of the list still compiles, but this call doesn't bind it.
void BindFriendshipHandlers(Container& container) {
  namespace Sync = PlatformClient::Handlers::Sync::Friends;
  namespace Notify = PlatformClient::Handlers::Notify::Friends;
  HandlerInstaller::InstallBindings<Sync::UpdateListFriendshipLevelMessageSyncHandler,
                                    Sync::FriendshipUpdateSyncHandler, Sync::FriendClaimLevelUpGiftSyncHandler,
                                    Sync::VisitClubhouseSyncHandler, Notify::FriendClaimLevelUpGiftNotifyHandler,
                                    Notify::VisitClubhouseNotifyHandler>(container);
}

}  // namespace Plumtide::Services::Friends
