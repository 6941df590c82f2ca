/*
 * Feeds server messages to the missions service and checks the model, the signals and the frames
 * that result. Most tests start with a full list and then send the smaller messages that change
 * it, so what each one expects depends on the order in which they arrive. The same list is also
 * given to the framework's stock service, which differs in what a log-out does. The later tests
 * cover rules that need no mission list: re-roll prices, the giver drawn for a mission, and the
 * texts of the countdowns.
 */
#include "framework/core/clearable/ClearableManager.h"
#include "missions/MissionFixture.h"
#include "missions/daily/MissionToastSignals.h"
#include "platform/storage/Preferences.h"

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Generic::Missions::Signals;
using CV::Framework::Clearable::ClearableManager;
using CV::Framework::Clearable::Signals::ClearSignal;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct MissionServiceTest : MissionFixture {
  MissionServiceTest() { Services->Start(); }
};

// Signs in after the base has started the services, so a list that a test delivers is taken into
// the model.
struct SignedInMissionTest : MissionServiceTest {
  SignedInMissionTest() { SignIn(); }
};

TEST_F(MissionServiceTest, AListBeforeTheFirstSignInIsIgnoredAndASecondSignInListensOnce) {
  // Arrives while nothing listens yet, so it is dropped and not kept for the sign-in that follows.
  Server->Receive(List({{.LogId = 1}}));
  EXPECT_THAT(Model().MissionGroupDataList(), IsEmpty());

  SignIn();
  SignIn();
  const auto& updated = Record<Core::MissionGroupsUpdatedSignal>();
  Server->Receive(List({{.LogId = 1}, {.LogId = 2}}));
  EXPECT_THAT(HeldIds(), ElementsAre(1, 2));
  // Two sign-ins and one list must give one signal. Listening twice would have handled the list
  // twice.
  EXPECT_THAT(updated, SizeIs(1));
}

TEST_F(SignedInMissionTest, ConvertsWhatTheServerSays) {
  // Packs two numbers into one key: dividing by NumbersInUint gives back 3, the giver, and the
  // remainder 17 is the component.
  constexpr std::int64_t Key = 3 * Plumtide::Services::Missions::NumbersInUint + 17;
  Server->Receive(List({{.LogId = 1, .Type = 8, .SourceKey = Key},
                        {.LogId = 2, .Type = 12, .SourceKey = Key},
                        {.LogId = 3, .Type = 2, .SourceKey = Key},
                        {.LogId = 4, .Progress = 10, .GrantId = 40},
                        {.LogId = 5, .Progress = 12}}));
  EXPECT_EQ(Mission(1)->MissionGiver, 3);
  EXPECT_EQ(Mission(1)->ComponentId, 17);
  EXPECT_EQ(Mission(2)->MissionGiver, 3);
  // Kind 2 does not unpack the key, so it falls back on the row's icon and has no component.
  EXPECT_EQ(Mission(3)->MissionGiver, 661);
  EXPECT_EQ(Mission(3)->ComponentId, 0);

  // A fresh record reads completed until its progress is judged against the real objective.
  EXPECT_FALSE(*Mission(3)->IsCompleted());
  EXPECT_FALSE(*Mission(3)->IsCollected());
  // Missions 4 and 5 have both reached the objective of 10. The grant keeps 4 open for collecting,
  // while 5 has none and so counts as collected, which leaves one unclaimed reward.
  EXPECT_TRUE(*Mission(4)->IsCompleted());
  EXPECT_FALSE(*Mission(4)->IsCollected());
  EXPECT_TRUE(*Mission(5)->IsCollected());
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 1);

  EXPECT_EQ(Mission(1)->NameKey(), "mission_title_00007");
  EXPECT_EQ(Mission(2)->DescriptionKey(), "mission_description_00002");
  // The icon comes from the part's template, which Describe() sets to 3, and not from the 661 of
  // the main one.
  EXPECT_EQ(Mission(1)->IconAssetName(), "3");
  ASSERT_THAT(Mission(3)->RewardList(), SizeIs(1));
  EXPECT_EQ(Mission(3)->RewardList()[0]->Amount(), 250);
  EXPECT_EQ(Mission(3)->RewardList()[0]->Name(), "3");
}

TEST_F(SignedInMissionTest, RewardsFromABundleGiveFriendshipWithTheGiver) {
  ShopCatalog catalog;
  const auto friendship = catalog.Line(ShopCatalog::Kind::NpcFriendshipExp, 661, 500, 1);
  const auto coins = catalog.Line(ShopCatalog::Kind::PlayMoney, 2, 100, 2);
  const auto bundle = catalog.Bundle({friendship, coins});
  catalog.Root(4, {bundle});
  // The shop is stocked before the list comes, so the bundle is known by the time the mission's
  // rewards are filled from it.
  Stock(catalog);

  Server->Receive(List({{.LogId = 1, .RewardBundle = bundle}}));
  const auto& rewards = Mission(1)->RewardList();
  ASSERT_THAT(rewards, SizeIs(2));
  // Friendship is given as currency 99 and its 500 comes out as 5, whereas the coins keep their
  // currency and their amount of 100.
  EXPECT_EQ(rewards[0]->Currency(), 99);
  EXPECT_EQ(rewards[0]->Amount(), 5);
  EXPECT_EQ(rewards[1]->Currency(), 2);
  EXPECT_EQ(rewards[1]->Amount(), 100);
}

TEST_F(SignedInMissionTest, ProgressIsAnnouncedEachTimeAndCompletionOnce) {
  Server->Receive(List({{.LogId = 1, .Progress = 4}}));
  const auto& progress = Record<MissionProgressUpdatedSignal>();
  const auto& finished = Record<Core::MissionFinishedSignal>();
  // Action 2 brings a new total, not a difference, and action 3 says the mission is finished. The
  // repeated finish and the update for mission 99, which is not held, must both pass without a
  // signal.
  Server->Receive(Updates({{.mainMissionLogId = 1, .action = 2, .value = 10},
                           {.mainMissionLogId = 1, .action = 3},
                           {.mainMissionLogId = 1, .action = 3},
                           {.mainMissionLogId = 99, .action = 2, .value = 3}}));
  ASSERT_THAT(progress, SizeIs(1));
  EXPECT_EQ(progress[0].PreviousProgress, 4);
  EXPECT_THAT(finished, SizeIs(1));
  // Counted as soon as the mission is completed, although no grant has come yet.
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 1);

  Server->Receive(Updates({{.mainMissionLogId = 1, .action = 2, .value = 10}}));
  ASSERT_THAT(progress, SizeIs(2));
  // The same total again is still announced, now with 10 as the previous progress, so a listener
  // can't take the signal as proof of a change.
  EXPECT_EQ(progress[1].PreviousProgress, 10);
}

TEST_F(SignedInMissionTest, ANewMissionWaitsForItsStartAndAnEndedOneLeaves) {
  Server->Receive(List({{.LogId = 1}}));
  Server->Receive(Info({.LogId = 2}));
  EXPECT_THAT(HeldIds(), ElementsAre(1));
  // Action 5 ends mission 1 and action 1 starts mission 2, which had been known since its info
  // message but kept out of the list.
  Server->Receive(Updates({{.mainMissionLogId = 1, .action = 5}, {.mainMissionLogId = 2, .action = 1}}));
  EXPECT_THAT(HeldIds(), ElementsAre(2));
}

TEST_F(SignedInMissionTest, AClaimCollectsTheMissionAndEndsItsCountdown) {
  const auto& claimed = Record<Core::MissionRewardClaimedSignal>();
  const auto& expired = Record<MissionExpiredSignal>();
  Server->Receive(List({{.LogId = 1, .Progress = 10, .GrantId = 40, .GrantExpiresIn = 60}, {.LogId = 2}}));
  // Held by the test, so its state can be read after the reply whatever the service does with its
  // list.
  const auto mission = Mission(1);
  Missions().CollectReward(mission);
  // The claim names the grant and not the mission: 0x28 is 40, the GrantId of the row.
  EXPECT_EQ(Sent(), HexFrame(749, "00 0000000000000028 00"));

  Nio::SMissionClaimReward reply;
  reply.rewardData = Nio::MissionRewardData{.id = 40, .mainMissionLogId = 1};
  Server->Receive(reply);
  EXPECT_TRUE(*mission->IsCollected());
  // The countdown has to go along with the collecting. Otherwise it would run out after 60 seconds
  // and take the mission from the list.
  EXPECT_EQ(mission->RewardExpirationTimer(), nullptr);
  ASSERT_THAT(claimed, SizeIs(1));
  EXPECT_FALSE(claimed[0].IsNeedToDelete);
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 0);

  // Once collected, the reward no longer expires.
  StepFor(90s, 1s);
  EXPECT_THAT(expired, IsEmpty());
  EXPECT_THAT(HeldIds(), ElementsAre(1, 2));
}

TEST_F(SignedInMissionTest, AnUncollectedRewardExpiresAndIsNoLongerCounted) {
  const auto& expired = Record<MissionExpiredSignal>();
  Server->Receive(List({{.LogId = 1, .Progress = 10, .GrantId = 40, .GrantExpiresIn = 60}, {.LogId = 2}}));
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 1);
  StepFor(90s, 1s);
  ASSERT_THAT(expired, SizeIs(1));
  EXPECT_EQ(expired[0].PtdMissionData->Identifier(), 1);
  // Mission 2 stays, which also keeps the group in the model.
  EXPECT_THAT(HeldIds(), ElementsAre(2));
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 0);

  // A group whose last mission expires goes with it.
  Server->Receive(List({{.LogId = 3, .Progress = 10, .GrantId = 41, .GrantExpiresIn = 60}}));
  StepFor(90s, 1s);
  // The recording runs on from the first part of the test, so 2 means one more expiry.
  EXPECT_THAT(expired, SizeIs(2));
  EXPECT_THAT(Model().MissionGroupDataList(), IsEmpty());
}

TEST_F(SignedInMissionTest, ALaterGrantMakesAMissionClaimable) {
  Server->Receive(List({{.LogId = 1, .Progress = 9}}));
  Server->Receive(Updates({{.mainMissionLogId = 1, .action = 2, .value = 10}}));
  Nio::SMissionRewardGained grant;
  grant.reward = Nio::MissionRewardData{.id = 41, .mainMissionLogId = 1};
  Server->Receive(grant);
  EXPECT_EQ(*Mission(1)->RewardId(), 41);
  // The update had already completed the mission at 10 of 10. The grant supplies the reward's id
  // and must not count the mission a second time.
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 1);
}

TEST_F(SignedInMissionTest, AReRollPutsTheNewMissionInTheOldOnesPlace) {
  const auto& givenUp = Record<Core::MissionGivenUpSignal>();
  // One re-roll of this phase is already used, out of the two that List() allows.
  Server->Receive(List({{.LogId = 1}, {.LogId = 2}, {.LogId = 3}}, 1));
  Missions().DeleteMission(Mission(2));
  // Unlike a claim, giving up names the mission by its own log id.
  EXPECT_EQ(Sent(), HexFrame(764, "00 0000000000000002"));

  Nio::SMissionGiveUp reply;
  reply.formerMissionLogId = 2;
  Server->Receive(reply);
  Nio::SMissionInfo info = Info({.LogId = 4});
  // The count comes with the new mission and reaches the limit of 2, so mission 4 can't be
  // re-rolled, though its row says it may be skipped.
  info.groupPhaseData->missionsSkipped = 2;
  Server->Receive(info);
  // Anything else that comes with the replacement is not applied.
  Server->Receive(Updates({{.mainMissionLogId = 2, .action = 5},
                           {.mainMissionLogId = 4, .action = 1},
                           {.mainMissionLogId = 1, .action = 2, .value = 5}}));
  // Mission 4 stands at the index that mission 2 had, not at the end. Mission 1 still has progress
  // 0, because its update came in the same batch as the replacement's start.
  EXPECT_THAT(HeldIds(), ElementsAre(1, 4, 3));
  EXPECT_EQ(*Mission(1)->Progress(), 0);
  EXPECT_EQ(Model().MissionGroupDataList()[0]->MissionAlreadySkippedCount(), 2);
  EXPECT_FALSE(*Mission(4)->DeleteAvailable());
  ASSERT_THAT(givenUp, SizeIs(1));
  EXPECT_EQ(givenUp[0].StatusCode, Core::MissionGiveUpResult::Success);
}

TEST_F(SignedInMissionTest, ANewPhasesListCountsDownToItsOwnChange) {
  Server->Receive(List({{.LogId = 1}}));
  // Copied out of the model, so the comparisons below hold against the first list's time even
  // after the model changes.
  const std::int64_t today = *Model().UpdateMissionsTimestamp();
  EXPECT_EQ(today, Timers::Epoch::Current() + 3600);
  // A later list of the same phase changes later still, and keeps the earlier time.
  Nio::SMissions later = List({{.LogId = 2}});
  // The start is still an hour ago, before the time now shown, so this counts as the same phase
  // and its end, ten minutes later, is not taken over.
  later.groupPhaseData->at(0).endDate += 600;
  Server->Receive(later);
  EXPECT_EQ(*Model().UpdateMissionsTimestamp(), today);
  // The next phase starts where this one ends.
  Nio::SMissions tomorrow = List({{.LogId = 3}});
  // A start exactly equal to the time shown is the border case, and it already counts as the next
  // phase.
  tomorrow.groupPhaseData->at(0).startDate = static_cast<std::int32_t>(today);
  tomorrow.groupPhaseData->at(0).endDate = static_cast<std::int32_t>(today + 86400);
  Server->Receive(tomorrow);
  EXPECT_EQ(*Model().UpdateMissionsTimestamp(), today + 86400);
}

TEST_F(SignedInMissionTest, AFullListReplacesTheGroupsUnlessItIsGlobal) {
  Server->Receive(List({{.LogId = 1}}));
  Nio::SMissions global;
  Server->Receive(global);
  EXPECT_THAT(HeldIds(), ElementsAre(1));
  Server->Receive(List({{.LogId = 2}}));
  // Mission 1 is gone, so a full list replaces what was held and is not merged into it.
  EXPECT_THAT(HeldIds(), ElementsAre(2));
}

TEST_F(SignedInMissionTest, ALogOutLeavesTheListForTheNextFullOneToReplace) {
  Services->Bind<ClearableManager>();
  // The manager is bound after the fixture had started the services, hence this second start.
  Services->Start();
  Server->Receive(List({{.LogId = 1}}));
  Signals->SendEmpty<ClearSignal>();
  // The game's service keeps its missions here. The stock service, tested below, empties its list
  // on the same signal.
  EXPECT_THAT(HeldIds(), ElementsAre(1));
}

/// The framework's own daily service, which the game replaces with its own.
struct StockMissionTest : MissionFixture {
  // The base constructor calls the static function, so the stock service is bound in place of the
  // game's before anything starts.
  StockMissionTest() : MissionFixture(InstallStockMissions) {
    Services->Bind<ClearableManager>();
    Services->Start();
    SignIn();
  }

  static void InstallStockMissions(Container& services) {
    Core::MissionDataConverterInstaller::InstallBindings(services);
    // The framework leaves the rewards' contents to the game.
    services.Bind<Plumtide::Services::Missions::MissionRewardsFiller>();
    services.Bind<Core::MissionsConfig>();
    Core::DailyMissionServiceInstaller::InstallBindings(services);
  }
};

TEST_F(StockMissionTest, TheDailyServiceKeepsTheListUntilALogOutEmptiesIt) {
  EXPECT_EQ(Missions().ServiceType(), Core::MissionsGroupType::Daily);
  // Makes sure that the stock service is the one under test, since both answer to the same
  // interface.
  EXPECT_EQ(dynamic_cast<Plumtide::Services::Missions::PTDMissionsService*>(&Missions()), nullptr);
  Server->Receive(List({{.LogId = 1}, {.LogId = 2}}));
  EXPECT_THAT(HeldIds(), ElementsAre(1, 2));

  Signals->SendEmpty<ClearSignal>();
  EXPECT_THAT(Model().MissionGroupDataList(), IsEmpty());
  EXPECT_EQ(*Model().UpdateMissionsTimestamp(), 0);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

struct DailyMissionRules : MissionFixture {
  DailyMissionRules() { Services->Start(); }

  Core::MissionsConfig& Config() { return Get<Core::MissionsConfig>(); }
};

TEST_F(DailyMissionRules, AReRollCostsTheListsPriceForTheDaysCountOrTheDefault) {
  ShopCatalog catalog;
  // Wraps one line of currency in a price and the price in a bundle, as the price list refers to
  // bundles by id.
  const auto priceOf = [&](std::int64_t currency, std::int64_t amount) {
    return catalog.Bundle({catalog.Price({catalog.Line(ShopCatalog::Kind::PlayMoney, currency, amount)})});
  };
  const auto first = priceOf(2, 200);
  const auto second = priceOf(2, 500);
  const auto fallback =
      catalog.Bundle({catalog.Price({}), catalog.Price({catalog.Line(ShopCatalog::Kind::PlayMoney, 6, 5)})});
  catalog.Root(4, {first, second, fallback});
  Stock(catalog);
  // The position in this text is the number of missions skipped so far: none costs the first
  // bundle, one costs the second.
  Config().MissionGiveUpPricesText = fmt::format("{};{}", first, second);
  Config().MissionGiveUpDefaultPrice = fallback;
  EXPECT_EQ(Config().MissionGiveUpPrices(), fmt::format("{};{}", first, second));

  const auto& shop = Get<Core::UI::IMissionsShopManager>();
  const auto priceAt = [&](int skipped) {
    const auto group = std::make_shared<Core::MissionGroupData>(1, Core::MissionsGroupType::Daily, 0);
    group->SetMissionAlreadySkippedCount(skipped);
    // Starting from -1 tells outputs that were set from outputs left alone. A failed lookup that
    // touched neither would show up as the pair (-1, 1).
    std::int64_t currency = -1;
    std::int64_t amount = -1;
    return shop.TryGetSkipMissionPrice(group, currency, amount) ? std::pair(currency, amount)
                                                                : std::pair(currency, -amount);
  };
  EXPECT_EQ(priceAt(0), (std::pair<std::int64_t, std::int64_t>(2, 200)));
  EXPECT_EQ(priceAt(1), (std::pair<std::int64_t, std::int64_t>(2, 500)));
  // The default's first price holds nothing, so its second counts.
  EXPECT_EQ(priceAt(2), (std::pair<std::int64_t, std::int64_t>(6, 5)));
  // A count below zero is treated like one past the end of the list and gets the default price.
  EXPECT_EQ(priceAt(-1), (std::pair<std::int64_t, std::int64_t>(6, 5)));

  Config().MissionGiveUpDefaultPrice = 999;
  // No bundle has the id 999, so both outputs are set to 0 and do not keep the -1 they came with.
  EXPECT_EQ(priceAt(5), (std::pair<std::int64_t, std::int64_t>(0, 0)));
}

TEST_F(DailyMissionRules, APriceListThatDoesNotParseKeepsWhatCameBefore) {
  Config().MissionGiveUpPricesText = "5;x;7";
  ExpectError("Failed to parse 'x'");
  // Reading stops at the part that is not a number: 5 is kept and the 7 after it is lost.
  EXPECT_EQ(Config().MissionGiveUpPriceList(), (std::vector<std::int64_t>{5}));
  Config().MissionGiveUpPricesText = "";
  // The empty text gives an empty list, so the 5 read before is not carried over.
  EXPECT_TRUE(Config().MissionGiveUpPriceList().empty());
}

TEST_F(DailyMissionRules, AMissionWithoutAGiverKeepsTheOneDrawnForItOnThisDevice) {
  using Plumtide::Services::Missions::MissionServiceUtility::CheckAndFillMissionGiver;
  // A reference to the model's own collection, so the friends met further down are seen by the
  // later calls.
  const auto& npcs = Get<FriendModel>().Npc();
  // With nobody to draw from, the answer is 0. It is not remembered either, because the same
  // mission 41 gets a real giver once there are friends.
  EXPECT_EQ(CheckAndFillMissionGiver(2, 41, 0, npcs), 0);
  MeetNpc(1'000'661, "npc_devade");
  MeetNpc(1'000'664, "npc_cookie");
  const std::int64_t drawn = CheckAndFillMissionGiver(2, 41, 0, npcs);
  // The draw may fall on either friend, so the test accepts both and then holds every later call
  // to the one that came out.
  EXPECT_TRUE(drawn == 1'000'661 || drawn == 1'000'664);
  for (int again = 0; again < 5; ++again) EXPECT_EQ(CheckAndFillMissionGiver(2, 41, 0, npcs), drawn);
  // Makes the next call depend on what was stored and not on what is still in memory.
  Preferences::ReadAfresh();
  EXPECT_EQ(CheckAndFillMissionGiver(2, 41, 0, npcs), drawn);
  // A give-away and a mission with a giver keep theirs.
  EXPECT_EQ(CheckAndFillMissionGiver(12, 42, 0, npcs), 0);
  // A giver that is already set is returned as it is, even though 669 is not among the friends met
  // here.
  EXPECT_EQ(CheckAndFillMissionGiver(2, 43, 669, npcs), 669);
}

}  // namespace
}  // namespace Testing

#include "missions/ui/MissionItems.h"
#include "missions/ui/MissionsPopUp.h"
#include "platform/text/Dates.h"

namespace Testing {
namespace {

TEST(MissionTimer, ARowsCountdownShowsWhatMattersOfTheTimeLeft) {
  const CV::Framework::Missions::Core::UI::DefaultTimeFormatter formatter;
  const auto shown = [&](Seconds left) { return FormatSpan(left, formatter.Format(left)); };
  EXPECT_EQ(shown(2 * 24h + 5h), "2d 5h 0m");
  EXPECT_EQ(shown(3h + 7min), "3h 7m");
  // Seconds are dropped at 42 minutes but shown at 4, so a row gives them only when little time is
  // left.
  EXPECT_EQ(shown(42min + 10s), "42m");
  EXPECT_EQ(shown(4min + 3s), "4m 3s");
  EXPECT_EQ(shown(59s), "59s");

  using Plumtide::Scenes::Generic::Missions::MissionsPopUp::PTDMissionsPopUpController;
  const auto popUp = [](Seconds left) { return FormatSpan(left, PTDMissionsPopUpController::GetTimerFormat(left)); };
  EXPECT_EQ(popUp(23h + 5min + 9s), "23h 05m 09s");
  // The popup pads all but the leading days to two digits and, from a day on, leaves out the
  // seconds: 26 hours read as 1d 02h 00m.
  EXPECT_EQ(popUp(24h + 2h), "1d 02h 00m");
}

}  // namespace
}  // namespace Testing
