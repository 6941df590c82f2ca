/*
 * Runs the clubhouse services against a fake net client and checks them by what they send and what
 * their models show. The fixture's constructor binds the services, enters a scene and delivers the
 * item, shop and layout configuration; LogIn then plays the server's side of a login. From there a
 * test acts on a service, feeds in the reply with AnswerBuild, AnswerChange or a message of its
 * own, and reads the model or the awaited result. Outgoing messages pile up in server->Sent until
 * TakeSent empties it, so what sits at index 0 depends on the calls before.
 */
#include "clubhouse/ClubhouseServicesInstaller.h"
#include "clubhouse/customization/CustomizationInstaller.h"
#include "clubhouse/customization/CustomizationManager.h"
#include "clubhouse/customization/InventoryManager.h"
#include "clubhouse/rewards/ISectionRewardService.h"
#include "clubhouse/sections/FriendClubhouseService.h"
#include "clubhouse/utility/IUtilityItemService.h"
#include "engine/connection/ProjectSignals.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/clearable/ClearableManager.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "net/codec/ValueMsg.h"
#include "profile/player/PTDProfileModel.h"
#include "protocol/common/CustomizationCommands.h"
#include "protocol/common/InventoryCommands.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "services/crashlytics/ICrashlyticsManager.h"
#include "shop/ShopInstaller.h"
#include "support/FakeNetClient.h"
#include "support/ShopCatalog.h"
#include "support/scene/SceneTest.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;
using CV::Framework::SharedModels::Login::SharedLoginModel;
using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemState;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;
using Plumtide::Services::Clubhouse::Catalog::Domain::UtilityItemData;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Clubhouse;
using Plumtide::PlatformClient::Messages::Sync::Clubhouse::ClubhouseReward::ClaimClubhouseRewardSync;
using Plumtide::PlatformClient::Messages::Sync::Clubhouse::ClubhouseReward::ClubhouseRewardsSync;
using namespace CV::Framework::Customization;
using Kind = ShopCatalog::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// The hall is free, and the lounge is its child with a price; the yard is the lounge's free child. A section's group
// is 100 more than its type and its record 200 more; a spot's slot is 1000 more than its id and its record 2000 more.
constexpr int Hall = 9, Lounge = 10, Yard = 13;
// A spot's id doubles as the type of the items that fit it: the sofa has type 92, so it is illegal
// on spot 91.
constexpr int ChairSpot = 91, SofaSpot = 92, BarSpot = 93;
constexpr int Chair = 1, OtherChair = 2, Sofa = 3, Bar = 4, Townsperson = 5;
constexpr int Logs = 55, Supplies = 56;

/// The player owns instance 10 + n of each item n.
constexpr int InstanceOf(int item) { return 10 + item; }

// Keeps the text of reported exceptions for a test to compare; plain log lines and custom keys are
// dropped.
struct CrashReports final : CV::Framework::Crashlytics::ICrashlyticsManager {
  DESCRIBE_BASES(CrashReports, ICrashlyticsManager)
  void Log(const std::string&) override {}
  void LogException(const std::exception& exception) override { Reported.emplace_back(exception.what()); }
  void SetCustomKey(const std::string&, const std::string&) override {}
  std::vector<std::string> Reported;
};

// One place goes by three ids here: the chair's spot is 91 in the model, slot 1091 in the layout
// and slot 2091 in the player's record. Requests and replies about placed items use the record's
// ids.
class ClubhouseServices : public SceneTest {
 protected:
  using Placed = std::map<int, int>;

  // The net client and the crash reports are bound as instances, so a test holds the same objects
  // that the services use. The handlers are bound before the first message is received.
  ClubhouseServices() {
    Services->BindInstance(server);
    Services->BindInstance(crashes);
    Services->Bind<SharedLoginModel>();
    Services->Bind<CV::Framework::Clearable::ClearableManager>();
    DefaultPersistenceDataInstaller::InstallBindings(*Services);
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    CustomizationInstaller::InstallBindings(*Services);
    CV::Framework::Customization::BindInventoryHandlers(*Services);
    CV::Framework::Customization::BindCustomizationHandlers(*Services);
    Plumtide::Services::Shop::PtdShopInstaller::InstallBindings(*Services);
    CV::Framework::Shop::BindShopHandlers(*Services);
    InstallClubhouseServices(*Services);
    EnterScene();

    // Shop() has to run before Layout(), because it stores the id of the lounge's bundle in
    // loungePrice and Layout() copies that into the lounge's priceProductId. The other way round,
    // the lounge would get product 0.
    server->Receive(Items());
    server->Receive(Shop());
    server->Receive(Layout());
  }

  static Nio::SCollectionInfoPack Items() {
    Nio::SCollectionInfoPack pack;
    pack.componentsAll = {
        {{.id = Logs, .assetName = "currency_woodenlog"}, {.id = Supplies, .assetName = "currency_supplies"}}};
    // Two chairs share a type, so one can replace the other on the same spot. The townsperson has
    // an account requirement and no type; it is expected to be unknown to the inventory even
    // though LogIn sends an instance of it.
    pack.gameItemsAll = {{{.id = Chair, .typeId = ChairSpot, .assetName = "Hall/chair"},
                          {.id = OtherChair, .typeId = ChairSpot},
                          {.id = Sofa, .typeId = SofaSpot},
                          {.id = Bar, .typeId = BarSpot},
                          {.id = Townsperson, .accountRequirement = 2048}}};
    return pack;
  }

  Nio::SGameShopProducts Shop() {
    ShopCatalog shop;
    // The play money line of 0 is there on purpose: the lounge is expected to show one cost, the 5
    // logs, and not two.
    loungePrice =
        shop.Bundle({shop.Price({shop.Line(Kind::CollectableComponent, Logs, 5), shop.Line(Kind::PlayMoney, 2, 0)})});
    // The lower bound, 3, comes back as the lounge's LevelRequirement.
    shop[loungePrice].constraint = {{CV::Framework::Shop::Constraint{Nio::ConstraintType::level, 3, 99}}};
    shop.Root(2, {shop.Category(20100, {loungePrice})});
    // Using the bar is a purchase: it requires the bar, takes 20 supplies and yields 2 logs. The
    // bar's SupplyCost of 20 and GeneratedAmount of 2 are read from this bundle.
    const auto use =
        shop.Price({shop.Line(Kind::CollectableComponent, Supplies, 20), shop.Requirement(Kind::GameItem, Bar)});
    shop.Root(1, {shop.Category(10300, {shop.Bundle({use, shop.Line(Kind::CollectableComponent, Logs, 2)})})});
    return shop.Message;
  }

  Nio::SCustomizationCfg Layout() const {
    Nio::CustomizationGroup hall{.type = Hall};
    hall.customizationSlots.emplace();
    for (const int spot : {ChairSpot, SofaSpot, BarSpot}) {
      (*hall.customizationSlots)[1000 + spot] = {.type = spot,
                                                 .availableGameItemTypes = std::vector<std::int64_t>{spot}};
    }
    // Children are named by group id, so the hall points to 110 and the lounge to 113. This chain
    // makes the yard wait for the lounge although it is free.
    hall.children = std::vector<std::int64_t>{100 + Lounge};
    Nio::SCustomizationCfg layout;
    layout.customizationConfigs.emplace();
    (*layout.customizationConfigs)[100 + Hall] = hall;
    (*layout.customizationConfigs)[100 + Lounge] = {
        .type = Lounge, .priceProductId = loungePrice, .children = std::vector<std::int64_t>{100 + Yard}};
    (*layout.customizationConfigs)[100 + Yard] = {.type = Yard};
    return layout;
  }

  // Takes the map by value because operator[] adds a 0 for a spot that is missing, and 0 means an
  // empty slot. RecordOf(Hall, {{91, 11}}) gives record 209 of group 109, with 11 in slot 2091 and
  // 0 in slots 2092 and 2093.
  static Nio::CustomizationGroupPlayerData RecordOf(int section, Placed placed = {}) {
    Nio::CustomizationGroupPlayerData record{.id = 200 + section, .groupId = 100 + section};
    record.customizationSlots.emplace();
    for (const int spot : {ChairSpot, SofaSpot, BarSpot}) {
      // The lounge and the yard keep an empty slot map, as the layout gives slots to the hall
      // alone.
      if (section == Hall) (*record.customizationSlots)[2000 + spot] = {2000 + spot, 1000 + spot, placed[spot]};
    }
    return record;
  }

  // A section that is not built is left out of the message, not marked as locked. The placed items
  // have an effect only when the hall is among the built sections.
  void SendRecords(std::initializer_list<int> built, const Placed& placed = {}) {
    Nio::SCustomizationPlayerData records;
    records.data.emplace();
    for (const int section : built) (*records.data)[200 + section] = RecordOf(section, placed);
    server->Receive(records);
  }

  void SendInventory(std::initializer_list<int> items) {
    Nio::SInventory inventory;
    inventory.items.emplace();
    for (const int item : items) inventory.items->push_back({InstanceOf(item), item});
    // 4 logs are one short of the lounge's price, so a single message can tip the balance.
    inventory.components.emplace().emplace(Logs, 4);
    server->Receive(inventory);
  }

  // The inventory goes before the records because records name items by instance, and an instance
  // the inventory lacks is reported as an error. The clear signal comes first so that a second
  // call in one test acts as a change of account.
  void LogIn(std::initializer_list<int> built = {Hall}, const Placed& placed = {}) {
    Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
    SendInventory({Chair, OtherChair, Sofa, Bar, Townsperson});
    SendRecords(built, placed);
    Signals->SendEmpty<ClientLoadedSignal>();
  }

  // The reply carries a record with empty spots even when the status is a refusal. Frames are
  // stepped afterwards, so callers can check results at once.
  void AnswerBuild(int section, int status = 0) {
    Nio::SCustomizationAddNewPlayerDataGroupResponse reply;
    reply.statusCode = static_cast<std::int8_t>(status);
    reply.playerData = RecordOf(section);
    server->Receive(reply);
    StepFrames();
  }

  // Steps no frames, unlike AnswerBuild: a caller awaits the change or steps the frames itself. An
  // instance of 0 goes with a removal.
  template <class Reply>
  void AnswerChange(int spot, int instance, int status = 0) {
    Reply reply;
    reply.statusCode = static_cast<std::int8_t>(status);
    reply.groupId = 200 + Hall;
    reply.slotId = 2000 + spot;
    reply.gameItemInstanceId = instance;
    server->Receive(reply);
  }

  /// The ids of what has been sent since the last call.
  std::vector<int> TakeSent() {
    // The exchange empties server->Sent before the loop starts, and the loop keeps the old list
    // alive until it ends.
    std::vector<int> ids;
    for (const auto& message : std::exchange(server->Sent, {})) ids.push_back(message->getId());
    return ids;
  }

  // Resolved anew on each call, so after a new scene binds a friend's clubhouse this returns the
  // friend's service and no longer the player's own.
  static IClubHouseService& House() { return *Resolve<IClubHouseService>(); }
  static IInventoryService& Inventory() { return *Resolve<IInventoryService>(); }
  static PtdSectionEntity& Section(int type) { return *House().Model().FindSection(type); }
  // The lookup is dereferenced unchecked, so the item has to be in the inventory last sent.
  static ClubItemEntity& Owned(int item) { return *Inventory().GetItemInstanceById(InstanceOf(item)); }
  // Looks in the hall only, and gives -1 for an empty spot.
  static std::int64_t ItemOn(int spot) {
    return House().Model().GetItemSpotForItem(spot, Hall)->ItemEntity().Value()->Data->Id;
  }

  std::shared_ptr<FakeNetClient> server = Make<FakeNetClient>(std::make_shared<Nio::PlumtidePlayerMsgFactory>());
  std::shared_ptr<CrashReports> crashes = std::make_shared<CrashReports>();
  std::int64_t loungePrice = 0;
};

TEST_F(ClubhouseServices, TheInventoryFollowsTheServer) {
  LogIn();
  EXPECT_EQ(Inventory().GetItemById(Townsperson), nullptr);
  EXPECT_EQ(Inventory().GetItemById(Chair)->DisplayNameLocalizationKey, "itemname_chair");
  EXPECT_EQ(Inventory().GetItemEntitiesForItemSpot(ChairSpot, Hall).size(), 2);
  EXPECT_TRUE(StepUntil([] { return Inventory().ClubItemsInitialized(); }));
  EXPECT_TRUE(WasLogged("club item missing sprite asset: Hall/chair"));

  // A full inventory replaces the last one: the five instances from LogIn are gone and 13 alone is
  // left.
  SendInventory({Sofa});
  Nio::SAddGameItem added;
  added.itemId = Chair;
  added.itemInstanceId = 77;
  server->Receive(added);
  // The first copy of instance 77 is accepted and the second is an error that changes nothing, so
  // the keys end as 13 and 77.
  ExpectError("Tried to add already owned game item:\n{\"ItemId\":1,\"InstanceId\":77");
  server->Receive(added);
  EXPECT_THAT(Inventory().OwnedClubItemEntities().Keys(), ElementsAre(InstanceOf(Sofa), 77));
}

TEST_F(ClubhouseServices, CostsFollowCountsAndBalances) {
  LogIn();
  const auto profile = Resolve<Plumtide::Profile::PTDProfileModel>();
  auto costs = *Section(Lounge).CostData();
  ASSERT_EQ(costs.size(), 1);
  // A second cost, 3 diamonds, joins the logs, so that the result depends on two balances that
  // change at different times.
  costs.push_back(
      Make<ReactiveCostData>(CurrencyType::Diamonds, Inventory().GetCurrencyProperty(CurrencyType::Diamonds), 3));
  const auto affordable = Plumtide::Services::Inventory::InventoryServiceExtension::CanAffordAllReactive(costs);

  Nio::SAddCollectableComponent total;
  total.componentId = Logs;
  // The count is the new total and not an increase: 4 logs become 5, not 9. The logs then suffice,
  // but the diamonds still hold the result at false.
  total.count = 5;
  server->Receive(total);
  EXPECT_EQ(Inventory().GetCurrencyCount(CurrencyType::WoodenLog), 5);
  EXPECT_FALSE(**affordable);
  profile->SetPlayerStats({.UserID = -1, .Gems = 3});
  // The same reactive value is read again without being rebuilt, which shows that it follows both
  // balances.
  EXPECT_TRUE(**affordable);
  EXPECT_EQ(Section(Lounge).Data()->LevelRequirement, 3);
  EXPECT_FALSE(*Section(Lounge).HasLevelReached());
}

TEST_F(ClubhouseServices, FreeSectionsAreBuiltInAChainAndEachBuildHearsOnlyItsOwnRecord) {
  const auto& bought = Record<SectionBought>();
  LogIn({});
  // One message goes out although two sections are free, because the yard's parent is not built
  // yet.
  EXPECT_THAT(TakeSent(), ElementsAre(758));
  // Empty until the callback runs, so a build that has not been answered can be told from one that
  // failed.
  std::optional<bool> lounge;
  House().BuildSection(*Section(Lounge).Data(), {&stage, [&](bool built) { lounge = built; }});
  AnswerBuild(Hall);
  EXPECT_EQ(lounge, std::nullopt);
  // Clears the earlier messages, so that index 0 below is the request for the yard, which the
  // lounge's completion sets off.
  TakeSent();

  AnswerBuild(Lounge);
  EXPECT_EQ(lounge, true);
  EXPECT_EQ(dynamic_cast<Nio::Msg::LongM&>(*server->Sent.at(0)).value, 100 + Yard);
  // The yard's request is left unanswered. Within these 61 seconds its build ends as failed, and
  // it is still announced as the third SectionBought.
  StepFor(61s, 1s);
  ASSERT_EQ(bought.size(), 3);
  EXPECT_EQ(bought[2].SectionType, Yard);
  EXPECT_FALSE(bought[2].IsSuccess);
}

TEST_F(ClubhouseServices, AfterARefusalTheSpotsFollowTheRefreshedRecords) {
  LogIn({Hall}, {{SofaSpot, InstanceOf(Sofa)}});
  std::optional<bool> lounge;
  House().BuildSection(*Section(Lounge).Data(), {&stage, [&](bool built) { lounge = built; }});
  ExpectError("[CustomizationManager] response error: [AddNewPlayerDataResponse] GroupAlreadyExist");
  // Status 3 is a refusal. It makes the service send one more message, 762, and the fresh records
  // below play the answer to it.
  AnswerBuild(Lounge, 3);
  EXPECT_THAT(TakeSent(), ElementsAre(758, 762));
  SendRecords({Hall, Lounge});
  StepFrames();
  // The build counts as failed even though the fresh records contain the lounge. They list no
  // placed items, so the sofa's spot is now empty, and no request for the yard follows.
  EXPECT_EQ(lounge, false);
  EXPECT_EQ(ItemOn(SofaSpot), -1);
  EXPECT_THAT(TakeSent(), IsEmpty());

  // Shows that the spots are tied to the new records and still react to later changes.
  AnswerChange<Nio::SCustomizationSetGameItemResponse>(ChairSpot, InstanceOf(Chair));
  EXPECT_EQ(ItemOn(ChairSpot), Chair);
}

TEST_F(ClubhouseServices, ItemsAreSwappedAndTakenOff) {
  LogIn({Hall}, {{ChairSpot, InstanceOf(Chair)}});
  const auto swap = House().NotifyItemSwapped(ChairSpot, Owned(OtherChair));
  // With the hall built, login sends nothing, so index 0 is the swap. The reference points into
  // the sent message, so TakeSent must not run before the checks.
  const auto& request = dynamic_cast<Nio::CCustomizationSetGameItem&>(*server->Sent.at(0));
  EXPECT_THAT((std::vector{request.groupId, request.slotId, request.gameItemInstanceId}),
              ElementsAre(200 + Hall, 2000 + ChairSpot, InstanceOf(OtherChair)));
  AnswerChange<Nio::SCustomizationSetGameItemResponse>(ChairSpot, InstanceOf(OtherChair));
  EXPECT_TRUE(Await(swap));
  // The displaced chair goes back to Unlocked, still owned, while the new one becomes Placed.
  EXPECT_EQ(*Owned(Chair).ItemState(), ClubItemState::Unlocked);
  EXPECT_EQ(*Owned(OtherChair).ItemState(), ClubItemState::Placed);

  const auto removal = House().NotifyItemRemoved(ChairSpot, Owned(OtherChair));
  AnswerChange<Nio::SCustomizationRemoveGameItemResponse>(ChairSpot, 0);
  EXPECT_TRUE(Await(removal));
  EXPECT_EQ(ItemOn(ChairSpot), -1);
}

TEST_F(ClubhouseServices, AChangeThatIsNotMadeGivesFalseAndLeavesTheSpot) {
  LogIn({Hall}, {{ChairSpot, InstanceOf(Chair)}});
  ExpectError("Can't find config spot ID: 5");
  // Neither this swap nor the removal below gets as far as the server: spot 5 is not in the
  // layout, and the chair's spot holds a different item from the one named.
  EXPECT_FALSE(Await(House().NotifyItemSwapped(5, Owned(Chair))));
  ExpectError("[CustomizationManager] other item in slot: 2091");
  EXPECT_FALSE(Await(House().NotifyItemRemoved(ChairSpot, Owned(OtherChair))));
  EXPECT_THAT(TakeSent(), IsEmpty());

  const auto refused = House().NotifyItemSwapped(ChairSpot, Owned(OtherChair));
  ExpectError("[SetGameItemResponse] GameItemLocked");
  // Status 5 refuses the swap. The two removal replies that follow were never asked for: one has
  // an unknown status and the other names an empty slot. Each is reported, and the chair stays.
  AnswerChange<Nio::SCustomizationSetGameItemResponse>(ChairSpot, InstanceOf(OtherChair), 5);
  ExpectError("[RemoveGameItemResponse] Unknown status code: 4");
  AnswerChange<Nio::SCustomizationRemoveGameItemResponse>(ChairSpot, 0, 4);
  ExpectError("sync error: [RemoveGameItemResponse] Don't have item in slot: 2092");
  AnswerChange<Nio::SCustomizationRemoveGameItemResponse>(SofaSpot, 0);
  EXPECT_FALSE(Await(refused));
  EXPECT_EQ(ItemOn(ChairSpot), Chair);
}

TEST_F(ClubhouseServices, IllegalItemsAreReportedAndTakenBackOneByOne) {
  // Expected before LogIn because the error comes up while the records are taken in.
  ExpectError("Can not found item instance: 99 in inventory");
  LogIn({Hall}, {{ChairSpot, InstanceOf(Sofa)}, {SofaSpot, 99}});
  // Each pair is a spot and an item id: the sofa, 3, is on the chair's spot, and instance 99
  // matches no item and so shows as -1.
  EXPECT_THAT(crashes->Reported, ElementsAre("Illegal items placed:\n(91, 3)\n(92, -1)"));
  // Two items are illegal but one removal is requested; the second request goes out after the
  // first is answered.
  EXPECT_THAT(TakeSent(), ElementsAre(757));
  AnswerChange<Nio::SCustomizationRemoveGameItemResponse>(ChairSpot, 0);
  StepFrames();
  EXPECT_THAT(TakeSent(), ElementsAre(757));
}

TEST_F(ClubhouseServices, TheNextAccountSeesNothingOfTheLastOne) {
  LogIn({Hall, Lounge, Yard}, {{ChairSpot, InstanceOf(Chair)}});
  // The section objects outlive a change of account and are reset in place, so pointers to them
  // stay valid.
  const PtdSectionEntity* hall = &Section(Hall);
  LogIn({});
  EXPECT_EQ(&Section(Hall), hall);
  for (const int type : {Hall, Lounge, Yard}) EXPECT_FALSE(*Section(type).IsUnlocked()) << type;
  EXPECT_EQ(ItemOn(ChairSpot), -1);
}

TEST_F(ClubhouseServices, AFriendsClubhouseIsACopyWithTheFriendsItems) {
  LogIn({Hall, Lounge}, {{SofaSpot, InstanceOf(Sofa)}});
  // Instance 501 is missing from the placed items given below, so the friend's sofa spot ends up
  // empty, while 500 resolves to the other chair.
  const CustomizationPlayerData records{{1, ParsePlayerData(1, RecordOf(Hall, {{ChairSpot, 500}, {SofaSpot, 501}}))}};
  // Has to be taken before the new scene, since House() returns the friend's clubhouse afterwards.
  IClubHouseService& own = House();
  EnterScene([&](Container& scene) {
    scene.Bind<FriendClubhouseService>(records, FriendClubhouseService::PlacedItems{{500, OtherChair}});
  });
  EXPECT_EQ(ItemOn(ChairSpot), OtherChair);
  EXPECT_EQ(ItemOn(SofaSpot), -1);
  EXPECT_FALSE(*Section(Lounge).IsUnlocked());
  EXPECT_TRUE(own.Model().GetItemSpotForItem(SofaSpot, Hall)->HasItem());
}

TEST_F(ClubhouseServices, RewardsSpreadOverFurnishedSpotsAndAreClaimedOneAtATime) {
  const auto& bubbles = Resolve<ISectionRewardServiceModel>()->SectionRewards();
  IMessageSyncSender& sync = *Messages;
  // Sent before login, so the rewards wait for the records. Record 999 belongs to no section, and
  // its reward never appears.
  sync.Send(ClubhouseRewardsSync{.SectionsRewardsCount = {{{200 + Hall, 3}, {999, 1}}}});
  LogIn({Hall}, {{ChairSpot, InstanceOf(Chair)}, {SofaSpot, InstanceOf(Sofa)}, {BarSpot, InstanceOf(Bar)}});
  StepFrames();
  ASSERT_EQ(bubbles.Count(), 2);
  // How the 3 rewards are split is left open, so the sum is checked. 91 + 92 = 183 fits no other
  // pair of spots, which shows that the bar gets none.
  EXPECT_EQ(*bubbles[0]->Amount + *bubbles[1]->Amount, 3);
  EXPECT_EQ(bubbles[0]->ItemSpotID + bubbles[1]->ItemSpotID, ChairSpot + SofaSpot);

  using Status = ClaimClubhouseRewardStatusCode;
  std::vector<Status> outcomes;
  const auto claim = [&] {
    Resolve<ISectionRewardService>()->ClaimSectionReward(
        bubbles[0], {&stage, [&](Status status, auto, const auto&) { outcomes.push_back(status); }});
  };
  claim();
  claim();
  // The success sent after this wait removes no bubble. In all, three claims give two outcomes,
  // and one bubble goes.
  StepFor(2100ms);
  sync.Send(ClaimClubhouseRewardSync{.StatusCode = Status::Success});
  EXPECT_EQ(bubbles.Count(), 2);
  claim();
  sync.Send(ClaimClubhouseRewardSync{.StatusCode = Status::Success});
  StepFor(3s);
  EXPECT_THAT(outcomes, ElementsAre(Status::Unknown, Status::Success));
  EXPECT_EQ(bubbles.Count(), 1);
  Signals->SendEmpty<Scenes::Project::Signals::LogoutSignal>();
  EXPECT_TRUE(bubbles.IsEmpty());
}

TEST_F(ClubhouseServices, UsesOfAUtilityItemArePurchasesThatAreAnsweredInOrder) {
  LogIn();
  // The cast succeeds only if the shop data has turned the bar into a utility item.
  const auto bar = std::dynamic_pointer_cast<UtilityItemData>(Inventory().GetItemById(Bar));
  ASSERT_TRUE(bar);
  EXPECT_EQ(std::tuple(bar->SupplyCost, bar->ConsumableId, bar->GeneratedAmount),
            std::tuple(20, CurrencyType::WoodenLog, 2));

  std::string outcomes;
  for (const char* use : {"first", "second"}) {
    // The name is captured by value because the loop variable is gone by the time the replies
    // arrive.
    Resolve<IUtilityItemService>()->UseUtilityItem(
        Bar, {&stage, [&, use](bool success) { outcomes += fmt::format("{} {} ", use, success); }});
  }
  Nio::SGameShopBuy reply;
  // Index 1 is the second purchase, so both were sent before either was answered. The replies
  // carry the same product id, which leaves their order to tell them apart: the first succeeds,
  // and reason 9 fails the second.
  reply.productId = dynamic_cast<Nio::CGameShopBuy&>(*server->Sent.at(1)).productId;
  server->Receive(reply);
  reply.reason = 9;
  server->Receive(reply);
  EXPECT_EQ(outcomes, "first true second false ");
}

}  // namespace
}  // namespace Testing
