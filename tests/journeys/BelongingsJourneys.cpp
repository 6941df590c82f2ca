// What a player owns, builds and buys, through the game's services against the local server.

#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/rewards/ISectionRewardService.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "clubhouse/utility/IUtilityItemService.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "platform/outside/LocalStore.h"
#include "profile/avatars/IAvatarService.h"
#include "profile/player/AccountInfo.h"
#include "profile/player/IPTDProfileModel.h"
#include "profile/player/IProfileService.h"
#include "profile/player/ProfileServiceModel.h"
#include "protocol/common/BuddyCommands.h"
#include "protocol/common/GiftCommands.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"
#include "shop/IShopService.h"
#include "shop/ShopSignals.h"
#include "shop/catalog/IShopModel.h"
#include "shop/purchasing/PriceResolver.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/friends/IPTDFriendService.h"
#include "social/gifts/GiftServiceModel.h"
#include "social/gifts/IGiftService.h"
#include "social/inbox/IInboxService.h"
#include "support/journey/Journey.h"
#include "support/server/WirePlayer.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Clubhouse;
using namespace CV::Framework::Shop;
using namespace Nio::Protocol;

// The spot is looked up in the Entrance section, and the same number goes into the place and
// remove requests, so it has to stay a spot that takes the gift stand.
constexpr int GiftStandSpot = 124;
// InterruptedPurchase expects exactly 110 more diamonds from this product, so another product here
// needs another sum there.
constexpr const char* StoreProduct = "diamonds_110";

// The helpers look at the same belongings from two sides: Held asks the server's account and Shown
// asks the game's own services. Comparing the two proves that a change has reached the game and
// that the game has not merely guessed it.
class Belongings : public Journey {
 protected:
  /// Of the account on the server.
  std::int64_t Held(const std::string& currency) const {
    // The user is asked for at each call, so after a change of account this reads the new one's
    // balance.
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }

  static std::int64_t Shown(CurrencyType currency) { return Get<IInventoryService>().GetCurrencyCount(currency); }
  // The result is dereferenced at once, so the type has to be one that the model has.
  static PtdSectionEntity& Section(int type) { return *Get<IClubHouseService>().Model().FindSection(type); }

  // The grant is made straight on the server, with no request from the game. The frames afterwards
  // let the game take the change in before a test reads it. Empty amounts with experience, as in
  // Give({}, 100), raise the experience alone.
  void Give(const Server::Amounts& amounts, std::int64_t experience = 0) {
    server->Change(UserId(), [&](auto& account) { server->Get<Server::Wallet>().Give(account, amounts, experience); });
    StepFrames(5);
  }

  // The asset's name is turned into the item's id through the game's inventory, the server grants
  // that id, and the entity is then read back from the game. If nothing has arrived after the five
  // frames, at(0) throws. Where the player already has copies, the first one is returned, which
  // need not be the new one.
  ClubItemEntity& GiveItem(std::string_view asset) {
    const auto id = Get<IInventoryService>().GetItemIdByAssetName(asset);
    server->Change(UserId(),
                   [&](auto& account) { server->Get<Server::Wallet>().GiveItem(account, static_cast<int>(id)); });
    StepFrames(5);
    return *Get<IInventoryService>().GetItemEntitiesByClubItemId(id).at(0);
  }

  // False means either a refusal or no answer within the wait. The order matters: the result is
  // read only once the request has completed.
  static bool Agreed(const Task<bool>& request) {
    return StepUntil([&] { return request.IsCompleted(); }) && request.Result();
  }

  // Turns the service's callback into a task that Agreed can wait for. The callback holds its own
  // copy of the completion source, so an answer that comes after the wait has ended does not reach
  // into a local that is gone.
  static bool Build(int type) {
    const TaskCompletionSource<bool> built;
    Get<IClubHouseService>().BuildSection(
        *Section(type).Data(), {Lifetime::Forever(), [built](bool success) { built.TrySetResult(success); }});
    return Agreed(built.GetTask());
  }

  // Goes through every tab and buys the first bundle that resolves to the store product. It only
  // starts the purchase: the test still has to answer the store's sheet.
  static void BuyDiamonds() {
    for (const auto& tab : Get<IShopModel>().InGameShopCategory()->Subcategories()) {
      for (const auto& bundle : tab->Bundles()) {
        if (Get<IPriceResolver>().TryGetStoreProductId(*bundle) != StoreProduct) continue;
        return Get<IShopService>().Buy(bundle, {.DeliveryType = Nio::DeliveryType::direct});
      }
    }
    // FAIL leaves only this helper, and the test that called it runs on with the failure recorded.
    FAIL() << "The shop does not sell " << StoreProduct;
  }

  // A purchase that the store still holds open has a transaction id, and an empty one means that
  // nothing is waiting. The product must be known to the store already, which the test asserts
  // before its first use of this.
  static bool IsPendingInStore() { return !Get<IStore>().WithId(StoreProduct)->TransactionId.empty(); }
};

TEST_F(Belongings, ANewPlayerHasTheServersBalancesAndEveryItemHasItsArt) {
  Arrive();
  for (const CurrencyType currency :
       {CurrencyType::Coins, CurrencyType::Diamonds, CurrencyType::Energy, CurrencyType::TimberPlanks}) {
    // Without this check, two sides that both say zero would pass the comparison below.
    EXPECT_GT(Shown(currency), 0) << EnumName(currency);
    EXPECT_EQ(Shown(currency), Held(EnumName(currency))) << EnumName(currency);
  }
  // The log is worth reading only once the items have been set up; before that, a missing item
  // could not have been reported yet.
  EXPECT_TRUE(StepUntil([] { return Get<IInventoryService>().ClubItemsInitialized(); }));
  EXPECT_FALSE(WasLogged("club item missing"));
  EXPECT_TRUE(StepUntil([] { return *Section(SectionTypes::Entrance).IsUnlocked(); }));
  EXPECT_TRUE(Section(SectionTypes::BingoHall).GetItemSpotEntity(91)->HasItem());
  EXPECT_TRUE(StepUntil([] { return *Get<CV::Framework::Profile::IAccountInfo>().IsCvAccount() == false; }));
}

TEST_F(Belongings, ASectionIsRefusedBelowItsLevelAndBuiltAfterTheLevelUp) {
  Arrive();
  // Announced before the attempt, because the refused build logs this error.
  ExpectError("[CustomizationManager] response error");
  EXPECT_FALSE(Build(SectionTypes::Lounge));

  // Taken before the level-up, so that the sum at the end covers both the gift and the price.
  const std::int64_t coins = Shown(CurrencyType::Coins);
  Give({}, 100);
  EXPECT_TRUE(*Section(SectionTypes::Lounge).HasLevelReached());
  Get<CV::Framework::Profile::IProfileService>().ClaimLevelUpGift();
  // The build waits until the claim has come back, so that the gift's coins are already in the
  // balance it draws on.
  EXPECT_TRUE(StepUntil([] { return *Get<CV::Framework::Profile::ProfileServiceModel>().LastClaimedLevel == 2; }));

  EXPECT_TRUE(Build(SectionTypes::Lounge));
  EXPECT_TRUE(*Section(SectionTypes::Lounge).IsUnlocked());
  // The gift brings 400 coins and the Lounge takes 900, so the player ends 500 below the starting
  // balance.
  EXPECT_EQ(Shown(CurrencyType::Coins), coins + 400 - 900);
  EXPECT_EQ(Shown(CurrencyType::TimberPlanks), 0);
}

TEST_F(Belongings, AnItemIsPlacedUsedAndTakenOff) {
  Arrive();
  ASSERT_TRUE(StepUntil([] { return *Section(SectionTypes::Entrance).IsUnlocked(); }));
  const auto spot = Section(SectionTypes::Entrance).GetItemSpotEntity(GiftStandSpot);
  const ClubItemEntity& stand = GiveItem("Entrance/c_entrance_giftstand_02");

  // The drop uses itself up on one request: the first placing gets no agreement and must leave the
  // spot empty, while the very same call after it succeeds.
  server.Faults().Drop(C_CUSTOMIZATION_SET_GAME_ITEM);
  EXPECT_FALSE(Agreed(Get<IClubHouseService>().NotifyItemSwapped(GiftStandSpot, stand)));
  EXPECT_FALSE(spot->HasItem());
  EXPECT_TRUE(Agreed(Get<IClubHouseService>().NotifyItemSwapped(GiftStandSpot, stand)));

  Get<IUtilityItemService>().UseUtilityItem(stand.Data->Id, nullptr);
  // Both counts are waited for in one condition, so a state in which only one of them has changed
  // does not pass.
  EXPECT_TRUE(StepUntil([] { return Shown(CurrencyType::Present) == 2 && Shown(CurrencyType::Supplies) == 0; }));
  EXPECT_TRUE(Agreed(Get<IClubHouseService>().NotifyItemRemoved(GiftStandSpot, stand)));
  EXPECT_FALSE(spot->HasItem());
}

TEST_F(Belongings, AFurnishedRoomEarnsARewardThatCanBeClaimed) {
  Arrive();
  // A reference to the live collection, so the waits below see rewards come and go.
  const auto& bubbles = Get<ISectionRewardServiceModel>().SectionRewards();
  // The reward takes minutes to come up, hence the long limit and the coarse step: six minutes at
  // 500 ms are about 720 steps.
  ASSERT_TRUE(StepUntil([&] { return !bubbles.IsEmpty(); }, 6min, 500ms));
  const std::int64_t coins = Shown(CurrencyType::Coins);
  Get<ISectionRewardService>().ClaimSectionReward(bubbles[0], nullptr);
  EXPECT_TRUE(StepUntil([&] { return bubbles.IsEmpty() && Shown(CurrencyType::Coins) == coins + 40; }, 2s));
}

TEST_F(Belongings, AnUploadedAvatarIsServedUnderThePlayersName) {
  using namespace CV::Framework::Avatars;
  Arrive();
  // The avatar callbacks are bound to this scope and end with the test.
  const Scope test;
  const auto load = [&] {
    std::optional<Sprite> avatar;
    Get<IAvatarService>().QueueLoadAvatar(
        {.UserName = *Get<IUserModel>().UserName(), .OnLoaded = {test, [&](Sprite sprite) { avatar = sprite; }}});
    // Having an answer is not enough: the sprite that came must be a valid one too.
    EXPECT_TRUE(StepUntil([&] { return avatar.has_value(); }) && *avatar);
    // Encoding to PNG gives bytes that can be compared. A load that failed falls back to an empty
    // sprite, so the test goes on with the failure recorded above.
    return avatar.value_or(Sprite()).Encode(Sprite::Format::Png);
  };
  const Bytes before = load();
  bool uploaded = false;
  Get<IAvatarService>().UploadAvatar({Sprite::Load("Icons/coin"), {test, [&] { uploaded = true; }}},
                                     {.TypesToProcess = TypeToProcess::Square});
  ASSERT_TRUE(StepUntil([&] { return uploaded; }));
  // The name asked for is the same in both loads, so different bytes mean that the new picture has
  // taken the old one's place.
  EXPECT_NE(load(), before);
}

TEST_F(Belongings, FurnitureBoughtFromTheCatalogIsPaidOnceAndArrivesByTruckEvenAfterARefusalAndALostClaim) {
  Arrive();
  auto& delivery = Get<Delivery::IDeliveryItemsService>();
  const auto item = Get<IInventoryService>().GetItemIdByAssetName("BingoHall/c_bingo_caller_01");
  const std::int64_t bundle = Server::Products::CatalogBundle(static_cast<int>(item));
  const std::int64_t coins = Shown(CurrencyType::Coins);
  const std::int64_t planks = Shown(CurrencyType::TimberPlanks);
  // The count has to settle at zero first, or the one parcel expected later could not be told from
  // older mail.
  ASSERT_TRUE(StepUntil([&] { return delivery.UnclaimedMailCount().Value() == 0; }));

  // Buys at the price that the server lists for the bundle. True needs a signal that reports
  // success; a refusal and a missing signal both give false.
  const auto buy = [&] {
    std::optional<bool> bought;
    Get<Catalog::ICatalogService>().BuyItem(
        bundle, server->Get<Server::Products>().FindBundle(bundle)->PriceId(),
        {Lifetime::Forever(), [&](const CV::Framework::Shop::BuyCompleteSignal& signal) { bought = signal.Success; }});
    return StepUntil([&] { return bought.has_value(); }) && *bought;
  };

  server.Faults().Refuse(C_GAME_SHOP_BUY, 9);
  EXPECT_FALSE(buy());
  // Time for a wrong charge or a stray delivery to show up before the balances are checked.
  StepFor(1s);
  EXPECT_EQ(Shown(CurrencyType::Coins), coins);
  EXPECT_EQ(delivery.UnclaimedMailCount().Value(), 0);
  EXPECT_TRUE(buy());
  EXPECT_TRUE(StepUntil([&] { return delivery.UnclaimedMailCount().Value() == 1; }));
  // One charge of 750 coins and two planks after two attempts: the refused one has cost nothing.
  EXPECT_EQ(Shown(CurrencyType::Coins), coins - 750);
  EXPECT_EQ(Shown(CurrencyType::TimberPlanks), planks - 2);
  // Paid for but not yet owned: the item waits in the mail until its box is opened.
  EXPECT_TRUE(Get<IInventoryService>().GetItemEntitiesByClubItemId(item).empty());

  // The catalog, closing after the purchase, sends the truck; the claim of the box that it puts down is lost.
  server.Faults().Drop(C_MAILBOX_CLAIM_ATTACHMENT);
  // Called directly, because the purchase went through the service and no catalog window was
  // opened that could close.
  Get<Scenes::Clubhouse::IWorldMapPresenter>().OnCatalogClosed(true);
  player.WaitFor("deliveryTruckBody", 10s);
  ASSERT_TRUE(StepUntil([&] { return delivery.CountDeliveredItems() == 1; }, 20s));
  // The player has the clubhouse back, with the box standing and the mail waiting. The announcement that comes
  // meanwhile is closed first.
  CloseTheAnnouncement(5s);
  auto& hud = Get<Scenes::Clubhouse::ClubhouseHudPresenter>();
  // All three must hold at the same moment: every clubhouse feature enabled, the bottom bar
  // visible, and the top bar no longer under manual control.
  ASSERT_TRUE(StepUntil(
      [&] {
        return *hud.EnabledClubhouseFeatures() == Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures::All &&
               *hud.HudModel().IsBottomBarVisible && !hud.TopBarPresenter()->IsManual();
      },
      10s));
  EXPECT_FALSE(delivery.DeliveryBoxOpening);
  EXPECT_TRUE(Get<Scenes::Clubhouse::IWorldMapPresenter>().IsEventAvailable());
  // The lost claim leaves the mail unclaimed, which is what allows another attempt later.
  EXPECT_EQ(delivery.UnclaimedMailCount().Value(), 1);
  EXPECT_TRUE(Get<IInventoryService>().GetItemEntitiesByClubItemId(item).empty());

  // Back from the lobby, the clubhouse opens the box that the truck has brought.
  player.Tap("clubhouseHud/play", 20s);
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("lobby");
  // In the lobby this button leads back to the clubhouse, as the state awaited next shows.
  player.Tap("topBar/settings");
  WaitForState(AppState::Clubhouse, 40s);
  // Exactly one copy: the repeated claim must neither lose the item nor deliver it twice.
  EXPECT_TRUE(StepUntil([&] { return Get<IInventoryService>().GetItemEntitiesByClubItemId(item).size() == 1; }, 20s));
  EXPECT_EQ(delivery.UnclaimedMailCount().Value(), 0);
  EXPECT_EQ(Shown(CurrencyType::Coins), Held("Coins"));
  EXPECT_EQ(Shown(CurrencyType::TimberPlanks), Held("TimberPlanks"));
}

TEST_F(Belongings, AFriendIsMadeGiftsGoBothWaysAMailIsClaimedAndTheNextAccountSeesNoneOfIt) {
  using namespace CV::Framework;
  Arrive();
  // The second player has no game of its own: it sends and awaits protocol messages directly, so
  // the test decides when it answers.
  WirePlayer other(server);
  const auto& friends = Get<Services::Friends::IFriendServiceModel>().Friends();
  const auto& gifts = Get<Gifts::IGiftServiceModel>().GiftById();

  Get<Services::Friends::IPTDFriendService>().AddFriend(other.Name);
  EXPECT_EQ(other.Await<Nio::SAddBuddy>().attributes, 2);
  other.Send(With<Nio::CAckAddBuddy>([&](auto& answer) { answer.bid = UserId(), answer.accept = true; }));
  // An entry in the list is not enough, since the friendship has to be confirmed. Find gives null
  // while there is no entry.
  ASSERT_TRUE(StepUntil([&] {
    const auto* user = friends.Find(other.Id);
    return user != nullptr && (*user)->FriendStatus == Friends::FriendStatus::Confirmed;
  }));

  Get<Gifts::IGiftService>().SendGift({other.Id}, Server::Products::GiftBundle(1));
  EXPECT_EQ(other.Await<Nio::SGiftNotify>().gift->senderId, UserId());
  EXPECT_TRUE(
      StepUntil([&] { return Get<Gifts::IGiftServiceModel>().NumberOfSentByUid().GetOrDefault(other.Id) == 1; }));

  // The base for both claims below: the gift adds 50, and the mail with the same bundle adds 50
  // more, which makes coins + 100.
  const std::int64_t coins = Shown(CurrencyType::Coins);
  const auto sent = other.Ask<Nio::SGiftSend>(With<Nio::CGiftSend>([&](auto& gift) {
    gift.recipients = std::vector<std::int64_t>{UserId()}, gift.productId = Server::Products::GiftBundle(1);
  }));
  EXPECT_EQ(sent.giftStatusCodes->at(UserId()), 0);
  ASSERT_TRUE(StepUntil([&] { return gifts.Count() == 1; }));
  Get<Gifts::IGiftService>().ClaimGift(gifts.Values());
  EXPECT_TRUE(StepUntil([&] { return gifts.IsEmpty() && Shown(CurrencyType::Coins) == coins + 50; }));

  server->Change(UserId(), [&](auto& account) {
    server->Get<Server::Mailbox>().Send(
        account, {.Title = "Welcome", .Body = "A little something", .Bundle = Server::Products::GiftBundle(1)});
  });
  // Beside the server's own letters.
  Inbox::InboxMailPtr mail;
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& [id, candidate] : Get<Inbox::IInboxServiceModel>().Mails()) {
      if (*candidate->Headline == "Welcome") mail = candidate;
    }
    return mail != nullptr;
  }));
  Get<Inbox::IInboxService>().ClaimMails({mail->Id});
  EXPECT_TRUE(StepUntil([&] { return *mail->RewardClaimed && Shown(CurrencyType::Coins) == coins + 100; }));
  EXPECT_EQ(Shown(CurrencyType::Coins), Held("Coins"));

  const int first = UserId();
  SignOut();
  player.Tap("loginMain/create");
  player.WaitFor("createAccount");
  player.Type("createAccount/name", "Heron Point");
  player.Type("createAccount/email", "heron@plumtide.org");
  player.Type("createAccount/password", "driftwood-7");
  player.Type("createAccount/repeatPassword", "driftwood-7");
  player.Tap("createAccount/create");
  WaitForState(AppState::Clubhouse, 40s);
  // If the account were still the first one, the checks below would say nothing about what is left
  // behind, so the test stops here.
  ASSERT_NE(UserId(), first);
  // Gives anything left over from the first account time to turn up.
  StepFor(2s);

  const auto& newFriends = Get<Services::Friends::IFriendServiceModel>().Friends();
  const auto& newMails = Get<Inbox::IInboxServiceModel>().Mails();
  EXPECT_EQ(newFriends.Find(other.Id), nullptr);
  EXPECT_TRUE(Get<Gifts::IGiftServiceModel>().GiftById().IsEmpty());
  EXPECT_EQ(Get<Gifts::IGiftServiceModel>().NumberOfSentByUid().GetOrDefault(other.Id), 0);
  // The new account may have letters from the server, so the test looks for the first account's
  // mail by its headline and does not expect an empty inbox.
  EXPECT_TRUE(std::ranges::none_of(newMails, [](const auto& entry) { return *entry.second->Headline == "Welcome"; }));
  for (const CurrencyType currency : {CurrencyType::Coins, CurrencyType::Diamonds, CurrencyType::Supplies}) {
    EXPECT_EQ(Shown(currency), Held(EnumName(currency))) << EnumName(currency);
  }
}

/// What the game is waiting for when it is killed.
class InterruptedPurchase : public Belongings, public testing::WithParamInterface<Server::Faults::Target> {};

TEST_P(InterruptedPurchase, IsDeliveredOnceAfterTheNextStart) {
  Arrive();
  const std::int64_t diamonds = Shown(CurrencyType::Diamonds);
  ASSERT_TRUE(StepUntil([] { return Get<IStore>().WithId(StoreProduct).has_value(); }));
  // An hour is far longer than the test waits, so the chosen step is still outstanding when the
  // game quits.
  server.Faults().Delay(GetParam(), 1h);
  BuyDiamonds();
  player.Tap("store/buy");
  StepFor(1s);
  // Makes sure that the purchase really is interrupted; one already finished would let the rest
  // pass without testing anything.
  ASSERT_TRUE(IsPendingInStore());

  // The first start has to deliver the purchase and the second must not do so again: both times
  // the balance is 110 above the old one, never 220.
  for (int start = 0; start < 2; ++start) {
    Quit();
    Arrive();
    StepFor(1s);
    EXPECT_FALSE(IsPendingInStore());
    EXPECT_EQ(Shown(CurrencyType::Diamonds), diamonds + 110);
  }
}

// The game is stopped at three points: while the payment is posted, while the request to buy is on
// its way, and while the server's answer to it is. A target is given either as an HTTP request or
// as a message number, hence the conversion to int.
INSTANTIATE_TEST_SUITE_P(AtEachStep, InterruptedPurchase,
                         testing::Values("POST payments", int{C_GAME_SHOP_BUY}, int{S_GAME_SHOP_BUY}));

}  // namespace
}  // namespace Testing
