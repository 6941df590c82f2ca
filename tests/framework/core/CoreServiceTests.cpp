/*
 * Tests small services and helpers of the core: pools, feature switches, clearing on a signal, set
 * operations, defaults, web errors and epoch times. Most cases call a function or a small object
 * directly; the clearing test alone needs a container with buses. Pool items are numbered in the
 * order of their creation, so that an expected number tells which item came out. The feature
 * switches are static, and their test builds each step on the state left by the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/clearable/ClearableManager.h"
#include "framework/core/downloads/EngineWebRequestExtension.h"
#include "framework/core/extensions/IdMapper.h"
#include "framework/core/extensions/SetOperations.h"
#include "framework/core/extensions/ValueExtensions.h"
#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/json/EpochConverters.h"
#include "framework/core/pools/Pool.h"
#include "framework/core/shared/AnalyticsSignals.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/shared/LoginSignals.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/shared/UserSignals.h"
#include "support/Buses.h"
#include "support/LogWatch.h"

using CV::Framework::Clearable::IClearable;

namespace FeaturesConfig = CV::Framework::FeaturesConfig;
using CV::Framework::Core::AssetDownloading::Extensions::EngineWebRequestExtension::IsEngineWebErrors;
using CV::Framework::Core::Extensions::ExceptAll;
using CV::Framework::Core::Extensions::GetOrDefault;
using CV::Framework::Core::Extensions::IntersectAll;
using CV::Framework::Core::Extensions::NullIfWhiteSpace;
using CV::Framework::Core::Extensions::UnionAll;
using CV::Framework::Core::JsonConverters::MicrosecondEpochConverter;
using CV::Framework::Core::JsonConverters::MillisecondEpochConverter;
using CV::Framework::Core::Pool::ExpandablePool;
using CV::Framework::Core::Pool::NonExpandablePool;
using CV::Framework::Core::Toolkit::IdMapping::ManualIdMapper;

using CV::Framework::Feature;
using CV::Framework::NonExistentFeatureHandling;

namespace Testing {
namespace {

using testing::ElementsAre;

using Item = std::shared_ptr<int>;

// Each callback has its own counter, so the first item made for a pool is 1, the next 2 and so on.
Callback<Item()> Numbered() {
  return {Lifetime::Forever(), [next = 0]() mutable { return std::make_shared<int>(++next); }};
}

TEST(PoolTest, HandsOutTheOldestItemAndHoldsEachOnce) {
  // Items 1 and 2 are made in advance. Item 1 is taken and put back twice, and the second Put is
  // ignored, so the pool holds 2 and 1 in that order. A third Get finds it empty and makes 3.
  ExpandablePool<Item> pool(Numbered(), 2);
  const Item first = pool.Get();
  pool.Put(first);
  pool.Put(first);

  EXPECT_EQ(pool.Size(), 2);
  for (const int expected : {2, 1, 3}) EXPECT_EQ(*pool.Get(), expected);
}

TEST(PoolTest, ALimitedPoolCountsWhatItMadeBeforehand) {
  // At most two items, one of them made in advance. The second Get makes the other, and the third
  // gives nothing.
  NonExpandablePool<Item> pool(Numbered(), 2, 1);
  const Item first = pool.Get();
  // This item is dropped and never put back, yet it still counts toward the limit.
  EXPECT_TRUE(pool.Get());
  EXPECT_FALSE(pool.Get());
  pool.Put(first);
  EXPECT_EQ(pool.Get(), first);
  // Clearing also resets the count, so the pool may make items again, and the next one is number
  // 3.
  pool.Clear();
  EXPECT_EQ(*pool.Get(), 3);

  // Two items in advance do not fit a limit of one.
  EXPECT_THROW(NonExpandablePool<Item>(Numbered(), 1, 2), std::invalid_argument);
}

TEST(FeaturesConfigTest, InitTreatsUnnamedFeaturesAsTold) {
  const Scope owner;
  int updates = 0;
  FeaturesConfig::Updated().Subscribe(owner, [&] { ++updates; });

  FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
  EXPECT_TRUE(FeaturesConfig::InboxMailsEnabled());
  // InboxMails is named as on, yet reads as off, because it also depends on Inbox. Ignore leaves
  // unnamed features as they were, so Payments keeps its value from the first Init.
  FeaturesConfig::Init({{Feature::Inbox, false}, {Feature::InboxMails, true}}, NonExistentFeatureHandling::Ignore);
  EXPECT_FALSE(FeaturesConfig::InboxMailsEnabled());
  EXPECT_TRUE(FeaturesConfig::PaymentsEnabled());
  FeaturesConfig::Init({{Feature::Rename, true}}, NonExistentFeatureHandling::Disabled);
  EXPECT_FALSE(FeaturesConfig::PaymentsEnabled());
  EXPECT_TRUE(FeaturesConfig::RenameEnabled());
  // One update for each Init.
  EXPECT_EQ(updates, 3);
}

// Throws on every Clear, to show that the manager goes on to the others.
struct Stubborn final : IClearable {
  DESCRIBE_BASES(Stubborn, IClearable)
  void Clear() override { throw std::runtime_error("will not clear"); }
};

struct Wallet final : IClearable {
  DESCRIBE_BASES(Wallet, IClearable)
  void Clear() override { Coins = 0; }
  int Coins = 5;
};

TEST(ClearableManagerTest, ClearsTheRestWhenOneFailsUntilItIsDisposed) {
  Buses buses;
  buses.Services->Bind<Stubborn>();
  buses.Services->Bind<Wallet>();
  buses.Services->Bind<CV::Framework::Clearable::ClearableManager>();
  buses.Services->Start();

  buses.Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
  // After this the manager no longer hears the signal. The second one would otherwise log the
  // failure again and make the count 2.
  buses.Services->Resolve<CV::Framework::Clearable::ClearableManager>()->Dispose();
  buses.Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();

  EXPECT_EQ(buses.Services->Resolve<Wallet>()->Coins, 0);
  EXPECT_EQ(CountLogged("will not clear"), 1);
}

TEST(ExtensionsTest, SetOperationsCountEachOccurrence) {
  const std::vector first{1, 1, 2, 3};
  const std::vector second{1, 3, 3};
  // Each element of the second list cancels one equal element of the first: a single 1 goes and
  // the other stays, and the spare 3 has nothing to cancel.
  EXPECT_THAT(ExceptAll(first, second), ElementsAre(1, 2));
  EXPECT_THAT(IntersectAll(first, second), ElementsAre(1, 3));
  // Each value appears as often as in the list that has more of it: 1 twice from the first, 3
  // twice from the second.
  EXPECT_THAT(UnionAll(first, second), ElementsAre(1, 1, 2, 3, 3));
  // With parity as equality, 4 cancels the 2, the one even element.
  EXPECT_THAT(ExceptAll(first, {4}, [](int left, int right) { return left % 2 == right % 2; }), ElementsAre(1, 1, 3));
}

TEST(ExtensionsTest, AbsentValuesGiveDefaults) {
  EXPECT_EQ(NullIfWhiteSpace(" \t "), std::nullopt);
  // Text with content comes back untrimmed.
  EXPECT_EQ(NullIfWhiteSpace(" a "), " a ");
  EXPECT_EQ(GetOrDefault(std::map<int, int>{{1, 5}}, 2), 0);

  ManualIdMapper<int, std::string> names;
  names.RegisterItem(1, "old");
  // Registering an id again replaces its item and is no error.
  names.RegisterItem(1, "new");
  EXPECT_EQ(names.TryGetById(1), "new");
  EXPECT_TRUE(names.UnregisterItem(1));
  EXPECT_EQ(names.TryGetById(1), std::nullopt);
}

TEST(EngineWebRequestExtensionTest, AnErrorIsOfTheServerOrOfTheConnection) {
  struct Case {
    HttpResponse Ended;
    bool IsHttpError;
    bool IsNetworkError;
  };
  // The cases sit on both sides of the border between 399 and 400. A broken connection takes
  // precedence even when a status of 500 has already arrived.
  for (const auto& [ended, http, network] : {
           Case{{.StatusCode = 200}, false, false}, Case{{.StatusCode = 304}, false, false},
           Case{{.StatusCode = 399}, false, false}, Case{{.StatusCode = 400}, true, false},
           Case{{.StatusCode = 503}, true, false}, Case{{.IsNetworkError = true}, false, true},
           Case{{.StatusCode = 500, .IsNetworkError = true}, false, true},  // The body broke off.
       }) {
    // Both flags start with the opposite of the expected value, so the function must write each of
    // them in every case.
    bool isHttpError = !http;
    bool isNetworkError = !network;
    EXPECT_EQ(IsEngineWebErrors(ended, isHttpError, isNetworkError), http || network) << ended.StatusCode;
    EXPECT_EQ(isHttpError, http) << ended.StatusCode;
    EXPECT_EQ(isNetworkError, network) << ended.StatusCode;
    EXPECT_EQ(IsEngineWebErrors(ended), http || network) << ended.StatusCode;
  }
}

TEST(EpochConvertersTest, CountWholeMillisecondsFromTheEpochOn) {
  // A default-constructed time point is the epoch itself.
  const UtcTime epoch;
  // Writing cuts off the part below a millisecond: 999.9 ms gives 999, and in microseconds 999000.
  EXPECT_EQ(MillisecondEpochConverter::WriteJson(epoch + 999900us).Dump(), "999");
  EXPECT_EQ(MicrosecondEpochConverter::WriteJson(epoch + 999900us).Dump(), "999000");
  // Reading rounds instead of cutting: 1500 microseconds become 2 ms.
  EXPECT_EQ(MicrosecondEpochConverter::ReadJson(1500), epoch + 2ms);
  EXPECT_EQ(MillisecondEpochConverter::ReadJson(Json()), std::nullopt);
  EXPECT_THROW(MillisecondEpochConverter::WriteJson(epoch - 1ms), JsonError);
  EXPECT_THROW(MillisecondEpochConverter::ReadJson("12"), JsonError);
  // A number too large for a time point is refused instead of overflowing.
  EXPECT_THROW(MillisecondEpochConverter::ReadJson(INT64_MAX), JsonError);
}

}  // namespace
}  // namespace Testing
