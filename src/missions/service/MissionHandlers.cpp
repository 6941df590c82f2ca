/*
 * Translates mission traffic between the platform's Nio messages and the message bus. Incoming S_
 * messages become syncs that the mission services can subscribe to, and outgoing notifies become
 * C_ messages. Where a message maps field by field, a Copy list is enough, while the handler
 * classes deal with absent parts, nested records and lists. Two of them need the converter facade
 * and stay silent without it. Nothing is kept between messages, and BindMissionHandlers installs
 * the whole set.
 */
#include "missions/service/MissionHandlers.h"

#include "missions/service/MissionConversion.h"
#include "missions/service/MissionMessages.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/common/LoginCommands.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace CV::Framework::Missions::Core {
namespace {

namespace Protocol = Nio::Protocol;

/// Missions of game 0 belong to the whole platform, and this game has none.
constexpr std::int64_t GlobalMissionsGameId = 0;

using LoginOkSyncHandler = CopySyncHandler<LoginOkSync, Nio::SLoginOK, Protocol::S_LOGIN_OK>;

// Converts a full set of missions, except for the global game, whose message passes on only the
// flag. With gameId 0 the sync carries true and no list; with gameId 7 it carries false and the
// converted groups.
class MissionsSyncHandler final : public PlatformSyncHandler<MissionsSync, Nio::SMissions, Protocol::S_MISSIONS> {
  void Handle(const Nio::SMissions& message) override {
    // Sending a default sync here instead would make the mission service drop the groups it holds.
    if (!_facade) return;
    MissionsSync sync{.AreGlobalMissions = message.gameId == GlobalMissionsGameId};
    // The list stays unset for global missions, which the receiver reads as no groups, and the
    // flag keeps it from clearing its own.
    if (!sync.AreGlobalMissions) sync.MissionGroupDataList = _facade->ConvertMissionsSync(message);
    Send(sync);
  }

  InjectOptional<IMissionDataConverterFacade> _facade;
};

// The sync goes out even when there is no group to convert, with MissionGroupData left null; the
// receiver checks for that and still recounts its unclaimed rewards.
class MissionInfoSyncHandler final
    : public PlatformSyncHandler<MissionInfoSync, Nio::SMissionInfo, Protocol::S_MISSION_INFO> {
  void Handle(const Nio::SMissionInfo& message) override {
    if (!_facade) return;
    MissionInfoSync sync;
    // The group has to be tested first, as its gameId is read right after.
    if (message.group && message.group->gameId != GlobalMissionsGameId)
      sync.MissionGroupData = _facade->ConvertMissionInfoSync(message);
    Send(sync);
  }

  InjectOptional<IMissionDataConverterFacade> _facade;
};

// Copies each update into the bus's own record and keeps the order, because the service applies
// them one after another. mainMissionLogId becomes MainMissionIdentifier and value becomes
// Progress.
class MissionUpdateSyncHandler final
    : public PlatformSyncHandler<MissionUpdateSync, Nio::SMissionUpdate, Protocol::S_MISSION_UPDATE> {
  void Handle(const Nio::SMissionUpdate& message) override {
    MissionUpdateSync sync;
    for (const Nio::MissionUpdate& update : Nio::OrEmpty(message.updates)) {
      sync.UpdatedMissionList.push_back({.MainMissionIdentifier = update.mainMissionLogId,
                                         .MissionId = update.missionId,
                                         .Progress = update.value,
                                         .Action = update.action,
                                         .TargetType = update.targetType,
                                         .TargetId = update.targetId,
                                         .ValueChange = update.valueChange,
                                         .RemainingTime = update.remainingTime});
    }
    // An empty list is sent too: it still ends a pending give-up in the service.
    Send(sync);
  }
};

// Lifts the nested reward record into a flat sync, so subscribers need not know that the record
// may be absent.
class MissionRewardGainedSyncHandlers final
    : public PlatformSyncHandler<MissionRewardGainedSync, Nio::SMissionRewardGained,
                                 Protocol::S_MISSION_REWARD_GAINED> {
  void Handle(const Nio::SMissionRewardGained& message) override {
    // An absent reward turns into a default-constructed record, so a sync goes out in either case.
    const Nio::MissionRewardData reward = message.reward.value_or(Nio::MissionRewardData());
    Send({.Id = reward.id,
          .TargetType = reward.targetType,
          .TargetId = reward.targetId,
          .MissionId = reward.missionId,
          .MainMissionLogId = reward.mainMissionLogId,
          .RewardId = reward.rewardId,
          .RewardValue = reward.rewardValue,
          .ExpirationDate = reward.expirationDate});
  }
};

// Reports the outcome of a claim. The two ids come from rewardData, so an answer without it
// carries the status alone and leaves both at UnsetId.
class MissionClaimRewardSyncHandler final
    : public PlatformSyncHandler<MissionClaimRewardSync, Nio::SMissionClaimReward, Protocol::S_MISSION_CLAIM_REWARD> {
  void Handle(const Nio::SMissionClaimReward& message) override {
    MissionClaimRewardSync sync{.StatusCode = ConvertToResultEnum<MissionClaimRewardResult>(message.statusCode)};
    if (message.rewardData) {
      sync.MissionIdentifier = message.rewardData->mainMissionLogId;
      sync.MissionId = message.rewardData->missionId;
    }
    Send(sync);
  }
};

using MissionGiveUpSyncHandler = CopySyncHandler<
    MissionGiveUpSync, Nio::SMissionGiveUp, Protocol::S_MISSION_GIVE_UP,
    Copy<&Nio::SMissionGiveUp::statusCode, &MissionGiveUpSync::StatusCode, ConvertToResultEnum<MissionGiveUpResult>>,
    Copy<&Nio::SMissionGiveUp::formerMissionLogId, &MissionGiveUpSync::MissionIdentifier>>;

using GiveAwayCollectableComponentSyncHandler =
    EmptySyncHandler<GiveAwayCollectableComponentSync, Protocol::S_GIVE_AWAY_COLLECTABLE_COMPONENT>;

using ClaimRewardNotifyHandler =
    CopyNotifyHandler<ClaimRewardNotify, Nio::CMissionClaimReward, Protocol::C_MISSION_CLAIM_REWARD,
                      Copy<&ClaimRewardNotify::RewardLogId, &Nio::CMissionClaimReward::rewardLogId>,
                      Copy<&ClaimRewardNotify::GlobalMissionReward, &Nio::CMissionClaimReward::globalMissionReward>>;

using MissionGiveUpNotifyHandler =
    CopyNotifyHandler<MissionGiveUpNotify, Nio::CMissionGiveUp, Protocol::C_MISSION_GIVE_UP,
                      Copy<&MissionGiveUpNotify::MissionIdentifier, &Nio::CMissionGiveUp::mainMissionLogId>>;

using GiveAway = GiveAwayCollectableComponentNotify;

using GiveAwayCollectableComponentNotifyHandler =
    CopyNotifyHandler<GiveAway, Nio::CGiveAwayCollectableComponent, Protocol::C_GIVE_AWAY_COLLECTABLE_COMPONENT,
                      Copy<&GiveAway::GameItemId, &Nio::CGiveAwayCollectableComponent::gameItemId>,
                      Copy<&GiveAway::ComponentId, &Nio::CGiveAwayCollectableComponent::componentId>,
                      Copy<&GiveAway::Amount, &Nio::CGiveAwayCollectableComponent::amount>>;

}  // namespace

// A handler type has to be in this list to be installed, however complete its definition above.
void BindMissionHandlers(Container& container) {
  HandlerInstaller::InstallBindings<LoginOkSyncHandler, MissionsSyncHandler, MissionInfoSyncHandler,
                                    MissionUpdateSyncHandler, MissionRewardGainedSyncHandlers,
                                    MissionClaimRewardSyncHandler, MissionGiveUpSyncHandler,
                                    GiveAwayCollectableComponentSyncHandler, ClaimRewardNotifyHandler,
                                    MissionGiveUpNotifyHandler, GiveAwayCollectableComponentNotifyHandler>(container);
}

}  // namespace CV::Framework::Missions::Core
