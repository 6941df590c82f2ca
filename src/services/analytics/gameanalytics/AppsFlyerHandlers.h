#pragma once

// The attribution events: registration, login, level, purchases, the end of the tutorial and built sections. Every
// value is text.

#include "accounts/login/LoginFlowSignals.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "profile/player/IPTDProfileModel.h"
#include "profile/player/IProfileService.h"
#include "services/analytics/AnalyticsHandlers.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/FixedEventName.h"
#include "shop/ShopSignals.h"
#include "tutorial/IFtueService.h"

namespace Plumtide::Services::Analytics::Handlers {

using CV::Framework::Analytics::FixedEventName;
using CV::Framework::Analytics::AppsFlyer::AppsFlyerAnalyticsHandler;
using CV::Framework::Analytics::EventParameters::IAppsFlyerEventParametersWriter;

template <class TSignal, FixedEventName Name>
class PlainAppsFlyerHandler final : public AppsFlyerAnalyticsHandler<TSignal> {
  std::string EventName() const override { return Name.String(); }
  void FillData(const TSignal& /*signal*/, IAppsFlyerEventParametersWriter& /*writer*/) override {}
};

}  // namespace Plumtide::Services::Analytics::Handlers

namespace Plumtide::Services::Analytics::Handlers::Login {

using LoginAppsFlyerHandler = PlainAppsFlyerHandler<Signals::AppLoading::AppLoadingLoggedInSignal, "af_login">;

class CompleteRegistrationAppsFlyerHandler final
    : public AppsFlyerAnalyticsHandler<CV::Framework::Login::Login2::Signals::AccountCreatedSignal> {
  std::string EventName() const override { return "af_complete_registration"; }
  void FillData(const CV::Framework::Login::Login2::Signals::AccountCreatedSignal& signal,
                IAppsFlyerEventParametersWriter& writer) override {
    writer.AddParameter("af_registration_method", EnumName(signal.RegistrationMethod));
  }
};

}  // namespace Plumtide::Services::Analytics::Handlers::Login

namespace Plumtide::Services::Analytics::Handlers::Progression {

using FtueCompleteAppsFlyerHandler = PlainAppsFlyerHandler<FTUE::FtueCompletedSignal, "ftue_complete">;

class LevelAchievedAppsFlyerHandler final : public AppsFlyerAnalyticsHandler<CV::Framework::Profile::LevelUpSignal> {
  std::string EventName() const override { return "af_level_achieved"; }
  void FillData(const CV::Framework::Profile::LevelUpSignal& signal, IAppsFlyerEventParametersWriter& writer) override {
    writer.AddParameter("af_level", std::to_string(signal.Parameters.Level));
  }
};

/// Sent for every build result; only a section that was built names its type.
class SectionUnlockedAppsFlyerHandler final : public AppsFlyerAnalyticsHandler<Clubhouse::SectionBought> {
  std::string EventName() const override { return "clubhouse_sectionunlocked"; }
  void FillData(const Clubhouse::SectionBought& signal, IAppsFlyerEventParametersWriter& writer) override {
    if (signal.IsSuccess) writer.AddParameter("sectionType", std::to_string(signal.SectionType));
  }
};

}  // namespace Plumtide::Services::Analytics::Handlers::Progression

namespace Plumtide::Services::Analytics::Handlers::Monetization {

/// A store purchase, with the level at which the player made it. The first one of an account is also reported by
/// its own name.
template <FixedEventName Name>
class StorePurchaseAppsFlyerHandler final
    : public AppsFlyerAnalyticsHandler<CV::Framework::Shop::IapPurchaseCompleteSignal> {
 public:
  explicit StorePurchaseAppsFlyerHandler(const IPTDProfileModel& profileModel) : _profileModel(profileModel) {}

 private:
  std::string EventName() const override { return Name.String(); }
  void FillData(const CV::Framework::Shop::IapPurchaseCompleteSignal& signal,
                IAppsFlyerEventParametersWriter& writer) override {
    // fmt gives the shortest text that reads back as the same float, with a point whatever the locale.
    writer.AddParameter("af_revenue", fmt::format("{}", signal.Revenue));
    writer.AddParameter("af_currency", signal.Currency);
    writer.AddParameter("af_content_id", signal.ProductId);
    writer.AddParameter("af_level", std::to_string(*_profileModel.Level()));
  }

  const IPTDProfileModel& _profileModel;
};

using PurchaseAppsFlyerHandler = StorePurchaseAppsFlyerHandler<"af_purchase">;
using FirstPurchaseAppsFlyerHandler = StorePurchaseAppsFlyerHandler<"first_purchase">;

}  // namespace Plumtide::Services::Analytics::Handlers::Monetization
