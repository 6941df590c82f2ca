// What the tutorial's scripts take from the server: their claims, the world that they reach for, and what a player
// who has finished the tutorial is told at every sign-in.

#include "net/codec/SBatchMsg.h"
#include "platform/storage/Files.h"
#include "protocol/common/CustomizationCommands.h"
#include "protocol/common/InventoryCommands.h"
#include "protocol/common/MailboxCommands.h"
#include "protocol/common/MissionCommands.h"
#include "protocol/common/SessionCommands.h"
#include "protocol/common/ShopCommands.h"
#include "protocol/game/GameModeMessages.h"
#include "protocol/game/UserMessages.h"
#include "server/clubhouse/Clubhouse.h"
#include "server/core/Settings.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"
#include "server/game/Rulebook.h"
#include "support/server/ServerTest.h"
#include "support/server/TutorialAccounts.h"

namespace Testing {
namespace {

using namespace Nio;
using namespace Nio::Protocol;
using namespace Plumtide::Server;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int TutorialTag = 80000;
constexpr int BingoHall = 9;
const char* const TableSet = "BingoHall/c_bingo_tableset_01";
const std::vector<std::string> SavedObjects{"FtueSaveData", "OnboardingSaveData", "GamesPlayedData"};

/// A player on a server that plays the tutorial with every new account.
class Tutorial : public testing::Test {
 protected:
  int Claim(const std::string& step) {
    return player.Ask<SClaimTutorialReward>(With<CClaimTutorialReward>([&](auto& claim) { claim.tutorialStep = step; }))
        .status;
  }
  std::int64_t Balance(const std::string& currency) const {
    return Wallet::Balance(server.AccountOf(player.Id), currency);
  }
  Amounts Balances(const std::vector<std::string>& currencies) const {
    Amounts balances;
    for (const std::string& currency : currencies) balances[currency] = Balance(currency);
    return balances;
  }
  /// The messages of this id that the sign-in sent, up to its end.
  template <class T>
  std::vector<T> SignInSent() {
    std::vector<T> found;
    for (const MsgPtr& message : player.Inbox) {
      if (message->getId() == S_LOADED) break;
      if (message->getId() == T().getId()) found.push_back(dynamic_cast<const T&>(*message));
    }
    return found;
  }
  /// The parameters that the sign-in sent before its end, by batch and one by one.
  std::map<std::string, std::string> ParametersBeforeTheEnd() {
    std::map<std::string, std::string> parameters;
    for (const SBatchMsg& batch : SignInSent<SBatchMsg>()) {
      for (const auto& [key, value] : batch.parameters) parameters[key] = OrEmpty(value);
    }
    for (const SParam& parameter : SignInSent<SParam>()) parameters[OrEmpty(parameter.key)] = OrEmpty(parameter.value);
    return parameters;
  }
  void SignInAgain() {
    player.Disconnect();
    player.Inbox.clear();
    player.SignIn();
    player.Await(S_LOADED);
  }
  const World& world() { return server->Get<World>(); }

  DataFolder data;
  Headless headless;
  TestServer server{false};
  WirePlayer player{server};
};

TEST_F(Tutorial, EachStepPaysOnTheFirstClaimAndARepeatOrAnUnknownNameMovesNothing) {
  // The stages in the order in which the game claims them, the rounds twice, then the town's trade.
  struct Case {
    std::string step;
    int status;
    Amounts change;
  };
  const std::vector<Case> cases{
      {"IntroScene", 0, {}},
      {"EstablishingScene", 0, {}},
      {"FirstCoreGame", 0, {{"Coins", 1000}, {"Supplies", 10}}},
      {"FirstCoreGame", 1, {}},
      {"SectionUnlocking", 0, {}},
      {"CardSelection", 0, {}},
      {"SecondGame", 0, {{"Coins", 2550}, {"Supplies", 54}, {"WoodenLog", 2}}},
      {"SecondGame", 1, {}},
      {"Catalog", 0, {}},
      {"Missions", 0, {}},
      {"NameSelection", 0, {}},
      {"TownTrade", 0, {{"Coins", -100}, {"TimberPlanks", 3}}},
      {"TownTrade", 1, {}},
      {"SecondGameVault", 2, {}},
      {"FirstCoreGameVault", 2, {}},
      {"Completed", 2, {}},
      {"", 2, {}},
  };
  const std::vector<std::string> currencies{"Coins", "Diamonds", "Supplies", "WoodenLog", "TimberPlanks"};
  for (const Case& test : cases) {
    Amounts expected = Balances(currencies);
    for (const auto& [currency, change] : test.change) expected[currency] += change;
    EXPECT_EQ(Claim(test.step), test.status) << test.step;
    EXPECT_EQ(Balances(currencies), expected) << test.step;
  }

  // What was paid stays paid, also after a restart.
  server.Stop();
  server.Start();
  player.SignIn();
  for (const std::string& step : TutorialStages()) EXPECT_EQ(Claim(step), 1) << step;
}

TEST_F(Tutorial, TheSecondRoundsVaultComesAsADeliveryOnceAndPaysWhenOpened) {
  player.Inbox.clear();
  ASSERT_EQ(Claim("SecondGame"), 0);
  const MailboxMessage vault = player.Await<SMailboxNewMail>().message;
  EXPECT_EQ(OrEmpty(vault.title), "");
  EXPECT_EQ(OrEmpty(vault.body), "");
  EXPECT_EQ(vault.rewardProductId, server->Get<Products>().Tagged("SecondGameVault")->Id);
  ASSERT_EQ(Claim("SecondGame"), 1);
  EXPECT_FALSE(player.Has(S_MAILBOX_NEW_MAIL));

  const Amounts before = Balances({"Coins", "Diamonds"});
  EXPECT_EQ(ClaimMail(player, vault.id), 0);
  EXPECT_EQ(Balances({"Coins", "Diamonds"}),
            (Amounts{{"Coins", before.at("Coins") + 500}, {"Diamonds", before.at("Diamonds") + 5}}));
  EXPECT_EQ(Claim("FirstCoreGame"), 0);
  EXPECT_FALSE(player.Has(S_MAILBOX_NEW_MAIL));
}

TEST_F(Tutorial, ATownTradeThatThePlayerCannotPayIsRefusedAndStaysClaimable) {
  server->Change(player.Id, [](Account& account) { account.Balances["Coins"] = 99; });
  EXPECT_EQ(Claim("TownTrade"), 2);
  EXPECT_EQ(Balance("Coins"), 99);
  EXPECT_EQ(Balance("TimberPlanks"), 2);
  EXPECT_FALSE(server.AccountOf(player.Id).ClaimedTutorialSteps.contains("TownTrade"));

  server->Change(player.Id, [](Account& account) { account.Balances["Coins"] = 100; });
  EXPECT_EQ(Claim("TownTrade"), 0);
  EXPECT_EQ(Balance("Coins"), 0);
  EXPECT_EQ(Balance("TimberPlanks"), 5);
}

// The stages' own traffic, each in its stage, as the scripts send it: the hall is built after the first round, the
// card pack of the second is within reach, the vault, the table set and the mission that it completes pay, the name
// is taken. The claims in between find what they need.
TEST_F(Tutorial, ThePlayersOwnStepsBetweenTheClaimsAreServed) {
  const auto build = [&](int section) {
    return player
        .Ask<SCustomizationAddNewPlayerDataGroupResponse>(Msg::LongM(C_CUSTOMIZATION_ADD_NEW_PLAYER_DATA, section))
        .statusCode;
  };
  // The game builds the free sections itself, the clubhouse's own first.
  EXPECT_EQ(build(1), 0);
  for (const char* step : {"IntroScene", "EstablishingScene", "FirstCoreGame"}) ASSERT_EQ(Claim(step), 0);
  EXPECT_EQ(build(BingoHall), 0);
  for (const char* step : {"SectionUnlocking", "CardSelection"}) ASSERT_EQ(Claim(step), 0);

  // The card selection chooses two cards of the second pack, which the player must be able to pay in one of its
  // currencies, although the tutorial's lobby takes nothing.
  const Amounts& perCard = server->Get<Rulebook>().FindPack(2)->Prices;
  EXPECT_TRUE(std::ranges::any_of(perCard, [&](const auto& line) { return Balance(line.first) >= 2 * line.second; }));

  player.Inbox.clear();
  ASSERT_EQ(Claim("SecondGame"), 0);
  EXPECT_EQ(ClaimMail(player, player.Await<SMailboxNewMail>().message.id), 0);

  const std::int64_t table = Products::CatalogBundle(world().Item(TableSet).Id);
  EXPECT_EQ(player
                .Ask<SGameShopBuy>(With<CGameShopBuy>([&](auto& order) {
                  order.productId = table;
                  order.priceId = server->Get<Products>().FindBundle(table)->PriceId();
                  order.deliveryType = DeliveryType::mail;
                }))
                .reason,
            0);
  EXPECT_EQ(Balance("WoodenLog"), 0);
  EXPECT_EQ(ClaimMail(player, player.Await<SMailboxNewMail>().message.id), 0);
  const std::int64_t instance = player.Await<SAddGameItem>().itemInstanceId;
  EXPECT_EQ(player
                .Ask<SCustomizationSetGameItemResponse>(With<CCustomizationSetGameItem>([&](auto& put) {
                  put.groupId = Clubhouse::SectionRecordId(BingoHall);
                  put.slotId = Clubhouse::SpotRecordId(91);
                  put.gameItemInstanceId = instance;
                }))
                .statusCode,
            0);
  ASSERT_EQ(Claim("Catalog"), 0);

  // The table set has completed the tutorial's mission, whose reward waits to be collected.
  const MissionRewardData grant = *player.Await<SMissionRewardGained>().reward;
  const std::int64_t coins = Balance("Coins");
  EXPECT_EQ(
      player.Ask<SMissionClaimReward>(With<CMissionClaimReward>([&](auto& claim) { claim.rewardLogId = grant.id; }))
          .statusCode,
      0);
  EXPECT_EQ(Balance("Coins"), coins + 250);
  ASSERT_EQ(Claim("Missions"), 0);

  EXPECT_TRUE(player.Call("PUT", "users/{user}/rename", {{"username", "Marisol"}}).Body["success"].AsBool());
  ASSERT_EQ(Claim("NameSelection"), 0);
  EXPECT_EQ(server.AccountOf(player.Id).Name, "Marisol");
}

TEST_F(Tutorial, ANewPlayersWorldHoldsWhatTheScriptsReachFor) {
  player.Await(S_LOADED);

  // Every townsperson who speaks in a story is a friend from the start.
  const auto pack = SignInSent<SCollectionInfoPack>().at(0);
  const auto devade = std::ranges::find(*pack.gameItemsAll, 661, &GameItem::typeId);
  ASSERT_NE(devade, pack.gameItemsAll->end());
  EXPECT_EQ(devade->accountRequirement, 2048);
  for (const NpcInfo& npc : world().Npcs) {
    EXPECT_THAT(*SignInSent<SInventory>().at(0).items, Contains(testing::Field(&GameItemUserData::gameItemId, npc.Id)))
        << npc.Asset;
  }
  EXPECT_THAT(*pack.componentsAll, Contains(testing::Field(&CollectableComponent::assetName,
                                                           std::optional<std::string>("currency_woodenlog"))));

  // The bingo hall is locked, and has a price and a level that the first round's reward reaches.
  const auto layout = SignInSent<SCustomizationCfg>().at(0).customizationConfigs->at(BingoHall);
  EXPECT_GE(layout.priceProductId, 1);
  EXPECT_FALSE(SignInSent<SCustomizationPlayerData>().at(0).data->contains(Clubhouse::SectionRecordId(BingoHall)));
  const SectionInfo& hall = *world().FindSection(BingoHall);
  EXPECT_EQ(hall.Level, 1);
  EXPECT_LE(hall.Price.at("Coins"), Balance("Coins") + 1000);

  // The tutorial's bundles sit right in the root of rewards, found by their tags; the vault has no game item.
  const SGameShopProducts tree = SignInSent<SGameShopProducts>().at(0);
  const auto rewards = std::ranges::find(*tree.rootCategories, 4, [](const auto& root) { return root.info.subtype; });
  ASSERT_NE(rewards, tree.rootCategories->end());
  std::map<std::string, const SGameShopProducts::Product*> tagged;
  for (const auto& product : *tree.products) {
    for (const Tag& tag : OrEmpty(product.info.tags)) {
      if (tag.type == TutorialTag) tagged[OrEmpty(tag.value)] = &product;
    }
  }
  EXPECT_THAT(tagged, ElementsAre(testing::Key("FirstCoreGame"), testing::Key("SecondGame"),
                                  testing::Key("SecondGameVault"), testing::Key("TownTrade")));
  const auto childrenOf = [&](std::int64_t id) {
    std::vector<const SGameShopProducts::Product*> children;
    for (const std::int64_t child : *std::ranges::find(*tree.products, id, &SGameShopProducts::Product::id)->children)
      children.push_back(&*std::ranges::find(*tree.products, child, &SGameShopProducts::Product::id));
    return children;
  };
  for (const auto& [tag, bundle] : tagged) EXPECT_THAT(*rewards->children, Contains(bundle->id)) << tag;
  for (const auto* line : childrenOf(tagged.at("SecondGameVault")->id)) EXPECT_NE(line->info.subtype, 4);
  // The trade: one currency given, one price of one currency, which a new player can pay.
  const auto trade = childrenOf(tagged.at("TownTrade")->id);
  ASSERT_EQ(trade.size(), 2u);
  ASSERT_EQ(trade[1]->info.type, 3);
  ASSERT_EQ(childrenOf(trade[1]->id).size(), 1u);
  EXPECT_LE(childrenOf(trade[1]->id)[0]->info.value, Balance("Coins"));

  // The card selection scrolls to Devade's room; its second pack is open and holds silver and gold cards.
  const auto modes = *SignInSent<SGameModes>().at(0).modes;
  const auto room = std::ranges::find(modes, std::optional<std::string>("Devade's Bingo"), &SGameModes::GameMode::name);
  ASSERT_NE(room, modes.end());
  EXPECT_EQ(room->cardPackConfigs->at(0).maxCardCount, 3);
  const CardPackConfig& second = room->cardPackConfigs->at(1);
  EXPECT_EQ(second.id, 2);
  EXPECT_LE(second.playerLevelRequirement, 1);
  std::vector<std::string> kinds;
  for (const CardConfig& card : *second.cardConfigs) {
    if (card.weight > 0) kinds.push_back(OrEmpty(card.name));
  }
  EXPECT_THAT(kinds, testing::IsSupersetOf({"Silver", "Gold"}));

  // The catalog's first collection offers the table set for a spot in the hall, at a price of the rounds' rewards.
  const ItemInfo& table = world().Item(TableSet);
  EXPECT_THAT(*SignInSent<SInventory>().at(0).items,
              testing::Not(Contains(testing::Field(&GameItemUserData::gameItemId, table.Id))));
  const CollectionInfo& first = world().Catalog.at(0).Collections.at(0);
  EXPECT_EQ(first.Level, 1);
  EXPECT_THAT(first.Items, Contains(testing::Field(&Offer::Item, TableSet)));
  EXPECT_THAT(hall.Spots, Contains(testing::Field(&SpotInfo::ItemType, table.Type)));
  const Amounts& price = server->Get<Products>().FindBundle(Products::CatalogBundle(table.Id))->Price;
  EXPECT_LE(price.at("Coins"), Balance("Coins") + 1000 + 2550 - hall.Price.at("Coins"));
  EXPECT_LE(price.at("WoodenLog"), 2);

  // The features that the stages open are on before the sign-in ends, and no parameter stands for a saved object.
  const auto parameters = ParametersBeforeTheEnd();
  for (const char* feature : {"ENABLE_MAILBOX", "ENABLE_MISSIONS", "ENABLE_TOWN_MAP"})
    EXPECT_EQ(parameters.at(feature), "True") << feature;
  for (const std::string& object : SavedObjects) EXPECT_FALSE(parameters.contains(object)) << object;

  // A new player's day starts with the mission that the table set completes.
  const auto missions = SignInSent<SMissions>().at(0);
  EXPECT_EQ(missions.groupData->at(0).missionId, 1000 + 11);
  EXPECT_EQ(missions.groupData->size(), 3u);
}

// A story waits for each of its speakers among the player's friends, which are the world's townspeople.
TEST(TutorialWorld, EveryStorysSpeakerIsATownspersonOfTheWorld) {
  const World world = *World::Load();
  const Path stories = Paths::Content() / "config" / "Plumtide" / "NPC" / "Story";
  const std::vector<Path> files = Files::List(stories, ".json");
  ASSERT_FALSE(files.empty()) << stories;
  for (const Path& file : files) {
    const Json story = Json::Parse(Files::Read(file));
    for (const Json& dialog : story["Dialogs"].Elements()) {
      for (const char* side : {"NpcIdLeft", "NpcIdRight"}) {
        const Json* id = dialog.Find(side);
        if (id == nullptr || id->IsNull()) continue;
        EXPECT_THAT(world.Npcs, Contains(testing::Field(&NpcInfo::TypeId, id->AsInteger()))) << file << " " << side;
      }
    }
  }
}

// The onboardings after the tutorial: the town's sections come at rising levels above the tutorial's, the Market has
// the trade node that the town's onboarding selects, the catalog has an item of materials alone, and the clubhouse
// gives a reward bubble by the time that the level of its onboarding is reached.
TEST_F(Tutorial, TheOnboardingsFindTheirSectionsTradeAndItems) {
  const auto levelOf = [&](int section) { return world().FindSection(section)->Level; };
  EXPECT_GT(levelOf(101), levelOf(BingoHall));
  EXPECT_LT(levelOf(101), levelOf(200));
  EXPECT_LT(levelOf(200), levelOf(201));
  EXPECT_LT(levelOf(101), levelOf(300));
  EXPECT_LT(levelOf(300), levelOf(301));
  const auto& nodes = world().Town.TradeNodes;
  const auto market = std::ranges::find(nodes, 1, &TownInfo::Node::Id);
  ASSERT_NE(market, nodes.end());
  EXPECT_EQ(market->Section, 101);
  EXPECT_THAT(market->Trades, testing::Not(IsEmpty()));

  bool hasMaterialsOnly = false;
  for (const CollectionInfo& collection : world().Catalog.at(0).Collections) {
    for (const Offer& offer : collection.Items) {
      hasMaterialsOnly |= std::ranges::none_of(
          offer.Price, [&](const auto& line) { return !world().Currency(line.first).IsComponent(); });
    }
  }
  EXPECT_TRUE(hasMaterialsOnly);
  EXPECT_THAT(world().Start.SectionRewards.Reward, testing::Not(IsEmpty()));
}

TEST(FinishedTutorial, AFinishedAccountIsToldSoAtEverySignInAndKeepsWhatItSaved) {
  DataFolder data;
  Headless headless;
  TestServer server;
  WirePlayer player{server};
  const auto configsOf = [&] { return *player.Await<SUserConfig>().values; };

  auto configs = configsOf();
  EXPECT_EQ(configs.at("FtueSaveData"), R"({"FtueStage":8,"NotifiedFtueEvents":[]})");
  EXPECT_EQ(configs.at("OnboardingSaveData"), R"({"OccuredOnboardingIds":[1,2,3,4,5]})");
  EXPECT_TRUE(Json::Parse(OrEmpty(configs.at("GamesPlayedData")))["HasDoneCatalogOnBoarding"].AsBool());
  const auto hall = player.Await<SCustomizationPlayerData>().data->at(Clubhouse::SectionRecordId(BingoHall));
  EXPECT_NE(hall->customizationSlots->at(Clubhouse::SpotRecordId(91)).gameItemInstanceId, 0);

  // What the game saves it is given back at the next sign-in, on this device or another, and after a restart.
  const std::string onboardings = R"({"OccuredOnboardingIds":[1,2,3,4,5,6]})";
  player.Send(With<CSetUserValue>([&](auto& set) { set.key = "OnboardingSaveData", set.value = onboardings; }));
  Headless::Settle();
  player.Disconnect();
  player.SignIn();
  EXPECT_EQ(configsOf().at("OnboardingSaveData"), onboardings);
  server.Stop();
  server.Start();
  player.SignIn();
  configs = configsOf();
  EXPECT_EQ(configs.at("OnboardingSaveData"), onboardings);
  EXPECT_EQ(configs.at("FtueSaveData"), R"({"FtueStage":8,"NotifiedFtueEvents":[]})");
  for (const std::string& step : TutorialStages())
    EXPECT_TRUE(server.AccountOf(player.Id).ClaimedTutorialSteps.contains(step));
}

TEST_F(Tutorial, APlayerPlacedAtAStageHasPlayedAndBeenPaidForTheOnesBefore) {
  PlaceInTutorial(server, player.Id, "Missions");
  const Account& account = server.AccountOf(player.Id);
  EXPECT_EQ(account.UserConfigs.at("FtueSaveData"), R"({"FtueStage":9,"NotifiedFtueEvents":[]})");
  EXPECT_THAT(account.ClaimedTutorialSteps,
              ElementsAre("CardSelection", "Catalog", "EstablishingScene", "FirstCoreGame", "IntroScene", "SecondGame",
                          "SectionUnlocking"));
  EXPECT_EQ(Balance("Coins"), 2500 + 1000 - 500 + 2550 - 700);
  EXPECT_NE(account.Sections.at(BingoHall).Placed.at(91), 0);
  EXPECT_EQ(Claim("SecondGame"), 1);
  EXPECT_EQ(Claim("Missions"), 0);

  // A journey's game makes its own account, which the server's setting places.
  server->Get<Settings>().TutorialStage = "Completed";
  WirePlayer finished{server};
  const auto configs = *finished.Await<SUserConfig>().values;
  EXPECT_EQ(configs.at("FtueSaveData"), R"({"FtueStage":8,"NotifiedFtueEvents":[]})");
  EXPECT_FALSE(configs.contains("OnboardingSaveData"));
  EXPECT_EQ(server.AccountOf(finished.Id).ClaimedTutorialSteps.size(), TutorialStages().size());
}

}  // namespace
}  // namespace Testing
