/*
 * Follows purchases, payments, mail, furniture, levels, gifts, friends and promotions through the
 * server, as a game would use them. The helpers of the fixture send a request and hand back its
 * status, 0 standing for success; the tests then compare balances, the account itself and the
 * messages that were pushed. Ask and Await take their message out of the player's inbox, so what
 * is left there is what nobody waited for, and the tests use that to show that nothing more was
 * sent. Where age or experience matters, the account is edited directly through server->Change,
 * and longer waits are stepped through.
 */
#include "protocol/common/InventoryCommands.h"
#include "protocol/common/PlayerCommands.h"
#include "protocol/common/SessionCommands.h"
#include "server/clubhouse/Clubhouse.h"
#include "server/clubhouse/SectionRewards.h"
#include "server/clubhouse/Town.h"
#include "server/core/Secrets.h"
#include "server/core/Settings.h"
#include "server/core/Store.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "server/social/Buddies.h"
#include "server/social/Gifts.h"
#include "support/DiskFull.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Nio;
using namespace Nio::Protocol;
using namespace Plumtide::Server;
using Plumtide::Server::Clubhouse;

// A player who has signed in, with an empty inbox and the balances of a new account, among them
// 2500 coins and 25 diamonds, from which the sums below are reckoned.
struct Economy : ServerTest {
  // Drops what signing in has pushed, so that a test can take an empty inbox to mean that its own
  // requests pushed nothing.
  Economy() { player.Inbox.clear(); }

  int ItemId(std::string_view asset) { return server->Get<World>().Item(asset).Id; }

  // The price is looked up in the server's own products, so a refusal never comes from a wrong
  // price id. The bundle has to exist, since the result of FindBundle is used unchecked.
  int Buy(std::int64_t bundle, DeliveryType delivery = DeliveryType::direct, String token = {}) {
    return player
        .Ask<SGameShopBuy>(With<CGameShopBuy>([&](auto& order) {
          order.productId = bundle;
          order.priceId = server->Get<Products>().FindBundle(bundle)->PriceId();
          order.deliveryType = delivery;
          order.paymentToken = token;
        }))
        .reason;
  }

  /// The promotions that the server offers, by id.
  std::vector<int> Offers() {
    std::vector<int> ids;
    const Json reply = player.Call("GET", "users/{user}/personalpromotions").Body;
    for (const Json& offer : reply["PersonalPromotions"].Elements())
      ids.push_back(static_cast<int>(offer["id"].AsInteger()));
    return ids;
  }

  /// The store's receipt for 20 diamonds, shown to the server by the player who paid, for that bundle of the shop.
  static Json Pay(WirePlayer& who, std::string_view receipt, std::int64_t bundle = Products::ShopBundle(101)) {
    // The receipt is for the product diamonds_20, which belongs to bundle 101; with another bundle
    // the server refuses it. The answer holds `result`, and either a paymentToken to be passed to
    // Buy or an error text.
    return who
        .Call("POST", "payments",
              {{"userID", std::to_string(who.Id)},
               {"receipt", std::string(receipt)},
               {"productID", "diamonds_20"},
               {"gameShopBundleID", std::to_string(bundle)}})
        .Body;
  }

  // True means that the server took the report, not that the offer changed: an "accept" after a
  // "decline" is taken too, and the offer stays away.
  bool Report(int promotion, std::string status) {
    return player
        .Call("PUT", "users/{user}/personalpromotions/" + std::to_string(promotion), {{"status", std::move(status)}})
        .Body["Success"]
        .AsBool();
  }

  int Build(int section) {
    return player
        .Ask<SCustomizationAddNewPlayerDataGroupResponse>(Msg::LongM(C_CUSTOMIZATION_ADD_NEW_PLAYER_DATA, section))
        .statusCode;
  }

  // Takes the plain numbers of section and spot, as the account stores them, and turns them into
  // the record ids that the message carries.
  int Put(int section, int spot, std::int64_t instance) {
    return player
        .Ask<SCustomizationSetGameItemResponse>(With<CCustomizationSetGameItem>([&](auto& put) {
          put.groupId = Clubhouse::SectionRecordId(section);
          put.slotId = Clubhouse::SpotRecordId(spot);
          put.gameItemInstanceId = instance;
        }))
        .statusCode;
  }
};

TEST_F(Economy, FurnitureIsBoughtOnceDeliveredByMailAndPlacedOnItsSpot) {
  const std::int64_t caller = Products::CatalogBundle(ItemId("BingoHall/c_bingo_caller_01"));
  EXPECT_EQ(Buy(caller, DeliveryType::mail), 0);
  EXPECT_EQ(player.Await<SAddCollectableComponent>().count, 0);
  // The purchase is charged when it is ordered, not when the mail is opened: 2500 - 750 leaves
  // 1750 coins.
  EXPECT_EQ(player.Await<SUpdatePlayerRating>().balance, 2500 - 750);
  Give(player, {{"TimberPlanks", 2}});
  // 1750 coins would cover another 750, so it is not for want of coins that the second order is
  // refused.
  EXPECT_EQ(Buy(caller), 1);

  const MailboxMessage delivery = player.Await<SMailboxNewMail>().message;
  EXPECT_EQ(delivery.rewardProductId, caller);
  EXPECT_EQ(ClaimMail(player, delivery.id), 0);
  // A mail pays out once. Without this second status, claiming again would add another piece of
  // furniture.
  EXPECT_EQ(ClaimMail(player, delivery.id), 4);
  const std::int64_t instance = player.Await<SAddGameItem>().itemInstanceId;
  // Its spot in the hall holds nothing yet: it is set up there, as if the game had asked for it.
  const auto placed = player.Await<SCustomizationSetGameItemResponse>();
  EXPECT_EQ(placed.statusCode, 0);
  EXPECT_EQ(placed.groupId, Clubhouse::SectionRecordId(9));
  EXPECT_EQ(placed.slotId, Clubhouse::SpotRecordId(92));
  EXPECT_EQ(placed.gameItemInstanceId, instance);

  // A second one finds the spot taken, and waits in the box.
  server->Change(player.Id, [&](Account& account) { server->Get<Mailbox>().Deliver(account, caller); });
  EXPECT_EQ(ClaimMail(player, player.Await<SMailboxNewMail>().message.id), 0);
  const std::int64_t second = player.Await<SAddGameItem>().itemInstanceId;
  EXPECT_FALSE(player.Has(S_CUSTOMIZATION_SET_GAME_ITEM_RESPONSE));
  EXPECT_EQ(server.AccountOf(player.Id).Sections.at(9).Placed.at(92), instance);

  // Another piece for that spot takes it, as it was chosen there; the one it replaces waits in the box.
  const std::int64_t other = Products::CatalogBundle(ItemId("BingoHall/c_bingo_caller_02"));
  server->Change(player.Id, [&](Account& account) { server->Get<Mailbox>().Deliver(account, other); });
  EXPECT_EQ(ClaimMail(player, player.Await<SMailboxNewMail>().message.id), 0);
  const std::int64_t replacing = player.Await<SAddGameItem>().itemInstanceId;
  const auto replaced = player.Await<SCustomizationSetGameItemResponse>();
  EXPECT_EQ(replaced.slotId, Clubhouse::SpotRecordId(92));
  EXPECT_EQ(replaced.gameItemInstanceId, replacing);
  EXPECT_EQ(server.AccountOf(player.Id).Sections.at(9).Placed.at(92), replacing);

  // The caller's spot is 92, so 91 does not take it although the player owns it.
  EXPECT_EQ(Put(9, 91, instance), 6);
  EXPECT_EQ(Put(9, 92, second), 0);
  // No piece with this instance number was given to the player, so there is nothing to place.
  EXPECT_EQ(Put(9, 92, instance + 100), 4);
  EXPECT_EQ(Put(10, 101, instance), 2);
  // Puts the first piece back in place of the second, so that the hall sent at the next sign-in
  // has to show this last change and not an earlier one.
  EXPECT_EQ(Put(9, 92, instance), 0);
  player.SignIn();
  const auto hall = player.Await<SCustomizationPlayerData>().data->at(Clubhouse::SectionRecordId(9));
  EXPECT_EQ(hall->customizationSlots->at(Clubhouse::SpotRecordId(92)).gameItemInstanceId, instance);
}

TEST_F(Economy, AnItemIsTakenOffItsSpotByRecordsAndPutBack) {
  const auto takeOff = [&](int spot) {
    return player.Ask<SCustomizationRemoveGameItemResponse>(With<CCustomizationRemoveGameItem>([&](auto& take) {
      take.groupId = Clubhouse::SectionRecordId(9);
      take.slotId = Clubhouse::SpotRecordId(spot);
    }));
  };
  // Looks through the whole section rather than at one spot, so that a piece left behind on
  // another spot, or standing on two, would show.
  const auto spotsHolding = [&](std::int64_t instance) {
    std::vector<int> spots;
    for (const auto& [spot, placed] : server.AccountOf(player.Id).Sections.at(9).Placed) {
      if (placed == instance) spots.push_back(spot);
    }
    return spots;
  };
  // The instance is copied before it is taken off, since the account no longer names it on the
  // spot afterwards.
  const auto table = server.AccountOf(player.Id).Sections.at(9).Placed.at(91);

  const SCustomizationRemoveGameItemResponse taken = takeOff(91);
  EXPECT_EQ(taken.statusCode, 0);
  EXPECT_EQ(taken.groupId, Clubhouse::SectionRecordId(9));
  EXPECT_EQ(taken.slotId, Clubhouse::SpotRecordId(91));
  // Instance 0 in the answer stands for a spot with nothing on it.
  EXPECT_EQ(taken.gameItemInstanceId, 0);
  EXPECT_THAT(spotsHolding(table), testing::IsEmpty());

  EXPECT_EQ(Put(9, 91, table), 0);
  EXPECT_THAT(spotsHolding(table), testing::ElementsAre(91));
  // Spot 92 is empty in a new hall, and taking from an empty spot still succeeds. Spot 99 gets an
  // error of its own instead.
  EXPECT_EQ(takeOff(92).statusCode, 0);
  EXPECT_EQ(takeOff(99).statusCode, 3);
  EXPECT_THAT(spotsHolding(table), testing::ElementsAre(91));
}

TEST_F(Economy, ARefusedPurchaseChangesAndPushesNothing) {
  const std::int64_t board = Products::CatalogBundle(ItemId("BingoHall/c_bingo_board_01"));
  // The fault is used up by one request: the first Buy gets 10, the following ones get the
  // server's own reasons, and the last Buy of the same board succeeds.
  server.Faults().Refuse(C_GAME_SHOP_BUY, 10);
  EXPECT_EQ(Buy(board), 10);
  EXPECT_EQ(Buy(Products::CatalogBundle(ItemId("BingoHall/c_bingo_longtable_01"))), 9);
  EXPECT_EQ(Buy(Products::CatalogBundle(ItemId("Trophy/c_trophy_cup_03"))), 7);
  EXPECT_EQ(Buy(Products::UtilityBundle(ItemId("Cafeteria/c_cafe_stove_01"))), 2);
  EXPECT_EQ(Buy(Products::LevelBundle(5)), 3);

  // Buy has taken its answers out of the inbox, so any message left would be a push that a refused
  // purchase must not cause.
  EXPECT_THAT(player.Inbox, testing::IsEmpty());
  EXPECT_EQ(Balance(player, "Coins"), 2500);
  EXPECT_EQ(Buy(board), 0);
}

TEST_F(Economy, APurchaseThatTheDiskCannotSaveIsAnsweredAsFailedAndChargesNothing) {
  AllowError("has failed");
  const std::int64_t board = Products::CatalogBundle(ItemId("BingoHall/c_bingo_board_01"));
  {
    // The disk is full only as long as this object lives. The block ends before the last purchase,
    // which has to be saved.
    const DiskFull full(0);
    // Which reason is given does not matter here, as long as the game is not told of a success
    // that would be lost.
    EXPECT_NE(Buy(board), 0);
  }
  EXPECT_THAT(player.Inbox, testing::IsEmpty());
  EXPECT_EQ(Balance(player, "Coins"), 2500);
  EXPECT_EQ(Buy(board), 0);
}

TEST_F(Economy, AReceiptIsGrantedOnceHoweverOftenItIsShown) {
  const std::int64_t diamonds = Products::ShopBundle(101);
  const auto pay = [&](WirePlayer& who, std::int64_t bundle) { return Pay(who, "r1", bundle); };
  // The receipt is for another product than bundle 103. The refusal must not use it up, as the
  // next line shows it again with the right bundle.
  EXPECT_FALSE(pay(player, Products::ShopBundle(103))["result"].AsBool());
  const std::string token = pay(player, diamonds)["paymentToken"].AsText();
  EXPECT_EQ(Buy(diamonds, DeliveryType::direct, "guess"), 2);
  // A token is bound to the bundle that was paid for, so a genuine one does not buy another.
  EXPECT_EQ(Buy(Products::ShopBundle(103), DeliveryType::direct, token), 2);
  EXPECT_EQ(Buy(diamonds, DeliveryType::direct, token), 0);
  EXPECT_EQ(pay(player, diamonds)["paymentToken"].AsText(), token);
  // The repeated purchase is answered with success, because the game may have missed the first
  // answer, but the balance below grows by 20 and not by 40.
  EXPECT_EQ(Buy(diamonds, DeliveryType::direct, token), 0);

  EXPECT_EQ(Balance(player, "Diamonds"), 25 + 20);
  WirePlayer thief(server);
  EXPECT_FALSE(pay(thief, diamonds)["result"].AsBool());
  // Also once the server has started again.
  server.Stop();
  // The restart shows that the used receipt is read back from disk and not merely remembered by
  // the running server.
  server.Start();
  EXPECT_FALSE(pay(thief, diamonds)["result"].AsBool());
}

TEST_F(Economy, AnAccountKeepsItsLastDeliveriesAndEveryReceiptStaysUsed) {
  const std::int64_t diamonds = Products::ShopBundle(101);
  const auto pay = [&](int receipt) { return Pay(player, fmt::format("receipt-{}", receipt), diamonds); };
  std::vector<std::string> tokens;
  for (int i = 0; i < 30; ++i) {
    tokens.push_back(pay(i)["paymentToken"].AsText());
    ASSERT_EQ(Buy(diamonds, DeliveryType::direct, tokens.back()), 0);
  }
  // Thirty payments have been delivered, but the account keeps eight at most, so it does not grow
  // with every purchase. That a receipt was used has to be remembered apart from the account's
  // payments.
  EXPECT_LE(server.AccountOf(player.Id).Payments.size(), 8u);
  // A game that did not hear the answer to its last purchase asks again, and hears a success without a second gift.
  EXPECT_EQ(pay(29)["paymentToken"].AsText(), tokens[29]);
  EXPECT_EQ(Buy(diamonds, DeliveryType::direct, tokens[29]), 0);
  // The first receipt is refused, and so is its token.
  EXPECT_EQ(pay(0)["error"].AsText(), "The receipt has been used.");
  EXPECT_EQ(Buy(diamonds, DeliveryType::direct, tokens[0]), 2);
  // Thirty purchases of 20 on top of 25 make 625. The repeat with the last token and the refused
  // first one add nothing.
  EXPECT_EQ(Balance(player, "Diamonds"), 25 + 30 * 20);

  // An older server kept every delivered payment with its account, and their receipts nowhere else.
  server->Change(player.Id, [](Account& account) {
    for (int i = 100; i < 120; ++i)
      account.Payments[fmt::format("old-{}", i)] = {Secrets::Hash(fmt::format("receipt-{}", i)), 101, true};
  });
  // The restart has to do two things with the twenty old entries: cut the account's list to eight,
  // and remember the receipts of those it drops.
  server.Stop();
  server.Start();
  EXPECT_LE(server.AccountOf(player.Id).Payments.size(), 8u);
  // One receipt from this server's own record and both ends of the old range, so that entries
  // dropped and entries kept by the restart are likely to be covered alike.
  for (const int receipt : {0, 100, 119}) EXPECT_EQ(pay(receipt)["error"].AsText(), "The receipt has been used.");
  // A receipt that was never shown is still accepted, so the refusals above are not for every
  // receipt.
  EXPECT_TRUE(pay(120)["result"].AsBool());
}

TEST_F(Economy, OnlyAFewPaymentsWaitForTheirPurchase) {
  const std::int64_t diamonds = Products::ShopBundle(101);
  const auto pay = [&](int receipt) { return Pay(player, fmt::format("receipt-{}", receipt), diamonds); };
  std::vector<std::string> tokens;
  for (int i = 0; i < 20; ++i) tokens.push_back(pay(i)["paymentToken"].AsText());
  EXPECT_EQ(pay(20)["error"].AsText(), "Too many payments wait for their purchase.");
  // Showing a waiting receipt again is not a new payment: even with all twenty places taken it
  // returns the token it had.
  EXPECT_EQ(pay(3)["paymentToken"].AsText(), tokens[3]);
  EXPECT_EQ(Buy(diamonds, DeliveryType::direct, tokens[3]), 0);
  // The purchase above has freed one place. Receipt 20 goes through now, so its earlier refusal
  // did not mark it as used.
  EXPECT_TRUE(pay(20)["result"].AsBool());
}

// Receipts cost nothing here, and each delivery is kept with the account until it is unpacked.
TEST_F(Economy, OnlyAFewDeliveriesWaitToBeUnpacked) {
  const std::int64_t diamonds = Products::ShopBundle(101);
  const auto payAndBuy = [&](int receipt) {
    return Buy(diamonds, DeliveryType::mail,
               Pay(player, fmt::format("receipt-{}", receipt), diamonds)["paymentToken"].AsText());
  };
  // Each payment is followed at once by its purchase, so the limit on waiting payments is not met
  // and the one on deliveries is.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(payAndBuy(i), 0) << i;
  const std::string token = Pay(player, "receipt-50", diamonds)["paymentToken"].AsText();
  EXPECT_EQ(Buy(diamonds, DeliveryType::mail, token), 2);

  // The payment waits, and goes through once a delivery has been unpacked.
  const auto isWaiting = [](const Mail& mail) { return mail.Title.empty() && mail.Body.empty() && !mail.Claimed; };
  const auto delivery = std::ranges::find_if(server.AccountOf(player.Id).Mails, isWaiting);
  EXPECT_EQ(ClaimMail(player, delivery->Id), 0);
  EXPECT_EQ(Buy(diamonds, DeliveryType::mail, token), 0);
  // Fifty less the one that was unpacked, plus the one that then went through, make fifty again.
  EXPECT_EQ(std::ranges::count_if(server.AccountOf(player.Id).Mails, isWaiting), 50);
}

TEST_F(Economy, LevelsPayTheirGiftsAndOpenDistrictsWhereOneCanTrade) {
  const auto trade = [&](int amount) {
    return player
        .Ask<STownMapTrade>(
            With<CTownMapTrade>([&](auto& request) { request.nodeId = 1, request.tradeAmount = amount; }))
        .statusCode;
  };
  EXPECT_EQ(Build(100), 0);
  // The same section cannot be added twice, and section 101 is out of reach until the player has
  // gained levels. The two cases have different codes.
  EXPECT_EQ(Build(100), 3);
  EXPECT_EQ(Build(101), 1);
  EXPECT_EQ(trade(1), 4);

  Give(player, {}, 700);
  player.Send(Msg(C_CLAIM_LEVEL_UP_GIFT));
  // One claim pays for all the levels gained: the answer names level 5, and the four gifts on the
  // way there are counted below.
  EXPECT_EQ(player.Await<Msg::Int>(S_LEVEL_UP_GIFT_CLAIMED).value, 5);
  EXPECT_EQ(Build(101), 0);
  // The gifts come to 1900 and the sections that were built cost 1200, so 2500 becomes 3200.
  const std::int64_t coins = 2500 + (400 + 450 + 500 + 550) - 1200;
  EXPECT_EQ(Balance(player, "Coins"), coins);

  EXPECT_EQ(trade(-1), 2);
  EXPECT_EQ(trade(4), 0);
  // The limit is 5 and four are gone, so two are more than the one that is left. A trade that is
  // too large is refused as a whole, not cut down, as the limit of 1 below shows.
  EXPECT_EQ(trade(2), 5);
  player.SignIn();
  const auto option = player.Await<STownMapNodes>().tradeNodes->at(0).tradeOptions->at(0);
  EXPECT_EQ(option.purchaseLimit, 1);
  // The price of one is cut to a whole number before it is multiplied. With a multiplier of 1.337
  // it would be 267 each and 1068 for four, whereas cutting last would give 1069.
  EXPECT_EQ(Balance(player, "Coins"), coins - 4 * static_cast<int>(200 * option.costMultiplier));
  // The next trade brings the full limit back, whatever was bought of the last one.
  EXPECT_EQ(player.Await<STownMapNewTradeNotify>(31min).tradeOptions->at(0).purchaseLimit, 5);
}

TEST_F(Economy, EnergyAndRoomRewardsBuildUpToTheirLimits) {
  const auto claim = [&](std::int16_t count) {
    return player.Ask<SClaimClubhouseReward>(With<CClaimClubhouseReward>(
        [&](auto& c) { c.customizationPlayerGroupId = Clubhouse::SectionRecordId(9), c.claimedCount = count; }));
  };
  // Some energy has to be missing, or there would be nothing to build up. The ASSERT leaves only
  // this lambda, not the test.
  server->Change(player.Id,
                 [&](Account& account) { ASSERT_TRUE(server->Get<Wallet>().Take(account, {{"Energy", 5}})); });
  EXPECT_EQ(player.Await<SClubhouseNewRewardNotify>(6min).rewardsCount, 1);
  EXPECT_EQ(Balance(player, "Energy"), 27);

  player.Disconnect();
  // Time passes while the player is away, in steps of an hour, and far more of it than either
  // limit needs.
  StepFor(24h, 1h);
  player.SignIn();
  EXPECT_EQ(Balance(player, "Energy"), 30);
  // The first reward came within six minutes, but a whole day leaves no more than three.
  EXPECT_THAT(*player.Await<SClubhouseRewards>().sectionsRewardsCount,
              testing::ElementsAre(testing::Pair(Clubhouse::SectionRecordId(9), 3)));
  // Asking for more than there are is refused and pays nothing, so all three are still there for
  // the next claim, at 40 coins each.
  EXPECT_EQ(claim(4).statusCode, 2);
  EXPECT_EQ(claim(3).reward->coins, 120);
  StepFor(3s);
  EXPECT_EQ(claim(1).statusCode, 2);
}

TEST_F(Economy, TwoPlayersBecomeFriendsVisitAndSendOneGiftADay) {
  WirePlayer other(server);
  const auto visit = [&] {
    return player.Ask<SVisitClubHouse>(With<CVisitClubhouse>([&](auto& request) { request.friendUID = other.Id; }));
  };
  const auto sendGift = [&] {
    return player
        .Ask<SGiftSend>(With<CGiftSend>([&](auto& gift) {
          gift.recipients = std::vector<std::int64_t>{other.Id}, gift.productId = Products::GiftBundle(1);
        }))
        .giftStatusCodes->at(other.Id);
  };

  // The answer to the one who asks and the notice to the one who is asked carry different
  // attributes; 1 appears on a friendship that both sides agreed to.
  EXPECT_EQ(player.Ask<SAddBuddy>(Msg::Str(C_ADD_BUDDY, other.Name)).attributes, 0x20002);
  EXPECT_EQ(other.Await<SAddBuddy>().attributes, 2);
  // The player tries to accept the request that the player sent. It must not make a friendship, so
  // the visit and the gift below are still refused.
  player.Send(With<CAckAddBuddy>([&](auto& answer) { answer.bid = other.Id, answer.accept = true; }));
  EXPECT_EQ(visit().status, 1);
  EXPECT_EQ(sendGift(), 3);

  other.Send(With<CAckAddBuddy>([&](auto& answer) { answer.bid = player.Id, answer.accept = true; }));
  EXPECT_EQ(player.Await<SAddBuddy>().attributes, 1);
  EXPECT_EQ(visit().playerItems->size(), 1u);
  EXPECT_EQ(sendGift(), 0);
  EXPECT_EQ(sendGift(), 5);
  const std::int64_t gift = other.Await<SGiftNotify>().gift->id;
  // The same gift is listed twice in one claim. It is answered once and paid once: the balance
  // goes from 2500 to 2550, not to 2600.
  EXPECT_EQ(other.Ask<SGiftClaim>(With<CGiftClaim>([&](auto& claim) { claim.giftIds = std::vector{gift, gift}; }))
                .statusCodes->at(gift),
            0);
  EXPECT_EQ(Balance(other, "Coins"), 2550);

  // Clears older notices about the friend, so that the next SUpdateBuddy is the one caused by the
  // disconnection.
  player.Inbox.clear();
  other.Disconnect();
  EXPECT_FALSE(player.Await<SUpdateBuddy>().online);
  // The gift list comes again when the new day begins, within the 13 hours allowed here, and with
  // it the right to send another gift, even to a friend who is offline.
  player.Await<SGiftList>(13h);
  EXPECT_EQ(sendGift(), 0);
}

TEST_F(Economy, StrangersCannotFillAFriendListAndTheirRequestsExpire) {
  server->Get<World>().Social.BuddyLimit = 5;
  WirePlayer friendly(server);
  std::vector<std::unique_ptr<WirePlayer>> strangers;
  // Empties the inbox first, so that the answer seen is the one to this request. A refusal arrives
  // as another message, S_ADD_BUDDY_FAILED, and gives false.
  const auto ask = [&](WirePlayer& who, const std::string& name) {
    who.Inbox.clear();
    who.Send(Msg::Str(C_ADD_BUDDY, name));
    Headless::Settle();
    return who.Has(S_ADD_BUDDY);
  };
  for (int i = 0; i < 21; ++i) {
    // The players are held by pointer, so they stay where they are while the vector grows.
    WirePlayer& stranger = *strangers.emplace_back(std::make_unique<WirePlayer>(server));
    // Requests 0 to 19 are let through and the twenty-first is refused, which is the bound on how
    // many may wait for one player.
    EXPECT_EQ(ask(stranger, player.Name), i < 20) << i;
  }
  EXPECT_EQ(strangers.back()->Await<Msg::Str>(S_ADD_BUDDY_FAILED).value, player.Name);
  // The player's own request still goes out, and may be answered.
  EXPECT_TRUE(ask(player, friendly.Name));
  player.Inbox.clear();
  friendly.Send(With<CAckAddBuddy>([&](auto& answer) { answer.bid = player.Id, answer.accept = true; }));
  EXPECT_EQ(player.Await<SAddBuddy>().attributes, 1);

  // Nobody answers the strangers, whose requests are withdrawn after two weeks.
  StepFor(24h * 14 + 1h, 12h);
  player.SignIn();
  // The one entry left is the friend who accepted. The twenty requests no longer show.
  EXPECT_EQ(player.Await<SBuddyList>().addList->size(), 1u);
  // This stranger was the one refused above, so the withdrawn requests have made room again.
  EXPECT_TRUE(ask(*strangers.back(), player.Name));
  strangers.front()->SignIn();
  // The request is gone on the side of the one who asked as well.
  EXPECT_THAT(*strangers.front()->Await<SBuddyList>().addList, testing::IsEmpty());
}

TEST_F(Economy, AResidentAcceptsAtOnceAndIsNoLongerSuggested) {
  // The name is found whatever its capitals, and attributes of 1 mean a friendship at once, with
  // no request left waiting.
  EXPECT_EQ(player.Ask<SAddBuddy>(Msg::Str(C_ADD_BUDDY, "ilvara")).attributes, 1);
  player.Send(Msg::Str(C_ADD_BUDDY, "Nobody"));
  EXPECT_EQ(player.Await<Msg::Str>(S_ADD_BUDDY_FAILED).value, "Nobody");

  const Json suggested =
      player.Call("GET", "users/{user}/friends/suggestion", {{"limit", "99"}}).Body["suggestedFriends"];
  EXPECT_EQ(suggested.Elements().size(), 29u);
  // Searches the whole answer as text, so the name would be found in whichever field it stood.
  EXPECT_THAT(suggested.Dump(), Not(testing::HasSubstr("Ilvara")));
}

TEST_F(Economy, SuggestionsLookAtAboutAsManyPlayersAsTheyGiveAmongThousands) {
  EXPECT_EQ(player.Ask<SAddBuddy>(Msg::Str(C_ADD_BUDDY, "ilvara")).attributes, 1);
  Store& store = server->Get<Store>();
  // One transaction for all of them, so that the 20,000 accounts are not saved one by one.
  store.Transact([&] {
    for (int i = 0; i < 20000; ++i) {
      Account& filler = store.Create();
      filler.Name = fmt::format("Filler{}", filler.Id);
    }
  });
  // What a draw looks at, counted, rather than timed: a walk of every account would look at all 20,000.
  int looked = 0;
  // The condition turns down every other account, so 25 accepted ones take 50 looks. The bound of
  // 60 leaves ten to spare, and a set shows that no account is drawn twice.
  const auto drawn = store.Draw(25, [&](const Account&) { return ++looked % 2 == 0; });
  EXPECT_EQ(drawn.size(), 25u);
  EXPECT_LE(looked, 60);
  EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 25u);

  // As many as were asked for, each once, and neither the player nor a friend.
  std::vector<std::int64_t> suggested;
  const Json answer = player.Call("GET", "users/{user}/friends/suggestion", {{"limit", "25"}}).Body;
  for (const Json& each : answer["suggestedFriends"].Elements()) suggested.push_back(each["userId"].AsInteger());
  ASSERT_EQ(suggested.size(), 25u);
  EXPECT_EQ(std::set(suggested.begin(), suggested.end()).size(), 25u);
  EXPECT_THAT(suggested, testing::Not(testing::Contains(player.Id)));
  EXPECT_THAT(suggested, testing::Not(testing::Contains(store.FindByName("ilvara")->Id)));
  // A game asks for a dozen or two; nobody is sent thousands.
  EXPECT_EQ(player.Call("GET", "users/{user}/friends/suggestion", {{"limit", "5000"}})
                .Body["suggestedFriends"]
                .Elements()
                .size(),
            100u);
}

TEST_F(Economy, TheShopsSaleRunsOutOnItsDayItsOneOffIsSoldOnceAndItsFurnitureWaitsForItsLevel) {
  const auto& products = server->Get<Products>();
  const auto chest = products.ProductFor(server.AccountOf(player.Id), Products::ShopBundle(501));
  ASSERT_TRUE(chest.lifetime && chest.purchaseLimit);
  // The end is a multiple of 604,800 seconds, so it falls on a fixed weekly boundary and does not
  // depend on when the server started or the account was made.
  EXPECT_EQ(chest.lifetime->endDate % (7 * 24 * 3600), 0);
  EXPECT_GT(chest.lifetime->endDate, Now());
  EXPECT_EQ(chest.info.tags->at(0).type, 1);
  EXPECT_EQ(chest.purchaseLimit->value, 1);
  EXPECT_FALSE(products.ProductFor(server.AccountOf(player.Id), Products::ShopBundle(101)).constraint);

  const std::int64_t stand = Products::ShopBundle(404);
  EXPECT_EQ(products.ProductFor(server.AccountOf(player.Id), stand).constraint->at(0)->min, 3);
  Give(player, {{"Diamonds", 100}});
  // The diamonds are given beforehand, so it is the level of 3 that refuses the purchase. The same
  // balance suffices once the experience is there.
  EXPECT_EQ(Buy(stand), 1);
  server->Change(player.Id, [&](Account& account) { account.Experience += 2000; });
  EXPECT_EQ(Buy(stand), 0);
  // Unlike the chest, the stand has no limit on how often it is bought.
  EXPECT_EQ(Buy(stand), 0);
  EXPECT_EQ(player.Await<SAddGameItem>().itemId, ItemId("Entrance/c_entrance_giftstand_03"));
}

TEST_F(Economy, ASaleThatRunsOutBeginsAgainAndThePlayersWhoAreOnlineHearOfItsNewEnd) {
  const std::int64_t chest = Products::ShopBundle(501);
  const std::int64_t end = server->Get<Products>().ProductFor(server.AccountOf(player.Id), chest).lifetime->endDate;
  player.Inbox.clear();
  // Stops a minute before the end, where nothing may have been sent yet. The update then has to
  // come within three minutes.
  StepFor(Seconds(end - Now() - 60), 1min);
  EXPECT_FALSE(player.Has(S_GAME_SHOP_UPDATE));

  const auto update = player.Await<SGameShopUpdate>(3min);
  ASSERT_EQ(update.updated->size(), 1u);
  EXPECT_EQ(update.updated->at(0).id, chest);
  // The new sale starts exactly where the old one ended, however late the server notices, so the
  // weeks neither drift nor leave a gap.
  EXPECT_EQ(update.updated->at(0).lifetime->startDate, end);
  EXPECT_EQ(update.updated->at(0).lifetime->endDate, end + 7 * 24 * 3600);
  // What is not renewed, nor bought, stays as it was.
  EXPECT_FALSE(update.added);
  EXPECT_FALSE(update.removed);
  StepFor(1h, 1min);
  EXPECT_FALSE(player.Has(S_GAME_SHOP_UPDATE));

  // One who was away hears of it with the whole shop, when signing in again.
  player.Disconnect();
  // A further week passes another end of the sale, which the player misses.
  StepFor(7 * 24h, 1h);
  player.SignIn();
  StepFor(5s);
  EXPECT_TRUE(player.Has(S_GAME_SHOP_PRODUCTS));
  EXPECT_FALSE(player.Has(S_GAME_SHOP_UPDATE));
}

TEST_F(Economy, PromotionsAreOfferedFromTheirLevelUntilTheyAreDeclinedBoughtOrOver) {
  const auto offers = [&] { return Offers(); };
  const auto report = [&](int id, std::string status) { return Report(id, std::move(status)); };
  server->Change(player.Id, [&](Account& account) { account.Experience += 100; });
  EXPECT_THAT(offers(), testing::IsEmpty()) << "a new account";
  // An account counts as new for its first day; 25 hours takes it just past that.
  server->Change(player.Id, [&](Account& account) { account.CreatedAt -= 25 * 3600; });
  EXPECT_THAT(offers(), testing::ElementsAre(1, 2, 3, 4, 5));

  EXPECT_TRUE(report(1, "trigger"));
  EXPECT_TRUE(report(2, "decline"));
  EXPECT_TRUE(report(3, "buy"));
  EXPECT_TRUE(report(4, "abort"));
  // "sold" is not a status the server knows, and promotion 9 is not one it has. Both are refused,
  // and neither disturbs the offers.
  EXPECT_FALSE(report(4, "sold"));
  EXPECT_FALSE(report(9, "trigger"));
  EXPECT_TRUE(report(2, "accept"));
  server->Change(player.Id, [&](Account& account) { account.Promotions.at(5).OfferedAt -= 400 * 3600; });
  // Two was declined, and accepting it later does not bring it back; three was bought; five ran
  // out, as it was offered 400 hours ago. Triggered and aborted offers remain.
  EXPECT_THAT(offers(), testing::ElementsAre(1, 4));
  // Sold, it is offered no more, before the game has reported it.
  EXPECT_EQ(Buy(Products::ShopBundle(704), DeliveryType::direct, ""), 0);
  EXPECT_THAT(offers(), testing::ElementsAre(1));
}

TEST_F(Economy, ANewcomerIsOfferedTheShopAndEnergyPromotionsAtTheFirstAsk) {
  // Changes the settings of the running server. Without this, a new account is offered nothing, as
  // the test above shows.
  server->Get<Settings>().OfferPromotionsToNewcomers = true;
  EXPECT_THAT(Offers(), testing::ElementsAre(2, 3, 4));
  // Welcome back, and the lounge, wait for a player of some days and levels.
  server->Change(player.Id, [&](Account& account) {
    account.Experience += 100;
    account.CreatedAt -= 25 * 3600;
  });
  EXPECT_THAT(Offers(), testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Economy, APromotionsBundleIsSoldOnlyWhileItsOfferStandsAndOnce) {
  const std::int64_t coins = Products::ShopBundle(702);
  const std::int64_t energy = Products::ShopBundle(703);
  const std::int64_t refill = Products::ShopBundle(704);
  Give(player, {{"Diamonds", 200}}, 100);
  const auto pay = [&](const std::string& receipt) {
    return player
        .Call("POST", "payments",
              {{"userID", std::to_string(player.Id)},
               {"receipt", receipt},
               {"productID", "promo_comeback"},
               {"gameShopBundleID", std::to_string(Products::ShopBundle(701))}})
        .Body;
  };
  // The diamonds have been given already, so the refusal is due to the missing offer.
  EXPECT_EQ(Buy(coins), 1) << "never offered";
  EXPECT_FALSE(pay("r1")["result"].AsBool()) << "never offered";

  server->Change(player.Id, [&](Account& account) { account.CreatedAt -= 25 * 3600; });
  EXPECT_THAT(Offers(), testing::ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(Buy(coins), 0);
  EXPECT_EQ(Buy(coins), 1) << "a second time";
  EXPECT_TRUE(Report(3, "decline"));
  EXPECT_EQ(Buy(energy), 1) << "declined";
  // 169 hours is one more than seven days, so the offer has just run out. Lowering OfferedAt ages
  // this offer and leaves the account and the other offers alone.
  server->Change(player.Id, [&](Account& account) { account.Promotions.at(4).OfferedAt -= 169 * 3600; });
  EXPECT_EQ(Buy(refill), 1) << "over";
  // Of the four attempts with diamonds after the offer, one went through, for 30: 225 becomes 195.
  EXPECT_EQ(Balance(player, "Diamonds"), 25 + 200 - 30);

  // Paid for within the offer, it is delivered once the game asks, and the same receipt keeps its token.
  const std::string token = pay("r2")["paymentToken"].AsText();
  ASSERT_FALSE(token.empty());
  // One payment is already waiting for this bundle. A second receipt is turned away before the
  // player can pay twice for something sold once.
  EXPECT_FALSE(pay("r4")["result"].AsBool()) << "paid for, and waiting for its purchase";
  EXPECT_EQ(Buy(Products::ShopBundle(701), DeliveryType::direct, token), 0);
  EXPECT_EQ(pay("r2")["paymentToken"].AsText(), token);
  EXPECT_FALSE(pay("r3")["result"].AsBool()) << "bought";
  // The 80 diamonds of the bundle are added once, though its receipt was shown again after the
  // purchase: 195 becomes 275.
  EXPECT_EQ(Balance(player, "Diamonds"), 25 + 200 - 30 + 80);
}

TEST_F(Economy, APromotionsPriceLineIsInTheLanguageOfTheParametersAndElseInEnglish) {
  server->Change(player.Id, [&](Account& account) {
    account.Experience += 100;
    account.CreatedAt -= 25 * 3600;
  });
  const auto priceLines = [&](const char* language) {
    player.Send(With<CQueryParams>([&](auto& query) { query.language = language; }));
    // The language has to have reached the server before the offers are asked for, and the end of
    // the parameters shows that it has.
    player.Await(S_END_PARAMS);
    std::vector<std::string> lines;
    const Json reply = player.Call("GET", "users/{user}/personalpromotions").Body;
    for (const Json& offer : reply["PersonalPromotions"].Elements()) {
      lines.push_back(offer["layoutSettings"]["priceText"].AsText());
    }
    return lines;
  };
  // The lines follow the order of the promotions, 1 to 5; those without a price text give an empty
  // one. The mark for the price is left as it is, for the game to fill in.
  EXPECT_THAT(priceLines("de"), testing::ElementsAre("Nur <price>!", "", "<price> statt 30", "", ""));
  EXPECT_THAT(priceLines("fr"), testing::ElementsAre("Only <price>!", "", "<price> instead of 30", "", ""));
  EXPECT_THAT(priceLines("en"), testing::ElementsAre("Only <price>!", "", "<price> instead of 30", "", ""));
}

}  // namespace
}  // namespace Testing
