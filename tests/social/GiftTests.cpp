/*
 * Checks gifts between players, web gifts and the shop bundles that can be given away. GiftTest
 * runs the game's own gift service and model, KitGiftTest the plain ones from the kit's installer,
 * both with the same handlers. Server messages pass through the handlers into the model, which the
 * tests read back together with recorded signals and expected errors. Calls to the service and
 * notifications on the bus are judged by what lands in Server->Sent.
 */
#include <limits>

#include "framework/core/shared/LoginSignals.h"
#include "framework/core/time/Epoch.h"
#include "protocol/common/GiftCommands.h"
#include "protocol/common/SessionCommands.h"
#include "social/gifts/GiftHandlers.h"
#include "social/gifts/GiftInstaller.h"
#include "social/gifts/GiftRequestMessages.h"
#include "social/gifts/GiftSignals.h"
#include "social/gifts/PTDGiftService.h"
#include "social/gifts/PTDGiftServiceModel.h"
#include "support/PlayerFixture.h"

namespace Plumtide::Social::Gifts {
namespace {

using namespace CV::Framework::Gifts;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct GiftTest : PlayerFixture {
  GiftTest() {
    BindGiftService(*Services);
    BindGiftHandlers(*Services);
    Services->Start();
  }

  // Entries are optional because a list may contain empty ones; nullopt stands for such an entry.
  // The reset is fixed at 60 seconds from now.
  void ReceiveList(std::vector<std::optional<Nio::GiftDto>> gifts) {
    Nio::SGiftList list;
    list.unclaimedGifts = std::move(gifts);
    list.nextResetInSeconds = 60;
    Server->Receive(list);
  }

  void ReceiveCommand(std::string text) {
    Nio::SWebCommand command;
    command.cmd = std::move(text);
    Server->Receive(command);
  }

  IPTDGiftService& Gifts() { return Get<IPTDGiftService>(); }
  IPTDGiftServiceModel& Model() { return Get<IPTDGiftServiceModel>(); }
};

TEST_F(GiftTest, GiftsAreKnownBySenderUntilTheyAreClaimed) {
  // This list is replaced as a whole by the next one, so sender 30 must be gone from the map
  // afterwards.
  ReceiveList({Nio::GiftDto{.id = 9, .senderId = 30}});
  ReceiveList({Nio::GiftDto{.id = 1, .senderId = 10}, std::nullopt, Nio::GiftDto{.id = 2, .senderId = 10},
               Nio::GiftDto{.id = 3, .senderId = 20}});
  // An exact comparison: it holds as long as Current gives the same value here as when the list
  // was handled.
  EXPECT_EQ(*Model().GiftResetTimestamp(), Timers::Epoch::Current() + 60);
  EXPECT_THAT(Model().UserIdToGiftsMap().Keys(), ElementsAre(10, 20));
  EXPECT_THAT(*Model().UserIdToGiftsMap().At(10), ElementsAre(1, 2));

  const auto& claims = Record<GiftClaimSignal>();
  ExpectError("An error has occured during claiming gift 2 with status code InternalError");
  ExpectError("An error has occured during claiming gift 4 with status code UnknownGift");
  Nio::SGiftClaim answer;
  // Code 0 means claimed, and the gift leaves the model. Gift 2 fails with code 1 and stays; gift
  // 4, with code 2, was not in the list at all. Sender 20 drops out of the map along with gift 3,
  // its last one.
  answer.statusCodes = {{1, 0}, {2, 1}, {3, 0}, {4, 2}};
  Server->Receive(answer);
  EXPECT_THAT(Model().GiftById().Keys(), ElementsAre(2));
  EXPECT_THAT(Model().UserIdToGiftsMap().Keys(), ElementsAre(10));
  // The signal carries the gift itself, so listeners can still read its sender after the model has
  // let it go. An id the model does not know comes with a null gift, which listeners must check
  // for.
  EXPECT_EQ(claims.at(0).Gifts.at(1)->SenderId, 10);
  EXPECT_EQ(claims.at(0).Gifts.at(4), nullptr);
}

// A server may send any span to the next reset; one past the end of the clock stands at its end.
TEST_F(GiftTest, AResetPastTheEndOfTheClockStandsAtItsEnd) {
  constexpr auto most = std::numeric_limits<std::int64_t>::max();
  // Adding either span to the current time would overflow a signed 64-bit integer. The second
  // value shows that the limit is tested against the sum and not just for the largest span.
  for (const std::int64_t span : {most, most - 1}) {
    Nio::SGiftList list;
    list.nextResetInSeconds = span;
    Server->Receive(list);
    EXPECT_EQ(*Model().GiftResetTimestamp(), most) << span;
  }
}

TEST_F(GiftTest, ASendIsCountedOrMarkedForEachRecipient) {
  // Just 10 and 20 are friends; 30 and 40 have no friend entry on which an error could be marked.
  for (const int id : {10, 20}) Befriend(id, "Friend");
  Gifts().SendGift({10, 20, 30, 40}, 5);
  // The cast to a reference throws if the message is of another type, and at(0) throws if nothing
  // was sent, so either failure ends the test here.
  EXPECT_THAT(*dynamic_cast<Nio::CGiftSend&>(*Server->Sent.at(0)).recipients, ElementsAre(10, 20, 30, 40));

  ExpectError("Error sending gift with status code: MaxNumberPerTarget");
  ExpectError("Error sending gift with status code: Unknown");
  Nio::SGiftSend answer;
  // One recipient per case: 10 succeeds with a gift, 20 hits the limit, 30 succeeds but has no
  // gift in the answer, and 40 brings a code with no known meaning.
  answer.giftStatusCodes = {{10, 0}, {20, 5}, {30, 0}, {40, 9}};
  answer.gifts = {{10, Nio::GiftDto()}, {30, std::nullopt}};
  Server->Receive(answer);
  // Received twice to show that the count adds up: 10 ends at 2. Recipient 30 is not counted, as
  // its gift is empty.
  Server->Receive(answer);
  EXPECT_TRUE(WasLogged("Unhandled S_GIFT_SEND status code: 9"));
  EXPECT_THAT(Model().NumberOfSentByUid().Keys(), ElementsAre(10));
  EXPECT_EQ(Model().NumberOfSentByUid().At(10), 2);
  EXPECT_FALSE(*Get<FriendModel>().GetUser(10)->HasGiftErrorOccured);
  EXPECT_TRUE(*Get<FriendModel>().GetUser(20)->HasGiftErrorOccured);
}

TEST_F(GiftTest, WebGiftsAreListedButNeverClaimedUnasked) {
  const auto& requests = Record<GiftRequest>();
  Signals->Send(LoginOkSignal());
  ReceiveCommand(R"('{"action":"reloadGifts"}')");
  ReceiveCommand(R"({"action":"ReloadGifts"})");
  ExpectError("Failed to read SWebCommand data: {\"action\":{}}\nWith error: ");
  // An action that is an object instead of a string cannot be read; it is reported and causes no
  // request.
  ReceiveCommand(R"({"action":{}})");
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_FALSE(requests[0].ShouldClaim || requests[1].ShouldClaim);

  auto response = CV::Framework::HttpClient::ResponseFor<GiftResponse>(std::nullopt);
  // The woftimed timer supplies the cooldown of 30. Of the two claim entries, bundle 1 already has
  // a result and is left out, so bundle 2 alone remains unclaimed.
  response.Gifts = {{.Type = "timedGiftTimer", .RemainingTimeNextClaim = 30, .GiftType = "woftimed"},
                    {.GiftType = "claim", .BundleId = 1, .GiftResult = "done"},
                    {.GiftType = "claim", .BundleId = 2}};
  Signals->Send(response);
  // A default response follows the good one and must not wipe the cooldown or the list.
  Signals->Send(GiftResponse());
  EXPECT_EQ(Model().WheelOfFortuneFreeSpinCooldown(), 30);
  EXPECT_THAT(Model().UnclaimedWebGifts()->value(), ElementsAre(testing::Field(&WebGift::BundleId, 2)));
}

TEST_F(GiftTest, TheGiftableBundlesAreLookedForUntilThereAreSome) {
  ExpectError("No friend gifts available because server param is not set");
  EXPECT_THAT(Gifts().GetAvailableGiftIds(), IsEmpty());

  ShopCatalog catalog;
  const auto bundle = catalog.Bundle({catalog.Line(ShopCatalog::Kind::PlayMoney, 2, 100)});
  const auto category = catalog.Category(0, {bundle});
  catalog.Root(CV::Framework::Shop::Data::Raw::CategoryType::Gifts, {category});
  Stock(catalog);
  // No category has this id, so the lookup fails a second time, now for a different reason.
  // Neither failure is remembered, which lets the next call succeed.
  Get<PTDGiftConfig>().FriendGiftsCategoryId = 99;
  ExpectError("No friend gifting category found with id: 99");
  EXPECT_THAT(Gifts().GetAvailableGiftIds(), IsEmpty());

  Get<PTDGiftConfig>().FriendGiftsCategoryId = static_cast<int>(category);
  EXPECT_THAT(Gifts().GetAvailableGiftIds(), ElementsAre(bundle));
  // Once found, the bundles are kept: the empty catalog stocked here does not change the answer. A
  // later change of catalog is therefore not seen by this service.
  Stock(ShopCatalog());
  EXPECT_THAT(Gifts().GetAvailableGiftIds(), ElementsAre(bundle));
}

TEST_F(GiftTest, RequestsForGiftsLeaveUnderTheirOwnIds) {
  IMessageNotifySender& sender = *Messages;
  sender.Send(GiftRequestNotify());
  sender.Send(GiftRequestResponseNotify());
  sender.Send(GiftRequestClaimNotify());
  sender.Send(GetGiftListNotify());
  std::vector<int> ids;
  for (const Nio::MsgPtr& message : Server->Sent) ids.push_back(message->getId());
  // The ids follow the order of the four sends, so a swapped mapping would fail as well as a
  // missing one.
  EXPECT_THAT(ids, ElementsAre(752, 753, 754, 807));
}

// The kit's own installer, for a game that does not derive from its service and model.
struct KitGiftTest : PlayerFixture {
  KitGiftTest() {
    GiftInstaller::InstallBindings(*Services);
    BindGiftHandlers(*Services);
    Services->Start();
  }
};

TEST_F(KitGiftTest, ThePlainServiceKeepsTheGiftsInThePlainModel) {
  // Casting a pointer gives null when the object is not of the derived type, so these two lines
  // prove that the game's own classes were not bound.
  EXPECT_FALSE(dynamic_cast<PTDGiftService*>(&Get<IGiftService>()));
  EXPECT_FALSE(dynamic_cast<PTDGiftServiceModel*>(&Get<IGiftServiceModel>()));
  // The class and its interface must lead to one object; with two, gifts stored through one would
  // be missing when read through the other.
  EXPECT_EQ(&Get<GiftServiceModel>(), &Get<IGiftServiceModel>());

  Nio::SGiftList list;
  list.unclaimedGifts = {Nio::GiftDto{.id = 1, .senderId = 10}, Nio::GiftDto{.id = 2, .senderId = 20}};
  list.nextResetInSeconds = 60;
  Server->Receive(list);
  EXPECT_THAT(Get<IGiftServiceModel>().GiftById().Keys(), ElementsAre(1, 2));
  EXPECT_EQ(*Get<IGiftServiceModel>().GiftResetTimestamp(), Timers::Epoch::Current() + 60);
}

}  // namespace
}  // namespace Plumtide::Social::Gifts
