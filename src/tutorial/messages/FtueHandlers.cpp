#include "tutorial/messages/FtueHandlers.h"

#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/game/UserMessages.h"
#include "tutorial/messages/FtueBusMessages.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Mappers::BindHandlers;

namespace Plumtide::Services::FTUE {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;

using FtueStageCompletedSyncHandler =
    CopySyncHandler<FtueRewardClaimSync, Nio::SClaimTutorialReward, PlumtideProtocol::S_CLAIM_TUTORIAL_REWARD,
                    Copy<&Nio::SClaimTutorialReward::status, &FtueRewardClaimSync::FtueRewardStatus>,
                    Copy<&Nio::SClaimTutorialReward::tutorialStep, &FtueRewardClaimSync::FtueStageName>>;

using FtueStageCompletedNotifyHandler =
    CopyNotifyHandler<FtueClaimRewardNotify, Nio::CClaimTutorialReward, PlumtideProtocol::C_CLAIM_TUTORIAL_REWARD,
                      Copy<&FtueClaimRewardNotify::FtueStageName, &Nio::CClaimTutorialReward::tutorialStep>>;

}  // namespace

void BindFtueHandlers(Container& container) {
  BindHandlers<FtueStageCompletedSyncHandler, FtueStageCompletedNotifyHandler>(container);
}

}  // namespace Plumtide::Services::FTUE
