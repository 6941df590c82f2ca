/*
 * Translates between the bus messages of a reward claim and their protocol counterparts, field by
 * field. Each `Copy` names its source first and its destination second: the answer is copied from
 * the protocol into the bus message, the claim from the bus message into the protocol. The
 * handlers are only type aliases, and take effect once `BindFtueHandlers` has installed them in a
 * container.
 */
#include "tutorial/messages/FtueHandlers.h"

#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/game/UserMessages.h"
#include "tutorial/messages/FtueBusMessages.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace Plumtide::PlatformClient::Handlers::Sync::Ftue {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Sync::Ftue::FtueRewardClaimSync;

using FtueStageCompletedSyncHandler =
    CopySyncHandler<FtueRewardClaimSync, Nio::SClaimTutorialReward, PlumtideProtocol::S_CLAIM_TUTORIAL_REWARD,
                    Copy<&Nio::SClaimTutorialReward::status, &FtueRewardClaimSync::FtueRewardStatus>,
                    Copy<&Nio::SClaimTutorialReward::tutorialStep, &FtueRewardClaimSync::FtueStageName>>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Sync::Ftue

namespace Plumtide::PlatformClient::Handlers::Notify::Ftue {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Notify::Ftue::FtueClaimRewardNotify;

using FtueStageCompletedNotifyHandler =
    CopyNotifyHandler<FtueClaimRewardNotify, Nio::CClaimTutorialReward, PlumtideProtocol::C_CLAIM_TUTORIAL_REWARD,
                      Copy<&FtueClaimRewardNotify::FtueStageName, &Nio::CClaimTutorialReward::tutorialStep>>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Notify::Ftue

namespace Plumtide::Services::FTUE {

// Both aliases sit in unnamed namespaces, which other source files cannot reach, so they have to
// be installed from here. A further handler must be added to this list, as its alias alone binds
// nothing.
void BindFtueHandlers(Container& container) {
  HandlerInstaller::InstallBindings<PlatformClient::Handlers::Sync::Ftue::FtueStageCompletedSyncHandler,
                                    PlatformClient::Handlers::Notify::Ftue::FtueStageCompletedNotifyHandler>(container);
}

}  // namespace Plumtide::Services::FTUE
