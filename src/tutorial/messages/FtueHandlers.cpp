#include "tutorial/messages/FtueHandlers.h"

#include "net/handlers/HandlerInstaller.h"
#include "protocol/game/UserMessages.h"
#include "tutorial/messages/FtueBusMessages.h"

namespace Plumtide::Services::Ftue {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;

class FtueStageCompletedSyncHandler final : public PlatformSyncHandler<FtueRewardClaimSync, Nio::SClaimTutorialReward,
                                                                       PlumtideProtocol::S_CLAIM_TUTORIAL_REWARD> {
  void Handle(const Nio::SClaimTutorialReward& message) override {
    Send({.FtueRewardStatus = static_cast<FtueRewardStatus>(message.status),
          .FtueStageName = message.tutorialStep.value_or("")});
  }
};

class FtueStageCompletedNotifyHandler final
    : public PlatformNotifyHandler<FtueClaimRewardNotify, Nio::CClaimTutorialReward,
                                   PlumtideProtocol::C_CLAIM_TUTORIAL_REWARD> {
  void Handle(const FtueClaimRewardNotify& notify) override {
    const auto message = GetMessage();
    message->tutorialStep = notify.FtueStageName;
    Send(message);
  }
};

}  // namespace

void BindFtueHandlers(Container& container) {
  BindHandlers<FtueStageCompletedSyncHandler, FtueStageCompletedNotifyHandler>(container);
}

}  // namespace Plumtide::Services::Ftue
