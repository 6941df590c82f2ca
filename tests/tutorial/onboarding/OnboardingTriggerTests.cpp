/*
 * Checks when the onboardings are started, what brings each one on and how its completion is
 * recorded. Sign-in or the end of the tutorial makes the manager set up its checkers, which then
 * react to the app state, the player's level, the coins and the rewards. The fakes hold those
 * inputs, and a checker that fires asks the factory for a view, whose name is noted and compared.
 */
#include <gmock/gmock.h>

#include "accounts/messages/LoginMessages.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/rewards/SectionRewardService.h"
#include "framework/config/user/PropertyUserConfig.h"
#include "framework/config/user/UserConfigMessages.h"
#include "support/FakeClubhouse.h"
#include "support/FakeFtue.h"
#include "support/FakeInventory.h"
#include "support/PlayerFixture.h"
#include "support/PlayerRecords.h"
#include "tutorial/onboarding/CatalogAndRewardsOnboardings.h"
#include "tutorial/onboarding/OnboardingInstaller.h"
#include "tutorial/onboarding/OnboardingManager.h"
#include "tutorial/onboarding/TownOnboarding.h"

using CV::Framework::Login::PlatformClient::Messages::Sync::LoadedSync;
using CV::Framework::UserConfig::Core::Network::Messages::UserConfigNotify;
using CV::Framework::UserConfig::PropertyBased::Installers::UserConfigInstaller;
using Plumtide::Scenes::Onboarding::Domain::OnboardingSaveData;

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Onboarding;
using namespace Plumtide::Services::Clubhouse;
using Plumtide::Services::AppStates::Domain::AppState;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::FTUE::FtueCompletedSignal;
using Plumtide::Services::FTUE::FtueStage;
using testing::ElementsAre;
using testing::IsEmpty;

// A test sets State directly, and the checkers follow the same property through the interface.
struct FakeAppStates final : Plumtide::Services::AppStates::IAppStateService {
  DESCRIBE_BASES(FakeAppStates, IAppStateService)
  const Platform::ReactiveProperty<AppState>& CurrentState() const override { return State; }
  Platform::ReactiveProperty<AppState> State{AppState::Login};
};

/// Makes no view: it only notes which were asked for, so a checker that starts its sequence stays idle.
struct NotedViews final : Object, IOnboardingFactory {
  DESCRIBE_BASES(NotedViews, IOnboardingFactory)
  Task<Ref<Node>> CreateView(std::string name) override {
    Names.push_back(std::move(name));
    // An empty node in a task that is already finished: the request is complete at once, but there
    // is no view to play in.
    return FromResult(Ref<Node>());
  }
  std::vector<std::string> Names;
};

struct OnboardingTriggers : PlayerFixture {
  // The level table is given to the profile before the services start, and the town is switched on
  // afterwards; a test that needs it off turns it off itself.
  OnboardingTriggers() {
    UserConfigInstaller::InstallBindings(*Services);
    Services->Bind<FakeFtue>();
    Services->Bind<FakeInventory>();
    Services->Bind<FakeClubhouse>();
    Services->Bind<FakeAppStates>();
    Services->Bind<Plumtide::Clubhouse::Town::TownMapParamConfig>();
    Services->Bind<SectionRewardServiceModel>();
    InstallOnboarding(*Services);
    BindPlayerRecords<OnboardingSaveData>(*Services);
    Services->Bind<NotedViews>();
    std::vector<Nio::Level> levels;
    for (std::int16_t level = 1; level <= 10; ++level) levels.push_back({.num = level, .exp = (level - 1) * 10});
    Get<Profile>().SetLevelSegments({{SegmentId, {.id = SegmentId, .levels = levels}}});
    Services->Start();
    Get<Plumtide::Clubhouse::Town::TownMapParamConfig>().IsTownEnabled = true;
  }

  // Player stats count experience a hundred times finer than the level table: level 5 begins at 40
  // there, and 4 * 1000 = 4000 is set here.
  void ReachLevel(int level) { Get<Profile>().SetPlayerStats({.UserID = OwnId, .Experience = (level - 1) * 1000}); }

  /// A district of the town that asks for the level and the coins.
  void AddSection(int type, int level, int coins) {
    auto data = std::make_shared<PtdSectionData>();
    data->Type = type;
    data->LevelRequirement = level;
    data->Costs =
        std::vector<Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData>{{CurrencyType::Coins, coins}};
    // A second district of the same type replaces the first.
    sections[type] = Make<PtdSectionEntity>(data, Get<Profile>().Level(), Get<FakeInventory>());
    // Passes on a copy of the whole map, so districts added earlier stay. The entities are shared,
    // and a test can unlock one through its own map.
    Get<FakeClubhouse>().Sections->SetSectionConfig(std::make_shared<SectionMap>(sections));
  }

  void SignIn() { Deliver(LoadedSync()); }
  // Writes the record directly and tells nobody, so it has to come before the sign-in or the
  // signal that makes the manager read it.
  void Save(std::vector<std::int32_t> ids) { Get<OnboardingSaveConfig>().Data().OccuredOnboardingIds = std::move(ids); }
  // Returned by reference so that a test can clear the list between two steps.
  std::vector<std::string>& Requested() { return Get<NotedViews>().Names; }
  OnboardingManager& Manager() { return Get<OnboardingManager>(); }

  // One flag for each checker, in the manager's order, to be read side by side with the list of
  // ids.
  std::vector<bool> Subscribed() {
    std::vector<bool> subscribed;
    for (const auto& checker : Manager().Checkers()) subscribed.push_back(checker->IsSubscribed());
    return subscribed;
  }

  SectionMap sections;
};

TEST_F(OnboardingTriggers, AreStartedAtSignInOnceTheTutorialIsDoneAndOnlyForWhatIsNotRecorded) {
  Get<FakeFtue>().Stage = FtueStage::SecondGame;
  SignIn();
  // The tutorial stands at SecondGame, so the sign-in sets nothing up yet.
  EXPECT_THAT(Manager().Checkers(), IsEmpty());
  EXPECT_FALSE(Manager().CheckOnboardingCompleted(OnboardingEventIds::TownID));

  Save({3, 4});
  Get<FakeFtue>().Stage = FtueStage::Completed;
  // The sign-in has already happened, so the end of the tutorial is enough to start the checkers.
  Signals->SendEmpty<FtueCompletedSignal>();
  std::vector<std::int32_t> ids;
  for (const auto& checker : Manager().Checkers()) ids.push_back(checker->OnboardingEventId());
  // This is the manager's own order, not that of the numbers. Against it, the flags below read: 3
  // and 4 are recorded and stay idle, while 5, 1 and 2 listen.
  EXPECT_THAT(ids, ElementsAre(3, -1, 4, 5, 1, 2));
  // The questionnaire is only for a player who has just finished the tutorial on this device.
  EXPECT_THAT(Subscribed(), ElementsAre(false, false, false, true, true, true));
  EXPECT_TRUE(Manager().CheckOnboardingCompleted(3));
  EXPECT_FALSE(Manager().CheckOnboardingCompleted(5));
  // No checker has the id 6 and it is not in the record, yet it counts as completed.
  EXPECT_TRUE(Manager().CheckOnboardingCompleted(6));

  // Without the town at this sign-in, its onboarding waits for a later one, and so do those that follow it.
  Save({});
  Get<Plumtide::Clubhouse::Town::TownMapParamConfig>().IsTownEnabled = false;
  SignIn();
  // There are still six flags: a new sign-in replaces the checkers and does not add to them. The
  // third, id 4, now listens because the record was emptied.
  EXPECT_THAT(Subscribed(), ElementsAre(false, false, true, true, true, true));
  // An onboarding held back is not a completed one, so it can still come later.
  EXPECT_FALSE(Manager().CheckOnboardingCompleted(3));

  Manager().Clear();
  // Clear ends the subscriptions but leaves the checkers in the list.
  EXPECT_THAT(Subscribed(), ElementsAre(false, false, false, false, false, false));
}

TEST_F(OnboardingTriggers, KeepEachCompletedIdOnceInTheRecord) {
  const auto& saves = Record<UserConfigNotify>();
  Manager().NotifyOnboardingEventCompleted(OnboardingEventIds::ClubhouseRewardsID);
  Manager().NotifyOnboardingEventCompleted(OnboardingEventIds::ClubhouseRewardsID);
  EXPECT_EQ(ToJson(Get<OnboardingSaveConfig>().Data()).Dump(), R"({"OccuredOnboardingIds":[2]})");
  // The second completion adds no id, but the record is sent again all the same.
  EXPECT_EQ(saves.size(), 2u);
}

TEST_F(OnboardingTriggers, ADistrictComesInTheClubhouseAtItsLevelOnceThePlayerCanPay) {
  // The cases below each miss one of the conditions: the Clubhouse, level 5 or the last of the
  // 1200 coins. Only the final case meets all three.
  AddSection(101, 5, 1200);
  SignIn();
  const struct {
    AppState State;
    int Level, Coins;
    bool Comes;
  } cases[] = {
      {AppState::Lobby, 5, 1200, false},
      {AppState::Clubhouse, 4, 1200, false},
      {AppState::Clubhouse, 5, 1199, false},
      {AppState::Clubhouse, 5, 1200, true},
  };
  for (const auto& [state, level, coins, comes] : cases) {
    Requested().clear();
    Get<FakeInventory>().Amount(CurrencyType::Coins) = coins;
    // Passing through Splash makes the state change in each case; three in a row end in Clubhouse,
    // and setting the same state again would be no change. The level is set in between, before the
    // state under test is entered.
    Get<FakeAppStates>().State = AppState::Splash;
    ReachLevel(level);
    Get<FakeAppStates>().State = state;
    EXPECT_EQ(Requested(), comes ? std::vector<std::string>{"OnboardingTown"} : std::vector<std::string>{})
        << static_cast<int>(state) << " " << level << " " << coins;
  }

  // A built Market needs no money, and a missing one brings nothing.
  Requested().clear();
  Get<FakeInventory>().Amount(CurrencyType::Coins) = 0;
  sections[101]->SetIsUnlocked(true, nullptr);
  // Going out to the Lobby makes the return a change of state again. The onboarding can come a
  // second time because nothing has recorded it as completed.
  Get<FakeAppStates>().State = AppState::Lobby;
  Get<FakeAppStates>().State = AppState::Clubhouse;
  EXPECT_THAT(Requested(), ElementsAre("OnboardingTown"));
}

TEST_F(OnboardingTriggers, TheClubhouseRewardsComeFromLevelFourWithABubble) {
  SignIn();
  auto& rewards = Get<SectionRewardServiceModel>();
  ReachLevel(3);
  Get<FakeAppStates>().State = AppState::Clubhouse;
  // State and reward are both in place, but level 3 is one too low.
  rewards.AddReward(std::make_shared<SectionRewardData>(91, 40, 9));
  EXPECT_THAT(Requested(), IsEmpty());

  // The level alone changes while the player is already in the Clubhouse, and that is enough to
  // bring the onboarding.
  ReachLevel(4);
  EXPECT_THAT(Requested(), ElementsAre("OnboardingClubhouseRewards"));

  // With no reward left, entering the Clubhouse again brings nothing; the reward added afterwards
  // does so without another change of state.
  rewards.ClearRewards();
  Requested().clear();
  Get<FakeAppStates>().State = AppState::Lobby;
  Get<FakeAppStates>().State = AppState::Clubhouse;
  EXPECT_THAT(Requested(), IsEmpty());
  rewards.AddReward(std::make_shared<SectionRewardData>(101, 40, 10));
  EXPECT_THAT(Requested(), ElementsAre("OnboardingClubhouseRewards"));
}

}  // namespace
}  // namespace Testing
