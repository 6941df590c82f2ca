/*
 * Plays through the shop, the deliveries, the town and the tutorial as a signed-in player against
 * the game server of the test. Tests act through the client's services, step frames until the
 * answer has come and compare the client's models before and after. Where a test needs money or an
 * unlocked place, it changes the account on the server directly. Starting a new session shows
 * which parts of the state the server has kept.
 */
#include "bootstrap/SignedInTest.h"
#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "clubhouse/town/ITownMapService.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/signals/SignalBus.h"
#include "server/economy/Wallet.h"
#include "shop/ShopSignals.h"
#include "tutorial/IFtueService.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;
using Plumtide::Services::Clubhouse::Catalog::Proxy::ICatalogProxy;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Clubhouse;
using namespace Plumtide::Services::Clubhouse::Catalog;
using namespace Plumtide::Services::Clubhouse::Delivery;
using namespace Plumtide::Clubhouse::Town;

struct MetaGame : SignedInTest {
  MetaGame() { WaitForTheCatalog(); }

  // A function of its own because a fatal assertion returns from where it stands, which a
  // constructor does not allow. A timeout therefore marks the test as failed but does not end it.
  void WaitForTheCatalog() {
    ASSERT_TRUE(StepUntil([&] { return Get<ICatalogProxy>().IsInitialized(); }));
  }
  int UserId() { return *Get<IUserModel>().UserId(); }

  // Clears what the client holds, drops the connection and waits until the catalog is there again.
  // What the tests find afterwards has to come from the server.
  void BeginANewSession() {
    Get<ISignalSender>().SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
    Get<ILoginManager>().Disconnect();
    WaitForTheCatalog();
  }

  /// One that is on sale from the first level, and that a new account is not given.
  CatalogItemPtr Palm() {
    // Looked up afresh on each call, so that after a new session the test does not work with an
    // entity from the old one.
    return Get<ICatalogServiceModel>().AllBuyableCatalogEntities().at(0)->CatalogItemEntities.back();
  }

  void Receive(const CurrencyData& amount) {
    // The money is put straight into the server's account, under the name of the currency; the
    // frames below let the change reach the client.
    server->Change(UserId(), [&](auto& account) {
      server->Get<Server::Wallet>().Give(account, {{EnumName(amount.CurrencyId), amount.Amount}}, 0);
    });
    StepFrames(5);
  }

  bool Buy(const CatalogItemEntity& item) {
    // Stays empty until the answer comes, which keeps "no answer yet" apart from "refused". Both
    // give false at the end, but a missing answer also fails the expectation.
    std::optional<bool> bought;
    Get<ICatalogService>().BuyItem(item.CatalogItemData.BundleId, item.CatalogItemData.PriceId,
                                   {owner, [&](const auto& result) { bought = result.Success; }});
    EXPECT_TRUE(StepUntil([&] { return bought.has_value(); }));
    return bought == true;
  }

  Scope owner;
};

TEST_F(MetaGame, ABoughtItemWaitsAsADeliveryAcrossSessionsAndCannotBeBoughtAgain) {
  // Gives the price in each currency the item costs, so that it can be afforded whatever the new
  // account holds.
  for (const CurrencyData& cost : Palm()->CatalogItemData.Costs) Receive(cost);
  EXPECT_TRUE(*Palm()->CanAfford() && !*Palm()->IsCompleted());
  EXPECT_EQ(Get<IDeliveryItemsService>().CountDeliveredItems(), 0);

  ASSERT_TRUE(Buy(*Palm()));
  EXPECT_TRUE(*Palm()->IsCompleted());
  // The delivery may arrive later than the answer to the purchase, hence the wait.
  EXPECT_TRUE(StepUntil([&] { return Get<IDeliveryItemsService>().GetRegularItems().size() == 1; }));

  BeginANewSession();
  const std::int64_t itemId = Palm()->CatalogItemData.ClubItemData->Id;
  EXPECT_TRUE(*Palm()->IsCompleted());
  // Bought and complete, yet not in the inventory: the item gets there only when the delivery box
  // is opened.
  EXPECT_TRUE(Get<IInventoryService>().GetItemEntitiesByClubItemId(itemId).empty());

  std::vector<std::int64_t> unpacked;
  // Subscribed before the box is opened, since the event tells what was inside only at that
  // moment.
  Get<IDeliveryItemsService>().DeliveryBoxOpened.Subscribe(owner, [&](const DeliveryOpenData& box) {
    for (const auto& item : box.ChangedItems) unpacked.push_back(item->ClubItem->Id);
  });
  Get<IDeliveryItemsService>().OpenDeliveryBox(false);
  StepFor(1s);
  EXPECT_THAT(unpacked, testing::ElementsAre(itemId));
  EXPECT_EQ(Get<IInventoryService>().GetItemEntitiesByClubItemId(itemId).size(), 1u);

  EXPECT_FALSE(Buy(*Palm()));
}

TEST_F(MetaGame, EveryCollectionOfTheWorldIsInABookAndHasAName) {
  // Collections are counted twice, once as the sections hold them and once as the books lay them
  // out, so one without a place in a book makes the sums differ.
  std::size_t built = 0, laidOut = 0;
  for (const auto& [type, section] : Get<ICatalogServiceModel>().CatalogSections().value()) {
    built += section->CollectionEntities.size();
  }
  for (const auto& [id, book] : Get<ICatalogProxy>().CatalogPageCollections()) {
    laidOut += book->Collections.size();
    for (const auto& collection : book->Collections) {
      const std::string& key = collection->CatalogCollectionEntity->CollectionCollectionData.NameKey;
      // A text that still contains its key is taken as a missing name.
      EXPECT_THAT(Localize(key), testing::Not(testing::HasSubstr(key)));
    }
  }
  // Two sums of zero would also be equal, so an empty catalog has to be ruled out first.
  EXPECT_GT(built, 0u);
  EXPECT_EQ(laidOut, built);
  // A collection left out on both sides would keep the sums equal, so the log is checked as well.
  EXPECT_FALSE(WasLogged("No valid items in catalog collection"));
  EXPECT_FALSE(WasLogged("not in the catalog prize section"));
}

TEST_F(MetaGame, ATradeInTheTownCostsWhatItsNodeShows) {
  const auto option = Get<ITownMapService>().Model().TradeNodes().At(1)->TradeOptionEntities.at(0);
  const auto trade = [&] {
    std::optional<TownMapTradeStatus> answer;
    // Uses the first option of node 1, twice in one go; this is where the factor 2 in the
    // expectations below comes from.
    Get<ITownMapService>().UseTradeOption(1, 0, 2, {owner, [&](TownMapTradeStatus status) { answer = status; }});
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
    StepFrames(5);
    return answer;
  };
  const auto held = [&](const CurrencyData& of) { return Get<IInventoryService>().GetCurrencyCount(of.CurrencyId); };
  const TownNodeTradeOptionData& offer = option->Data;
  // Both balances are noted before the first trade. The test gives the account nothing, so what it
  // already holds must cover two trades.
  const std::int64_t paidWith = held(offer.CostData);
  const std::int64_t goods = held(offer.GeneratedData);

  // This refused trade must cost nothing: the balances below allow for the successful one alone.
  EXPECT_EQ(trade(), TownMapTradeStatus::NotUnlocked);
  // Adds the market to the account on the server, which unlocks the node.
  server->Change(UserId(), [](auto& account) { account.Sections[SectionTypes::Market] = {}; });
  EXPECT_EQ(trade(), TownMapTradeStatus::Success);

  // With 100 held and a price of 5, for example, 90 must be left.
  EXPECT_EQ(held(offer.CostData), paidWith - 2 * offer.CostData.Amount);
  EXPECT_EQ(held(offer.GeneratedData), goods + 2 * offer.GeneratedData.Amount);
  // The limit falls by the number of trades, not by the number of requests.
  EXPECT_EQ(*option->PurchaseLimit, offer.StartPurchaseLimit - 2);
}

TEST_F(MetaGame, TheTutorialsProgressComesBackFromTheServer) {
  EXPECT_FALSE(Get<IFtueService>().HasUnfinishedFtue());
  Get<IFtueService>().SendAnalyticsEvent("Intro", "start");
  // Leaves time for the progress to reach the server before the session ends.
  StepFor(5s);
  // The subscription belongs to the fixture and outlasts this function, so the counter is shared
  // with the callback instead of being captured by reference.
  const auto reports = std::make_shared<int>();
  Get<ISignalSubscriber>().Subscribe<Engine::Tracking::Signals::Milestone::FTUE::FtueStepAnalyticsSignal>(
      owner, [reports] { ++*reports; });

  BeginANewSession();
  Get<IFtueService>().SendAnalyticsEvent("Intro", "start");
  // The same step was already sent in the first session. Counting began after that, so any report
  // here would mean that the progress had been forgotten.
  EXPECT_EQ(*reports, 0);
  EXPECT_FALSE(Get<IFtueService>().IsFirstRun());
  EXPECT_FALSE(Get<IFtueService>().HasUnfinishedFtue());
}

}  // namespace
}  // namespace Testing
