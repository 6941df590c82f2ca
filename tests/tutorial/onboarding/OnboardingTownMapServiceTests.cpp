/*
 * Checks the trade that the onboarding stages on the town map: a single node made from a tagged
 * bundle of the shop, and a purchase that is really a claim of a tutorial reward. Each test fills
 * the catalogue, builds the service from it and then looks at the node, the claims and the
 * inventory. The catalogue must be complete before the service is built, because the node is made
 * from it.
 */
#include <gmock/gmock.h>

#include "framework/core/time/Epoch.h"
#include "support/FakeFtue.h"
#include "support/FakeInventory.h"
#include "support/LogWatch.h"
#include "support/PlayerFixture.h"
#include "tutorial/onboarding/OnboardingTownMapService.h"

using Plumtide::PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus;

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Onboarding;
using namespace Plumtide::Clubhouse::Town;
using CV::Framework::Shop::Data::Raw::CategoryType::Rewards;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Kind = ShopCatalog::Kind;
using testing::ElementsAre;

constexpr int RewardTag = 80000;

struct SimulatedTownTrade : PlayerFixture {
  SimulatedTownTrade() {
    Services->Bind<FakeFtue>();
    Services->Bind<FakeInventory>();
    Services->Start();
  }

  // Gives the bundle this one tag in place of any it had, and returns the id so that calls can be
  // nested inside Root.
  std::int64_t Tagged(std::int64_t bundle, std::string value) {
    catalog[bundle].info.tags = {{{.type = RewardTag, .value = std::move(value)}}};
    return bundle;
  }

  std::int64_t Coins(int amount) { return catalog.Line(Kind::PlayMoney, 2, amount); }
  // For a collectable component the second argument is the currency itself, which is how the node
  // comes to offer TimberPlanks.
  std::int64_t Planks(int amount) {
    return catalog.Line(Kind::CollectableComponent, static_cast<int>(CurrencyType::TimberPlanks), amount);
  }

  // Stocks the shop first and initialises afterwards, as the service looks for its bundle there.
  std::shared_ptr<OnboardingTownMapService> Build() {
    Stock(catalog);
    auto service = Services->Create<OnboardingTownMapService>();
    service->Initialize();
    return service;
  }

  // Turns a node that was not found into an empty pointer, so that a test can simply check for it.
  std::shared_ptr<TownNodeEntityTrade> Node(const OnboardingTownMapService& service) {
    const auto* node = service.Model().TradeNodes().Find(OnboardingTownMapService::OnboardingNodeId);
    return node != nullptr ? *node : nullptr;
  }

  ShopCatalog catalog;
};

TEST_F(SimulatedTownTrade, OffersTheFirstTownTradeBundleOfTheRewardsForItsPrice) {
  // Each bundle gives a different number of planks, so the 3 expected below tells which was taken.
  // This one has the right tag in the wrong category, otherReward has the wrong tag, and later
  // comes after the match.
  const auto elsewhere = Tagged(catalog.Bundle({Planks(9), catalog.Price({Coins(1)})}), "TownTrade");
  catalog.Root(CV::Framework::Shop::Data::Raw::CategoryType::GameShop, {elsewhere});
  const auto otherReward = Tagged(catalog.Bundle({Planks(8), catalog.Price({Coins(2)})}), "SecondGame");
  // Holds two rewards and two prices. The option takes the first of each, 3 planks for 100 coins;
  // the 5 coins and the price of 1 plank are left out.
  const auto trade = Tagged(catalog.Bundle({Planks(3), Coins(5), catalog.Price({Coins(100), Planks(1)})}), "TownTrade");
  const auto later = Tagged(catalog.Bundle({Planks(7), catalog.Price({Coins(3)})}), "TownTrade");
  catalog.Root(Rewards, {otherReward, trade, later});
  const std::int64_t now = CV::Framework::Core::Timers::Epoch::Current();

  // The returned shared pointer keeps the node alive even if the service, a temporary here, ends
  // with this statement.
  const auto node = Node(*Build());

  ASSERT_TRUE(node);
  EXPECT_EQ(node->Data().NodeId, 1);
  // In seconds: the trade began an hour ago and runs for another day.
  EXPECT_EQ(node->Data().StartedAt, now - 3600);
  EXPECT_EQ(node->Data().FinishAt, now + 86400);
  ASSERT_EQ(node->TradeOptionEntities.size(), 1u);
  const auto& option = *node->TradeOptionEntities.front();
  EXPECT_EQ(option.Data, (TownNodeTradeOptionData{.Id = 1,
                                                  .StartPurchaseLimit = 1,
                                                  .CostData = {CurrencyType::Coins, 100},
                                                  .GeneratedData = {CurrencyType::TimberPlanks, 3},
                                                  .CostMultiplier = 1}));
  EXPECT_EQ(*option.PurchaseLimit, 1);
  // Set after the node was built, so the cost has to follow the inventory; exactly the price of
  // 100 is enough.
  Get<FakeInventory>().Amount(CurrencyType::Coins) = 100;
  EXPECT_TRUE(*option.CostData->CanAfford());
}

TEST_F(SimulatedTownTrade, AnyAnswerToTheClaimIsATradeAndMovesNoMoney) {
  catalog.Root(Rewards, {Tagged(catalog.Bundle({Planks(3), catalog.Price({Coins(100)})}), "TownTrade")});
  const auto service = Build();
  // AlreadyClaimed is passed on as a successful trade, since the reward is the player's either
  // way.
  Get<FakeFtue>().ClaimAnswer = FakeFtue::RewardStatus::AlreadyClaimed;
  Get<FakeInventory>().Amount(CurrencyType::Coins) = 250;

  std::vector<TownMapTradeStatus> answers;
  service->UseTradeOption(1, 0, 1, {Services.get(), [&](TownMapTradeStatus status) { answers.push_back(status); }});

  EXPECT_THAT(Get<FakeFtue>().Claims, ElementsAre("TownTrade"));
  EXPECT_THAT(answers, ElementsAre(TownMapTradeStatus::Success));
  // The single purchase is used up: the limit goes from 1 to 0.
  EXPECT_EQ(*Node(*service)->TradeOptionEntities.front()->PurchaseLimit, 0);
  // A real purchase would leave 150. Nothing is taken here, although the option names a price.
  EXPECT_EQ(*Get<FakeInventory>().Amount(CurrencyType::Coins), 250);
}

TEST_F(SimulatedTownTrade, ABundleItCannotUseBuildsNoNode) {
  struct Case {
    std::string bundleContent;
    std::string error;
  };
  for (const auto& [content, error] : std::vector<Case>{
           {"none", "Couldn't find bundle for town trade onboarding"},
           {"no item", "Bundle for town onboarding doesn't have a reward. bundle id: "},
           {"no price", "Bundle for town onboarding doesn't have a price. bundle id: "},
       }) {
    SCOPED_TRACE(content);
    // Starts from an empty catalogue in each pass, so no bundle of the previous case is found.
    catalog = ShopCatalog();
    if (content == "no item") catalog.Root(Rewards, {Tagged(catalog.Bundle({catalog.Price({Coins(1)})}), "TownTrade")});
    if (content == "no price") catalog.Root(Rewards, {Tagged(catalog.Bundle({Planks(1)}), "TownTrade")});
    // Announced before the service is built, because building it is what logs the error.
    ExpectError(error);
    EXPECT_FALSE(Node(*Build()));
  }
}

}  // namespace
}  // namespace Testing
