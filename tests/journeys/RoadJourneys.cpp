// The road that plays the game for hours, on the stepped clock: how it pays for its cards once the player runs short,
// and how it goes home through what a level gained in a round brings.

#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/ui/CardSelection.h"
#include "platform/core/Time.h"
#include "server/core/Account.h"
#include "server/economy/Wallet.h"
#include "shop/promotions/PromotionRecords.h"
#include "support/journey/Journey.h"
#include "support/road/Road.h"

namespace Testing {
namespace {

using namespace Plumtide;

struct RoadShortOfEnergy : Journey {
  void SetUp() override {
    // The lobby asks once in a run of the game; each test is a run of its own.
    Scenes::Lobby::CardSelectionPanelPresenter::ForgetShownTips();
    Arrive();
    CloseTheAnnouncement();
  }

  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }

  /// Takes all that the player holds of each currency, as rounds would have.
  void SpendAll(std::initializer_list<std::string> currencies) {
    Server::Amounts all;
    for (const std::string& currency : currencies) all[currency] = Held(currency);
    server->Change(UserId(), [&](auto& account) { ASSERT_TRUE(server->Get<Server::Wallet>().Take(account, all)); });
    StepFrames(5);
  }

  void EnterTheLobby() const {
    player.Tap("clubhouseHud/play", 10s);
    WaitForState(AppState::Lobby, 40s);
    player.WaitFor("lobby");
  }

  Road road;
};

TEST_F(RoadShortOfEnergy, ItAgreesToPayWithCoins) {
  SpendAll({"Energy"});
  const std::int64_t coins = Held("Coins");
  EnterTheLobby();
  road.BuyTheCards();
  EXPECT_TRUE(Get<Services::Lobby::ILobbyService>().IsCardBought());
  EXPECT_LT(Held("Coins"), coins);
  EXPECT_EQ(Held("Energy"), 0);
}

TEST_F(RoadShortOfEnergy, WithoutCoinsEitherItWaitsForTheNextPointOfEnergy) {
  SpendAll({"Energy", "Coins"});
  // The next point is due in 40 s.
  server->Change(UserId(), [](auto& account) { account.EnergyCountedAt = Server::Now() - 80; });
  EnterTheLobby();
  const Seconds before = Platform::Time::Unscaled();
  road.BuyTheCards();
  EXPECT_TRUE(Get<Services::Lobby::ILobbyService>().IsCardBought());
  EXPECT_GE(Platform::Time::Unscaled() - before, 30s);
  EXPECT_EQ(Held("Energy"), 0);
  EXPECT_EQ(Held("Coins"), 0);
}

TEST_F(RoadShortOfEnergy, AfterARoundThatLeavesItLowItTakesTheOfferOfEnergy) {
  // A player of two days who reaches level 2, to whom the server offers energy once it has run low after a round.
  BecomeAPlayerOfTwoDaysAtLevelTwoWith(4);
  const std::int64_t diamonds = Held("Diamonds");

  road.PlayRound();
  // The round's cards took some of the 4; the offer brought 100 for 15 diamonds.
  EXPECT_GE(Held("Energy"), 100);
  EXPECT_EQ(Held("Diamonds"), diamonds - 15);
  EXPECT_EQ(server.AccountOf(UserId()).Promotions.at(4).Status, "buy");
}

struct RoadHome : Journey {};

TEST_F(RoadHome, ALevelThatOpensTheMarketInARoundIsPlayedThroughOnTheWayHome) {
  Arrive();
  const int id = UserId();
  Quit();
  // A round away from level 5, with the coins for the Market, and the town's onboarding still to come.
  server->Change(id, [](auto& account) {
    account.Experience = 699;
    account.LastClaimedLevel = 4;
    account.Balances["Coins"] = 5000;
    account.UserConfigs["OnboardingSaveData"] = R"({"OccuredOnboardingIds":[1,2]})";
    account.ClaimedTutorialSteps.erase("TownTrade");
  });
  Arrive();
  CloseTheAnnouncement();

  Road road;
  road.PlayRound();
  EXPECT_TRUE(player.Sees("clubhouseHud/play"));
  EXPECT_TRUE(*Get<Services::Clubhouse::IClubHouseService>()
                   .Model()
                   .FindSection(Services::Clubhouse::SectionTypes::Market)
                   ->IsUnlocked());
  EXPECT_EQ(server.AccountOf(id).UserConfigs.at("OnboardingSaveData"), R"({"OccuredOnboardingIds":[1,2,3]})");
  StepFor(3s);
  player.Screenshot("road-home-after-the-market");
}

}  // namespace
}  // namespace Testing
