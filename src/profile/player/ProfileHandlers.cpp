/*
 * Translates between the wire messages of the server and the profile's own messages. Incoming ones
 * become a sync that is sent on to subscribers such as the profile service; outgoing notifies
 * become client commands. Messages that need one field copied, or none, use the ready-made
 * handlers, and those that need nesting or filtering have a class with a `Handle` of its own.
 */
#include "net/codec/ValueMsg.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "profile/player/ProfileMessages.h"
#include "protocol/common/PlayerCommands.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace CV::Framework::Profile {
namespace {

using namespace Nio;

// Flattens the nested `info` entry of the wire message into one sync. It doesn't check whose entry
// it is; the profile service drops those of other players.
class AddPlayerSyncHandler final : public PlatformSyncHandler<AddPlayerSync, SAddPlayer, Protocol::S_ADD_PLAYER> {
  void Handle(const SAddPlayer& message) override {
    const SPlayerList::Entry& info = message.info;
    // Designated initializers must follow the order in which `AddPlayerSync` declares its fields.
    // Texts may be absent on the wire and become empty strings. The two nested records are filled
    // by position, so their values must stay in the order of `PlayerStats` and `PlayerAttributes`;
    // several neighbours share a type, and the compiler wouldn't notice a swap.
    Send({.UserId = info.uid,
          .Status = info.status,
          .Name = OrEmpty(info.name),
          .Icon = OrEmpty(info.icon),
          .Game = info.game,
          .PersonalStatusMsg = OrEmpty(info.personalStatusMsg),
          .Showcase = OrEmpty(info.showcase),
          .AvatarVersion = info.avatarVersion,
          .LevelProgressionSegment = info.levelProgressionSegment,
          .AvatarFrame = info.avatarFrame,
          .ClanId = info.clanId,
          .ClanName = OrEmpty(info.clanName),
          .ClanAvatarId = info.clanAvatarId,
          .PlayerStats = {info.uid, info.rating, info.balance, info.exp, info.energy, info.gems, info.tokens},
          .PlayerAttributes = {info.vip, info.svip, info.admin, info.employee, info.guest}});
  }
};

using LpsDataSyncHandler =
    CopySyncHandler<LpsDataSync, SLpsData, Protocol::S_LPS_DATA, Copy<&SLpsData::segments, &LpsDataSync::Segments>>;

// Copies the statistics key by key instead of as a whole, because a value may be null on the wire.
class StatisticsSyncHandler final : public PlatformSyncHandler<StatisticsSync, SStatistics, Protocol::S_STATISTICS> {
  void Handle(const SStatistics& message) override {
    StatisticsSync sync{.UserId = message.uid};
    for (const auto& [key, value] : OrEmpty(message.stats)) {
      // A null value gets no entry, so readers find the key missing rather than an empty text that
      // fails to parse.
      if (value) sync.Stats[key] = *value;
    }
    Send(sync);
  }
};

using LevelUpGiftClaimedSyncHandler =
    CopySyncHandler<LevelUpGiftClaimedSync, Msg::Int, Protocol::S_LEVEL_UP_GIFT_CLAIMED,
                    Copy<&Msg::Int::value, &LevelUpGiftClaimedSync::ClaimedLevelUpGift>>;

class UpdatePlayerRatingSyncHandler final
    : public PlatformSyncHandler<UpdatePlayerRatingSync, SUpdatePlayerRating, Protocol::S_UPDATE_PLAYER_RATING> {
  void Handle(const SUpdatePlayerRating& message) override {
    // The same positional order as in `AddPlayerSync`, though the wire calls the experience
    // `experience` here and `exp` there.
    Send({.PlayerStats = {message.uid, message.rating, message.balance, message.experience, message.energy,
                          message.gems, message.tokens},
          .EnergyBonusNum = message.energyBonusNum,
          .EnergyNextRecoveryInSec = message.energyNextRecoveryInSec});
  }
};

using StatisticsNotifyHandler = CopyNotifyHandler<StatisticsLoadNotify, Msg::Int, Protocol::C_STATISTICS,
                                                  Copy<&StatisticsLoadNotify::UserId, &Msg::Int::value>>;

using ClaimLevelUpGiftNotifyHandler = EmptyNotifyHandler<ClaimLevelUpGiftNotify, Protocol::C_CLAIM_LEVEL_UP_GIFT>;

}  // namespace

// A handler takes effect only when it is in this list; defining it above isn't enough.
void BindProfileHandlers(Container& container) {
  HandlerInstaller::InstallBindings<AddPlayerSyncHandler, LpsDataSyncHandler, StatisticsSyncHandler,
                                    LevelUpGiftClaimedSyncHandler, UpdatePlayerRatingSyncHandler,
                                    StatisticsNotifyHandler, ClaimLevelUpGiftNotifyHandler>(container);
}

}  // namespace CV::Framework::Profile
