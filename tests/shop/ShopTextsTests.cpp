/*
 * Checks how the shop and its promotions turn raw values into what they show or act on: text keys,
 * countdowns, failure reasons, and the kind and amounts of a promotion. The shop tests call
 * helpers on plain values without any services. The promotion tests make a PromotionDto, by Record
 * or from JSON, and hand it to the factory or straight to a promotion class. The last one also
 * starts services, so that a tracker can run its timer over real frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/time/TimerPool.h"
#include "platform/container/Container.h"
#include "platform/text/Dates.h"
#include "shop/ShopSignals.h"
#include "shop/promotions/PromotionRecords.h"
#include "shop/promotions/PromotionTrackers.h"
#include "shop/ui/ShopHelper.h"
#include "shop/ui/ShopTiles.h"
#include "shop/ui/ShopWindow.h"
#include "support/Buses.h"
#include "support/FakeFtue.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

using Plumtide::Scenes::Clubhouse::UI::Shop::Components::FirstNumberIn;
using Plumtide::Services::PersonalPromotions::Domain::EnergyLowPromotion;
using Plumtide::Services::PersonalPromotions::Domain::PersonalPromotionHook;
using Plumtide::Services::PersonalPromotions::Domain::PTDPromotionWithType;
using Plumtide::Services::PersonalPromotions::Domain::SectionUnlockPromotion;
using Plumtide::Services::PersonalPromotions::Trackers::LoginPromotionTracker;

namespace Plumtide::Scenes::Clubhouse::UI::Shop {
namespace {

using CV::Framework::Shop::GameShopBuyErrorInfo;

TEST(ShopTexts, KeysPadTheirNumberToFiveDigitsAndKeepLongerOnesWhole) {
  EXPECT_EQ(Helper::PTDShopHelper::GetPaddedName(Helper::PTDShopHelper::ShopBundleTitleTemplate, 42),
            "shop_bundle_title_00042");
  // Five digits are a minimum width and not a limit, so a six-digit number must come through
  // uncut.
  EXPECT_EQ(Helper::PTDShopHelper::GetPaddedName(Helper::PTDShopHelper::ShopBundleTitleTemplate, 123456),
            "shop_bundle_title_123456");
  // The number may also come as text, and is padded alike.
  EXPECT_EQ(Helper::PTDShopHelper::GetPaddedName(Helper::PTDShopHelper::ShopBundleTagTemplate, "3"),
            "shop_bundle_tag_00003");
  // The result is the first run of digits, without sign or percent mark, and empty when there is
  // none.
  EXPECT_EQ(FirstNumberIn("Best value 20% and 5"), "20");
  EXPECT_EQ(FirstNumberIn("-60%"), "60");
  EXPECT_EQ(FirstNumberIn("none"), "");
}

TEST(ShopTexts, ACountdownShowsItsLargestUnitFirst) {
  const auto format = [](Seconds left) { return FormatSpan(left, GetTimerFormat(left)); };
  // 90061 seconds are 86400 + 3600 + 60 + 1. Once days are shown the seconds are dropped, and
  // units after the first are padded to two digits.
  EXPECT_EQ(format(90061s), "1d 01h 01m");
  EXPECT_EQ(format(3h + 5min + 9s), "3h 05m 09s");
  EXPECT_EQ(format(5min + 9s), "5m 09s");
  EXPECT_EQ(format(59s), "59s");
}

// The store reports "Reason:…, Message:…", the server a bare name, and the web API a sentence.
TEST(ShopTexts, AFailureIsKeyedByItsReason) {
  // Raw is the reason as it was sent, and Key is its lower-case form for looking up a text. A
  // sentence has no such key and becomes "unknown", but an empty message stays empty. The reason
  // ends at the first comma, so the one in "No, thanks" does no harm.
  const struct {
    std::string Message;
    std::string Raw;
    std::string Key;
  } cases[] = {
      {"Reason:UserCancelled, Message:The purchase was not made.", "UserCancelled", "usercancelled"},
      {"Reason:PaymentDeclined, Message:No, thanks", "PaymentDeclined", "paymentdeclined"},
      {"NOT_ENOUGH_MONEY", "NOT_ENOUGH_MONEY", "not_enough_money"},
      {"The receipt is not valid.", "The receipt is not valid.", "unknown"},
      {"", "", ""},
  };
  for (const auto& [message, raw, key] : cases) {
    const GameShopBuyErrorInfo error{0, message};
    EXPECT_EQ(CV::Framework::Shop::FailureReasonOf(error), raw) << message;
    EXPECT_EQ(PurchaseFailureReason(error), key) << message;
  }
  EXPECT_TRUE(CV::Framework::Shop::IsUserCancellation({0, "Reason:UserCancelled, Message:x"}));
  // The comparison heeds case, because it is made on the raw reason and not on the lower-case key.
  EXPECT_FALSE(CV::Framework::Shop::IsUserCancellation({0, "Reason:usercancelled, Message:x"}));
  EXPECT_EQ(PurchaseFailureReason(std::nullopt), "");
}

}  // namespace
}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop

namespace Plumtide::Services::PersonalPromotions {
namespace {

using namespace CV::Framework::PersonalPromotions;

// The id 7 is what the error for a refused promotion names in the test below.
PromotionDto Record(std::vector<std::string> hooks) {
  return {.id = 7, .deliveryHook = std::move(hooks), .bundleId = 4000702, .layoutSettings = LayoutSettings{}};
}

TEST(PromotionRecords, TheKindFollowsTheTableOrderOfTheHooks) {
  const auto factory = Make<Platform::Container>()->Create<PTDPersonalPromotionsFactory>();
  const auto hookOf = [&](std::vector<std::string> hooks) {
    // A refused promotion gives a null pointer, which becomes nullopt so that it can be compared
    // like a kind.
    const auto promotion = std::dynamic_pointer_cast<PTDPromotionWithType>(factory->Create(Record(std::move(hooks))));
    return promotion ? std::optional(promotion->HookType) : std::nullopt;
  };
  // OnLogin comes first in the record, yet EnergyLow wins: the factory's table decides, not the
  // order of the hooks.
  EXPECT_EQ(hookOf({"OnLogin", "OutOfEnergy20"}), PersonalPromotionHook::EnergyLow);
  // A hook is matched by how it begins, so the extra "Soon" does not matter.
  EXPECT_EQ(hookOf({"ShopOpenedSoon"}), PersonalPromotionHook::ShopOpened);
  EXPECT_EQ(hookOf({"ShopClosed"}), PersonalPromotionHook::ShopClosed);
  EXPECT_EQ(hookOf({"SectionUnlocked_3"}), PersonalPromotionHook::SectionUnlock);

  Testing::ExpectError("Can not create promotion with ID: 7");
  EXPECT_EQ(hookOf({"now"}), std::nullopt);
  // A section hook needs both the underscore and a number after it; without either, no promotion
  // is made.
  EXPECT_EQ(hookOf({"SectionUnlocked3"}), std::nullopt);
  EXPECT_EQ(hookOf({"SectionUnlocked_"}), std::nullopt);
}

TEST(PromotionRecords, AmountsAndSectionsAreReadFromTheirHooks) {
  const auto energy = [](std::string hook) {
    return EnergyLowPromotion(Record({std::move(hook)}), nullptr).EnergyAmount;
  };
  // 10 is the fallback when no number follows the hook's name, and also when something else does.
  EXPECT_EQ(energy("OutOfEnergy"), 10);
  EXPECT_EQ(energy("OutOfEnergyX"), 10);
  EXPECT_EQ(energy("OutOfEnergy25"), 25);
  EXPECT_EQ(SectionUnlockPromotion(Record({"SectionUnlocked_3"}), nullptr).SectionType, 3);

  PromotionDto record = Record({"now", "outOfcoins"});
  record.layoutSettings->virtualCurrency = VirtualCurrency{.currency = "coins", .amount = "500"};
  const PTDPromotionWithType promotion(record, nullptr, PersonalPromotionHook::Now);
  EXPECT_GT(promotion.StartTime, 0);
  EXPECT_FALSE(promotion.IsOutOfCoins);
  // The shown text puts the amount before the currency, while Amount keeps the bare number.
  EXPECT_EQ(promotion.VirtualCurrency, "500 coins");
  EXPECT_EQ(promotion.Amount, "500");
  EXPECT_EQ(promotion.Price, "");
}

// Found by fuzzing the answers of the web API: a remaining time at the ends of its range carried the sums with the
// clock out of range, in the countdown and in the tracker's timer.
TEST(PromotionRecords, ARemainingTimeAtTheEndsOfItsRangeCountsDownAndEndsInRange) {
  Testing::Buses buses;
  const auto& services = buses.Services;
  services->Bind<CV::Framework::Core::Timers::TimerPool>();
  services->Bind<Testing::FakeFtue>();
  services->Start();
  const auto factory = services->Create<PTDPersonalPromotionsFactory>();
  const auto tracker = services->Create<LoginPromotionTracker>();
  // The product is 31,536,000,000 milliseconds, more than a 32-bit int holds, so the LL on the
  // first factor is needed.
  constexpr std::int64_t Year = 365LL * 24 * 60 * 60 * 1000;
  // The values are text because they go into the JSON as they stand, and because the smallest one
  // cannot be written as a plain integer literal: its digits without the sign are out of range.
  for (const auto& [remaining, isOver] : {std::pair{"9223372036854775807", false},
                                          {"-9223372036854775807", true},
                                          {"92233720368547758", false},
                                          {"-9223372036854775808", true}}) {
    SCOPED_TRACE(remaining);
    // Doubled braces are literal ones to fmt; the single pair takes the number. Parsing sends it
    // the same way as an answer of the web API.
    const auto record = FromJson<PromotionDto>(Json::Parse(fmt::format(
        R"({{"id":1,"deliveryHook":["OnLogin","now"],"remainingTime":{},"bundleId":9001,"layoutSettings":{{}}}})",
        remaining)));
    const auto promotion = std::dynamic_pointer_cast<PTDPromotionWithType>(factory->Create(record));
    ASSERT_TRUE(promotion);
    EXPECT_EQ(promotion->CalculateRemainingTime() < 0, isOver);
    // Shows that a huge time stays huge instead of wrapping round to a small or negative one.
    if (!isOver) EXPECT_GT(promotion->CalculateRemainingTime(), 50 * Year);
    tracker->Enable(promotion);
    // The frames let the timer run with this value before the tracker is stopped for the next
    // case.
    Testing::StepFrames(2);
    tracker->Disable();
  }
}

}  // namespace
}  // namespace Plumtide::Services::PersonalPromotions
