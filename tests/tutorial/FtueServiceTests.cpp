/*
 * Drives the tutorial progress service through its interface and plays the server for it. Claims
 * go out as messages that the fixture records; a test sends a claim sync back, steps frames, and
 * then reads the finished task, the current stage, the recorded signals and the JSON of the save.
 * The fixture binds and starts the services before it resolves the one under test, so each test
 * begins with an empty save.
 */
#include <gmock/gmock.h>

#include "framework/config/user/PropertyUserConfig.h"
#include "platform/storage/Preferences.h"
#include "profile/player/PTDProfileModel.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/Buses.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/PlayerRecords.h"
#include "tutorial/FtueService.h"

using CV::Framework::UserConfig::PropertyBased::Installers::UserConfigInstaller;
using Plumtide::PlatformClient::Messages::Notify::Ftue::FtueClaimRewardNotify;
using Plumtide::PlatformClient::Messages::Sync::Ftue::FtueRewardClaimSync;
using Plumtide::PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus;
using Plumtide::Services::FTUE::Domain::FtueSaveData;

namespace Testing {
namespace {

using Plumtide::Engine::Tracking::Signals::Milestone::FTUE::FtueStepAnalyticsSignal;
using Plumtide::Engine::Tracking::Signals::Milestone::FTUE::ResultScreen::FtueResultScreenEndAnalyticsSignal;
using namespace Plumtide::Services::FTUE;
using Plumtide::Profile::PTDProfileModel;
using testing::ElementsAre;

struct TutorialProgress : testing::Test, DataFolder, Buses {
  TutorialProgress() {
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<PTDProfileModel>();
    Services->Bind<CV::Framework::Analytics::AnalyticsManager>();
    UserConfigInstaller::InstallBindings(*Services);
    InstallFtueService(*Services);
    BindPlayerRecords<FtueSaveData>(*Services);
    Services->Start();
    service = Services->Resolve<IFtueService>();
  }

  // Stands in for the server. Frames are stepped after the send, so a task that waits for the
  // answer can finish before the caller reads its result.
  void Answer(FtueRewardStatus status = FtueRewardStatus::Success) {
    static_cast<IMessageSyncSender&>(*Messages).Send(FtueRewardClaimSync{.FtueRewardStatus = status});
    StepFrames();
  }

  std::string Saved() { return ToJson(Services->Resolve<FtueSaveConfig>()->Data()).Dump(); }

  // Member initialisers run before the constructor's body, so recording begins before the services
  // are bound and started.
  const std::vector<FtueClaimRewardNotify>& claims = Record<FtueClaimRewardNotify>();
  std::shared_ptr<IFtueService> service;
};

TEST_F(TutorialProgress, NineAnsweredClaimsCompleteItWhateverTheirStatus) {
  const auto& completions = Record<FtueCompletedSignal>();
  // Completion writes this id to the preferences, so it is set before the first claim.
  Services->Resolve<PTDProfileModel>()->SetUserId(42);
  EXPECT_TRUE(service->HasUnfinishedFtue());
  EXPECT_EQ(Saved(), R"({"FtueStage":null,"NotifiedFtueEvents":[]})");

  std::vector<int> stages;
  for (int i = 0; i < 9; ++i) {
    const auto advanced = service->NotifyCurrentFtueStageCompleted();
    // The task is taken before the answer is sent, and its result is read only afterwards. Even
    // passes answer AlreadyClaimed and odd ones Success, yet each advances the stage.
    Answer(i % 2 == 0 ? FtueRewardStatus::AlreadyClaimed : FtueRewardStatus::Success);
    EXPECT_TRUE(advanced.Result());
    stages.push_back(static_cast<int>(service->GetCurrentStage()));
  }
  // No answer is sent for this tenth call: it yields false by itself, and the count of nine claims
  // below shows that it asked the server nothing.
  EXPECT_FALSE(service->NotifyCurrentFtueStageCompleted().Result());

  // Stages are noted after each advance and do not run in numeric order: 9 lies between 6 and 7.
  // The eighth claim, claims[7], is therefore made while the stage is stages[6], which is 9, and
  // carries the name "Missions".
  EXPECT_THAT(stages, ElementsAre(1, 2, 3, 4, 5, 6, 9, 7, 8));
  ASSERT_EQ(claims.size(), 9u);
  EXPECT_EQ(claims[0].FtueStageName, "IntroScene");
  EXPECT_EQ(claims[7].FtueStageName, "Missions");
  EXPECT_EQ(completions.size(), 1u);
  EXPECT_EQ(Preferences::GetInt("PTLastCompletedFtueUserId"), 42);
  EXPECT_FALSE(service->HasUnfinishedFtue());
}

TEST_F(TutorialProgress, ALateAnswerLeavesTheStageButStillReachesAPlainClaim) {
  std::vector<FtueRewardStatus> answers;
  service->ClaimFtueReward("TownTrade", {Services.get(), [&](auto status) { answers.push_back(status); }});
  const auto late = service->NotifyCurrentFtueStageCompleted();
  // The wait for an answer ends somewhere between 1.9 and 2.5 seconds: an answer after 2.5 leaves
  // the stage where it was, one after 1.9 still advances it.
  StepFor(2.5s);
  Answer(FtueRewardStatus::Absent);
  EXPECT_FALSE(late.Result());
  EXPECT_EQ(service->GetCurrentStage(), FtueStage::IntroScene);

  const auto inTime = service->NotifyCurrentFtueStageCompleted();
  StepFor(1.9s);
  Answer();
  EXPECT_TRUE(inTime.Result());
  // A plain claim has no such limit here, but hears one answer only: the Success sent for the
  // second stage claim does not reach its callback.
  EXPECT_THAT(answers, ElementsAre(FtueRewardStatus::Absent));
}

TEST_F(TutorialProgress, AStepIsReportedOnceAndRememberedInTheSave) {
  const auto& steps = Record<FtueStepAnalyticsSignal>();
  const auto& ends = Record<FtueResultScreenEndAnalyticsSignal>();
  service->GetCurrentStage();
  service->SendAnalyticsEvent("Intro", "start");
  // An event counts as known by its name alone, so "start" under another category adds nothing.
  // The two recorded steps are the "start" of "Intro" and the "exit" sent next.
  service->SendAnalyticsEvent("Other", "start");
  // The callback fills the signal before it goes out; the recorded one already has the flag set.
  service->SendFilledAnalyticsEvent<FtueResultScreenEndAnalyticsSignal>(
      "Round", "exit", {Services.get(), [](auto& signal) { signal.HasSkipped = true; }});

  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].FtueSubType, "Intro");
  EXPECT_TRUE(ends.at(0).HasSkipped);
  EXPECT_EQ(Saved(), R"({"FtueStage":0,"NotifiedFtueEvents":["start","exit"]})");
}

}  // namespace
}  // namespace Testing
