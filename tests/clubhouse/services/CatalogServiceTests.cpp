/*
 * Runs the furniture catalog and the delivery service over the shop client, with a fake inventory
 * and messages sent in as if by the server. Tests build bundles, prices and categories in a sample
 * shop, hand over its message and then look at the models, the recorded outgoing messages and the
 * logged errors. A shared base fills the inventory, and one fixture for the catalog and one for
 * deliveries bind their own services on top of it. The shop message has to arrive before sign-in
 * for a catalog to be found, and before an offered bundle can be read as a reward.
 */
#include "clubhouse/catalog/CatalogService.h"
#include "clubhouse/catalog/domain/PTDCategoryType.h"
#include "clubhouse/delivery/DeliveryItemsService.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/clearable/ClearableManager.h"
#include "framework/core/time/TimerPool.h"
#include "game/modes/messages/GameModesSync.h"
#include "shop/ShopMessages.h"
#include "social/friends/FriendServiceModel.h"
#include "social/inbox/InboxService.h"
#include "social/inbox/InboxServiceModel.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/ShopCatalog.h"
#include "support/ShopClient.h"
#include "support/WireTest.h"

namespace PTDCategoryType = Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType;
using CV::Framework::Core::Timers::TimerPool;
using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemState;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Signals::CatalogEntitiesLoaded;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Clubhouse;
using namespace Plumtide::Services::Clubhouse::Catalog;
using namespace Plumtide::Services::Clubhouse::Delivery;
using namespace CV::Framework::Inbox;
using CV::Framework::Shop::BuyCompleteSignal;
using CV::Framework::Shop::GameShopBuyNotify;
using CV::Framework::Shop::RawProduct;
using Kind = ShopCatalog::Kind;
using testing::ElementsAre;

// The first four ids are put into the inventory by the fixture; 9 is not, so an offer of it cannot
// be matched to an item.
constexpr int Armchair = 1, Table = 2, Trophy = 3, HiddenLamp = 4, Unknown = 9;
constexpr int Coins = 2, Diamonds = 6, Timber = 105, Glue = 107;

/// The shop's real client, over an inventory that knows four items.
struct ShopTest : DataFolder, WireTest {
  ShopTest() {
    BindTheShopClient(*Services);
    for (const int id : {Armchair, Table, Trophy, HiddenLamp}) {
      const auto item = inventory->Items[id] = std::make_shared<ClubItemData>();
      item->Id = id;
      item->HasClientAssets = true;
      // The lamp is known to the inventory but differs in status, which is enough to keep its
      // offer out of the catalog.
      item->Status = id == HiddenLamp ? 1 : 0;
    }
  }

  template <class Sync>
  void Receive(const Sync& sync) {
    static_cast<IMessageSyncSender&>(*Messages).Send(sync);
  }

  ShopCatalog shop;
  // Resolved while members are initialized, before the constructor body binds the shop client and
  // fills in the items.
  std::shared_ptr<FakeInventory> inventory = Services->Resolve<FakeInventory>();
};

struct FurnitureCatalog : ShopTest {
  FurnitureCatalog() {
    Services->Bind<Plumtide::Services::Friends::FriendServiceModel>();
    Services->Bind<CatalogServiceModel>();
    Services->Bind<CatalogService>();
    // Started after all bindings are in place; the inventory items already exist, because the base
    // constructor has run.
    Services->Start();
    model = Services->Resolve<CatalogServiceModel>();
  }

  // Makes a bundle of one item and returns its id. The limit holds what may still be bought and
  // the maximum, so the amount already owned is most minus allowed: 5 - 3 = 2.
  std::int64_t Offer(int item, ShopCatalog::Ids priceLines, int allowed = 1, int most = 1) {
    const auto bundle = shop.Bundle({shop.Line(Kind::GameItem, item, 1), shop.Price(std::move(priceLines))});
    shop[bundle].purchaseLimit = {.value = allowed, .maxValue = most};
    return bundle;
  }

  std::int64_t Cost(int currency, int amount) { return shop.Line(Kind::PlayMoney, currency, amount); }
  std::int64_t Collection(ShopCatalog::Ids bundles) { return shop.Category(0, std::move(bundles)); }

  // Wraps the sections in the catalog category, delivers the shop message and only then signs in,
  // since signing in is what makes the service read the shop.
  void Load(ShopCatalog::Ids sections) {
    shop.Root(1, {shop.Category(PTDCategoryType::Catalog, std::move(sections))});
    Server->Receive(shop.Message);
    SignIn();
  }

  void SignIn() {
    Signals->SendEmpty<ClientLoadedSignal>();
    StepFrames(2);
  }

  // Looks the item up by its inventory entry. With evenIfBought set to false, an item bought up to
  // its limit is not found.
  CatalogEntry Entry(int item, bool evenIfBought = true) {
    return model->GetFirstEntryForClubItem(*inventory->Items.at(item), evenIfBought);
  }

  // Plays the shop's reply to an order. The listed kind matters, because replies about things
  // other than game items are treated differently by the catalog.
  void AnswerPurchase(std::int64_t bundle, bool success, Kind listed = Kind::GameItem) {
    const RawProduct product{.info = {.type = 2, .subtype = static_cast<int>(listed)}};
    Signals->Send(BuyCompleteSignal{.Success = success, .ProductId = bundle, .Products = {product}});
  }

  std::shared_ptr<CatalogServiceModel> model;
};

TEST_F(FurnitureCatalog, UnusableBundlesAndCollectionsAreLeftOutButUseUpTheirNumber) {
  const auto& loaded = Record<CatalogEntitiesLoaded>();
  ExpectError("Club item not found with bundle id: ");
  ExpectError("holds no game item");
  ExpectError("lacks a price or a purchase limit");
  // Four ways to be unusable: an item the inventory lacks, the hidden lamp, a bundle with nothing
  // in it, and one without a price. Nothing remains, so the whole collection is dropped.
  const auto unusable = Collection(
      {Offer(Unknown, {}), Offer(HiddenLamp, {}), shop.Bundle({}), shop.Bundle({shop.Line(Kind::GameItem, Table, 1)})});
  const auto chairs = Collection({Offer(Armchair, {Cost(Coins, 100)}, 3, 5)});
  shop[chairs].constraint = {{CV::Framework::Shop::Constraint{Nio::ConstraintType::membership, 200, 600},
                              CV::Framework::Shop::Constraint{Nio::ConstraintType::level, 4, 99}}};
  Load({shop.Category(PTDCategoryType::ShopCollection, {unusable, chairs}),
        shop.Category(PTDCategoryType::IgnoredCollection, {Collection({Offer(Table, {})})})});

  ASSERT_EQ(model->AllBuyableCatalogEntities().size(), 1u);
  const auto [chair, collection] = Entry(Armchair);
  // The dropped collection came first and still used up number 1, so the chairs keep number 2 in
  // their name key.
  EXPECT_EQ(collection->CollectionCollectionData.NameKey, "catalog_collection_name_2002");
  // Taken from the lower bound of the level constraint; the 200 of the membership constraint must
  // not be mistaken for it.
  EXPECT_EQ(collection->CollectionCollectionData.UnlockLevel, 4);
  EXPECT_FALSE(*collection->IsUnlocked());
  EXPECT_EQ(*chair->OwnedAmount, 2);
  EXPECT_TRUE(chair->IsBuyable() && !chair->IsCraftable());
  // The table is offered solely in the ignored section, so it has no entry.
  EXPECT_FALSE(Entry(Table).Item);

  // Signing in again without a new shop message announces the catalog a second time but keeps the
  // same item objects.
  SignIn();
  EXPECT_EQ(Entry(Armchair).Item, chair);
  EXPECT_EQ(loaded.size(), 2u);

  Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
  EXPECT_FALSE(Entry(Armchair).Item);
  // Clearing drops the entries, so the shop message has to be sent again before signing in, and
  // the chair is then a new object.
  Server->Receive(shop.Message);
  SignIn();
  EXPECT_TRUE(Entry(Armchair).Item && Entry(Armchair).Item != chair);
}

TEST_F(FurnitureCatalog, AShopWithoutACatalogIsAnError) {
  const auto& loaded = Record<CatalogEntitiesLoaded>();
  ExpectError("Can't find catalog");
  SignIn();
  // Without the catalog category no signal goes out, so listeners do not start on an uninitialized
  // model.
  EXPECT_TRUE(loaded.empty() && !model->IsInitialized());
}

TEST_F(FurnitureCatalog, ACraftedItemNeedsAllOfItsMaterialsAndShowsTheirMeanProgress) {
  Load({shop.Category(PTDCategoryType::Collection, {Collection({Offer(Table, {Cost(Timber, 4), Cost(Glue, 2)})})})});
  const auto table = Entry(Table).Item;
  EXPECT_TRUE(table->IsCraftable());

  inventory->Amount(CurrencyType::WoodenLog) = 9;
  // Nine logs where four are needed count as 1, not 2.25, and no glue counts as 0, so the mean is
  // (1 + 0) / 2 = 0.5. The surplus of one material cannot make up for the other.
  EXPECT_EQ(std::tuple(*table->CanAfford(), *table->OldProgress(), *table->NewProgress()), std::tuple(false, 0, 0.5f));
  inventory->Amount(CurrencyType::BottleOfGlue) = 1;
  inventory->Amount(CurrencyType::BottleOfGlue) = 2;
  // Old progress uses the amount each material had before its own last change: logs went from 0 to
  // 9 and glue from 1 to 2, so it is (0/4 + 1/2) / 2 = 0.25. Both are now covered, which makes the
  // new progress 1.
  EXPECT_EQ(std::tuple(*table->CanAfford(), *table->OldProgress(), *table->NewProgress()), std::tuple(true, 0.25f, 1));
}

TEST_F(FurnitureCatalog, EveryPurchaseIsAnsweredOnceAndASuccessIsCounted) {
  const auto bundle = Offer(Armchair, {Cost(Coins, 100)});
  Load({shop.Category(PTDCategoryType::Collection, {Collection({bundle})})});
  const auto [chair, collection] = Entry(Armchair);
  const auto& orders = Record<GameShopBuyNotify>();
  std::vector<bool> answers;
  const auto buy = [&] {
    Services->Resolve<ICatalogService>()->BuyItem(
        bundle, chair->CatalogItemData.PriceId,
        {Services.get(), [&](const BuyCompleteSignal& result) { answers.push_back(result.Success); }});
  };

  buy();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(std::tuple(orders[0].ProductId, orders[0].Location, orders[0].DeliveryType),
            std::tuple(bundle, "clubHouseScreen", Nio::DeliveryType::mail));
  AnswerPurchase(bundle, false, Kind::Container);
  AnswerPurchase(bundle, false);
  // Two failed replies came in for one order, yet the callback ran once. A failure also leaves the
  // owned amount at 0.
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(*chair->OwnedAmount, 0);

  buy();
  AnswerPurchase(bundle, true);
  // The second order is answered through its own callback; had the first one still been
  // registered, there would be a third entry.
  EXPECT_THAT(answers, ElementsAre(false, true));
  // The offer allows one purchase, so a single success completes the item and with it the
  // collection, whose only item it is.
  EXPECT_TRUE(*chair->IsCompleted() && *collection->IsCompleted());
  EXPECT_FALSE(Entry(Armchair, false).Item);

  // Neither 777 nor 888 is in the catalog. The reply that lists play money is let through, while
  // the one that lists a game item is reported as an error.
  AnswerPurchase(777, true, Kind::PlayMoney);
  ExpectError("not found in catalog with product id: 888");
  AnswerPurchase(888, true);
}

TEST_F(FurnitureCatalog, PrizesGetTheirConditionsFromEarlierGameModesAndAreCountedWhenWon) {
  ExpectError("Couldn't find npc attached to prize in prize pool\nPrize Item Id: 3\nNpcId: 661");
  // Raised before a catalog exists, so there is no entry to count it on; it must do no harm and
  // must not show up in the amount below.
  inventory->GameItemAdded.Raise(Trophy);
  for (const auto state : {ClubItemState::Placed, ClubItemState::Locked, ClubItemState::Unlocked}) {
    // Count() is read before the entry is added and so gives each trophy the next key.
    inventory->Owned.Add(inventory->Owned.Count(),
                         std::make_shared<ClubItemEntity>(inventory->Items[Trophy], 0, state));
  }
  const Nio::PrizePoolConfig pool{
      .prizes = {{{.gameItem = Armchair}, {.gameItem = Trophy, .playerLvl = 7, .npc = 661, .npcLvl = 2}}}};
  // The game modes arrive before the catalog, so their conditions have to be kept until the prize
  // entries are created.
  Receive(GameModesSync{.PrizePoolConfigs = {{pool}}});
  Load({shop.Category(PTDCategoryType::PrizePool, {Collection({Offer(Trophy, {}, 3, 3)})})});

  const auto trophy = Entry(Trophy).Item;
  // The armchair is in the prize pool but not in the prize section, which is logged and does not
  // stop the trophy from getting its conditions.
  EXPECT_TRUE(WasLogged("not in the catalog prize section.\nGameItemId: 1"));
  EXPECT_EQ(std::tuple(*trophy->UnlockLevel(), *trophy->NpcUnlockLevel(), *trophy->IsUnlocked()),
            std::tuple(7, 2, false));
  // Prizes are won, not bought: the trophy has no price lines, is not among the buyable items and
  // cannot be afforded.
  EXPECT_TRUE(model->AllBuyableCatalogEntities().empty() && !*trophy->CanAfford());
  // Three trophies are owned but two are counted, so one of the three states does not count. The
  // next one won brings the amount to the limit of 3.
  EXPECT_EQ(*trophy->OwnedAmount, 2);
  inventory->GameItemAdded.Raise(Trophy);
  EXPECT_TRUE(*trophy->IsCompleted());
}

struct Deliveries : ShopTest {
  using Status = ClaimMailAttachmentResultCode;

  // Subscribes to the service's events before any mail is posted, so the lists and the error count
  // cover the whole test. The three bundles are put under the shop's root and sent, so that mails
  // can refer to them by id.
  Deliveries() {
    Services->Bind<TimerPool>();
    Services->Bind<InboxServiceModel>();
    Services->Bind<InboxService>();
    Services->Bind<DeliveryItemsService>();
    Services->Start();
    service = Services->Resolve<IDeliveryItemsService>();
    service->DeliveryBoxOpened.Subscribe(Services.get(), [this](const auto& data) { boxes.push_back(data); });
    service->VaultOpened.Subscribe(Services.get(), [this](const auto& data) { vaults.push_back(data); });
    service->ErrorOccurred.Subscribe(Services.get(), [this] { ++errors; });
    shop.Root(4, {chairs, riches, tokens});
    Server->Receive(shop.Message);
  }

  void Post(std::int64_t id, std::int64_t bundle, std::string title = "") {
    Receive(NewInboxMailSync{.Mail = {.id = id, .title = std::move(title), .rewardProductId = bundle}});
  }

  /// Answers the last claim, with the same status for each of its mails.
  void Answer(Status status) {
    // Needs a claim to have been sent, since back() on an empty list is undefined. The statuses
    // run parallel to the mail ids and must have the same length.
    ClaimMailAttachmentsSync answer;
    answer.MailIds = claims.back().MailIds;
    answer.Status.assign(answer.MailIds.size(), status);
    Receive(answer);
    StepFrames();
  }

  // These bundles are made by member initializers, after the base has set up the shop and before
  // the constructor body uses their ids.
  const std::int64_t chairs =
      shop.Bundle({shop.Line(Kind::PlayMoney, Coins, 500), shop.Line(Kind::GameItem, Armchair, 3)});
  const std::int64_t riches =
      shop.Bundle({shop.Line(Kind::PlayMoney, Diamonds, 200), shop.Line(Kind::Experience, 0, 50)});
  const std::int64_t tokens = shop.Bundle({shop.Line(Kind::PlayMoney, 7, 1)});
  const std::vector<ClaimMailAttachmentsNotify>& claims = Record<ClaimMailAttachmentsNotify>();
  std::shared_ptr<IDeliveryItemsService> service;
  std::vector<DeliveryOpenData> boxes;
  std::vector<VaultOpenData> vaults;
  int errors = 0;
};

TEST_F(Deliveries, WhatWaitsAtSignInCountsAsDeliveredAndLaterMailsNeedTheTruck) {
  Post(1, chairs);
  Post(2, chairs, "A letter");
  Post(3, 999);
  // One of the three mails is a delivery: the second has a title and the third refers to a bundle
  // the shop does not have.
  EXPECT_EQ(std::pair(service->CountDeliveredItems(), service->CountVaultItems()), std::pair(1, 0));

  Post(4, chairs);
  Post(5, riches);
  // Mails 1 and 4 give one entry each, although the bundle holds three armchairs.
  EXPECT_EQ(service->GetRegularItems(), std::vector(2, inventory->Items[Armchair]));
  EXPECT_EQ(service->GetCurrentVaultCount(), 1);
  EXPECT_EQ(*service->UnclaimedMailCount(), 4);
  // Mails 4 and 5 are known and unclaimed but still on their way, so the delivered counts have not
  // moved.
  EXPECT_EQ(std::pair(service->CountDeliveredItems(), service->CountVaultItems()), std::pair(1, 0));

  service->DeliveryTruckActive = true;
  service->BoxDelivered();
  service->VaultDelivered();
  EXPECT_EQ(std::pair(service->CountDeliveredItems(), service->CountVaultItems()), std::pair(2, 1));
  // Delivering both the box and the vault also ends the truck's run.
  EXPECT_FALSE(service->DeliveryTruckActive);

  Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
  EXPECT_EQ(std::pair(service->CountDeliveredItems(), *service->UnclaimedMailCount()), std::pair(0, 0));
}

TEST_F(Deliveries, TheBoxAndTheVaultEachClaimTheirOwnMailsAndReportWhatTheyHeld) {
  Post(1, chairs);
  Post(2, riches);
  Post(3, riches);

  const auto box = service->OpenDeliveryBox(false);
  // The box claims mail 1 alone; the vault's two mails stay for the claim below.
  Answer(Status::Success);
  EXPECT_TRUE(box.Result() && service->DeliveryBoxOpening);
  ASSERT_EQ(boxes.size(), 1u);
  // One line with amount 3 is reported as three separate items, so each armchair can be shown by
  // itself.
  EXPECT_EQ(boxes[0].ChangedItems.size(), 3u);
  EXPECT_EQ(boxes[0].ChangedItems.at(2)->ClubItem, inventory->Items[Armchair]);
  EXPECT_EQ(boxes[0].CoinReward, 500);

  const auto vault = service->OpenVault();
  Answer(Status::Success);
  EXPECT_TRUE(vault.Result());
  // Both vault mails are claimed together and their rewards added up: 2 x 200 diamonds and 2 x 50
  // experience.
  EXPECT_THAT(vaults, ElementsAre(VaultOpenData{.DiamondReward = 400, .ExperienceReward = 100}));
  EXPECT_EQ(std::pair(*service->UnclaimedMailCount(), errors), std::pair(0, 0));
}

TEST_F(Deliveries, AMissingAnswerChangesNothingAndARefusalOrAnEmptyClaimIsAnError) {
  Post(1, chairs);
  const auto unanswered = service->OpenDeliveryBox(false);
  // The claim waits about two seconds for its answer: still open at 1.9, given up as false by 2.1.
  // The mail stays unclaimed, so the box can be tried again.
  StepFor(1.9s);
  EXPECT_FALSE(unanswered.IsCompleted());
  StepFor(0.2s);
  EXPECT_FALSE(unanswered.Result() || service->DeliveryBoxOpening);
  EXPECT_EQ(*service->UnclaimedMailCount(), 1);

  ExpectError("Claim reward from mail 1 failed");
  service->OpenDeliveryBox(true);
  Answer(Status::ExpiredMail);
  // A refused mail raises an error and is dropped as well, so it is no longer offered for
  // claiming.
  EXPECT_EQ(std::tuple(errors, *service->UnclaimedMailCount(), service->CountDeliveredItems()), std::tuple(1, 0, 0));

  ExpectError("Tried to claim mail attachments without any known reward");
  // The shop knows this bundle, but its play money is neither coins nor diamonds, so there is
  // nothing to report as a reward.
  Post(2, tokens);
  service->OpenVault();
  Answer(Status::Success);
  EXPECT_EQ(errors, 2);
  // Neither the timeout, the refusal nor the claim without a reward may announce an opening.
  EXPECT_TRUE(boxes.empty() && vaults.empty());
}

}  // namespace
}  // namespace Testing
