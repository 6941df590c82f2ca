/*
 * Turns the web API's promotion records into the client's promotion objects. The factory's Create
 * goes through a table of hook keys, and the first key that begins one of the record's hooks
 * selects the class. That class hands the record up through PTDPromotionWithType and
 * PromotionWithType to Promotion, and each level fills its own fields. Texts that the record lacks
 * become empty strings. A record that fits no kind is logged and gives null, so callers must check
 * the result.
 */
#include "shop/promotions/PromotionRecords.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/text/Numbers.h"

using Plumtide::Services::PersonalPromotions::Domain::EnergyLowPromotion;
using Plumtide::Services::PersonalPromotions::Domain::HookArgument;
using Plumtide::Services::PersonalPromotions::Domain::LoginPromotion;
using Plumtide::Services::PersonalPromotions::Domain::SectionUnlockPromotion;
using Plumtide::Services::PersonalPromotions::Domain::ShopClosedPromotion;
using Plumtide::Services::PersonalPromotions::Domain::ShopOpenedPromotion;

namespace CV::Framework::Source::Items::Promotions {
namespace {

// Compares the whole hook, unlike HookArgument, which needs only a matching start. A record
// without a hook list has no hook.
bool HasHook(const PromotionDto& dto, std::string_view hook) {
  return dto.deliveryHook && std::ranges::find(*dto.deliveryHook, hook) != dto.deliveryHook->end();
}

// In seconds: 100 * 366 * 86,400 = 3,162,240,000, which is more than 32 bits hold, hence the LL.
// Times 1000 it still leaves ample room in 64 bits to add a Unix time.
constexpr std::int64_t Century = 100LL * 366 * 24 * 60 * 60;

std::int64_t UnixMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// StartTime is read from the client's clock as the record is converted, so the remaining time
// counts from this moment and not from when the server wrote it.
Promotion::Promotion(const PromotionDto& dto)
    : Id(dto.id),
      TrackingTag(dto.trackingTag.value_or("")),
      Priority(dto.priority),
      HeaderButtonText(dto.headerButtonText.value_or("")),
      TriggerAction(dto.triggerAction.value_or("")),
      RemainingTime(std::clamp(dto.remainingTime, -Century, Century)),
      IsOutOfCoins(HasHook(dto, outOfCoins)),
      StartTime(HasHook(dto, deliverHook) ? UnixMilliseconds() : -1),
      ProductId(dto.pricepointID.value_or("")),
      BundleId(dto.bundleId) {}

// The end less the present time: with a RemainingTime of 60, a call 15 seconds after construction
// gives 45,000. It is negative once the end has passed, and it shifts if the system clock is set.
std::int64_t Promotion::CalculateRemainingTime() const { return StartTime + RemainingTime * 1000 - UnixMilliseconds(); }

// The picture is stored before ImageReady changes, so whoever reacts to the property finds it in
// Image(). An empty sprite sets the property back to false.
void Promotion::SetImage(Sprite image) {
  _image = std::move(image);
  ImageReady = static_cast<bool>(_image);
}

}  // namespace CV::Framework::Source::Items::Promotions

namespace CV::Framework::PersonalPromotions {

PromotionWithType::PromotionWithType(const PromotionDto& dto, const IPromotionResolver* resolver) : Promotion(dto) {
  // Without layout settings, the fields set below stay empty.
  if (!dto.layoutSettings) return;
  const LayoutSettings& layout = *dto.layoutSettings;
  ImageURL = layout.image.value_or("");
  ButtonText = layout.buttonText.value_or("");
  if (resolver != nullptr) Price = resolver->GetLocalPrice(layout.priceText.value_or(""), ProductId);
  if (layout.virtualCurrency) {
    const std::string amount = layout.virtualCurrency->amount.value_or("");
    // "500" and "coins" give "500 coins". The space is added even when one of the two is absent,
    // so VirtualCurrency is not empty here, though Amount may be.
    VirtualCurrency = amount + " " + layout.virtualCurrency->currency.value_or("");
    Amount = amount;
  }
}

}  // namespace CV::Framework::PersonalPromotions

namespace Plumtide::Services::PersonalPromotions::Domain {

using namespace CV::Framework::PersonalPromotions;

PTDPromotionWithType::PTDPromotionWithType(const PromotionDto& dto, const IPromotionResolver* resolver,
                                           PersonalPromotionHook hook)
    : PromotionWithType(dto, resolver), HookType(hook) {
  // Replaces whatever the base class put into Price with the record's own text, so a "<price>" in
  // it stays as it is.
  Price = dto.layoutSettings ? dto.layoutSettings->priceText.value_or("") : "";
}

// For the key "SectionUnlocked_", the hook "SectionUnlocked_12" gives "12". A hook equal to the
// key gives an empty string, which is not the same as nullopt: the hook is there but has no
// argument.
std::optional<std::string> HookArgument(const PromotionDto& dto, std::string_view key) {
  for (const std::string& hook : dto.deliveryHook.value_or(std::vector<std::string>())) {
    if (hook.starts_with(key)) return hook.substr(key.size());
  }
  return std::nullopt;
}

SectionUnlockPromotion::SectionUnlockPromotion(const PromotionDto& dto, const IPromotionResolver* resolver)
    : SectionUnlockPromotion(dto, resolver, 0) {
  const auto type = TryParse<std::int32_t>(HookArgument(dto, Hook).value_or(""));
  // The factory checks the number before it builds the record.
  SectionType = type.value_or(0);
}

SectionUnlockPromotion::SectionUnlockPromotion(const PromotionDto& dto, const IPromotionResolver* resolver,
                                               int sectionType)
    : PTDPromotionWithType(dto, resolver, PersonalPromotionHook::SectionUnlock), SectionType(sectionType) {}

// "OutOfEnergy25" sets the amount to 25. If the text after the key does not parse as a number,
// DefaultEnergyAmount applies.
EnergyLowPromotion::EnergyLowPromotion(const PromotionDto& dto, const IPromotionResolver* resolver)
    : EnergyLowPromotion(dto, resolver,
                         TryParse<std::int32_t>(HookArgument(dto, Hook).value_or("")).value_or(DefaultEnergyAmount)) {}

EnergyLowPromotion::EnergyLowPromotion(const PromotionDto& dto, const IPromotionResolver* resolver, int energyAmount)
    : PTDPromotionWithType(dto, resolver, PersonalPromotionHook::EnergyLow), EnergyAmount(energyAmount) {}

}  // namespace Plumtide::Services::PersonalPromotions::Domain

namespace Plumtide::Services::PersonalPromotions {

using namespace CV::Framework::PersonalPromotions;

std::shared_ptr<Promotion> PTDPersonalPromotionsFactory::Create(const PromotionDto& dto) const {
  using Maker = std::function<std::shared_ptr<Promotion>(const PromotionDto&, const IPromotionResolver*)>;
  // The order here decides, not the order of the record's hooks: one that holds both "OnLogin" and
  // "OutOfEnergy" becomes an EnergyLowPromotion.
  static const std::vector<std::pair<std::string_view, Maker>> HookToTypeMap{
      {SectionUnlockPromotion::Hook,
       [](const auto& record, auto* resolver) { return std::make_shared<SectionUnlockPromotion>(record, resolver); }},
      {EnergyLowPromotion::Hook,
       [](const auto& record, auto* resolver) { return std::make_shared<EnergyLowPromotion>(record, resolver); }},
      {LoginPromotion::Hook,
       [](const auto& record, auto* resolver) { return std::make_shared<LoginPromotion>(record, resolver); }},
      {ShopOpenedPromotion::Hook,
       [](const auto& record, auto* resolver) { return std::make_shared<ShopOpenedPromotion>(record, resolver); }},
      {ShopClosedPromotion::Hook,
       [](const auto& record, auto* resolver) { return std::make_shared<ShopClosedPromotion>(record, resolver); }},
  };
  for (const auto& [key, make] : HookToTypeMap) {
    const auto argument = HookArgument(dto, key);
    if (!argument) continue;
    // A section's offer that names no section could never be shown.
    if (key == SectionUnlockPromotion::Hook && !TryParse<std::int32_t>(*argument)) break;
    // Ends the search instead of trying the next key, so a record without layout settings is
    // refused whatever other hooks it has.
    if (!dto.layoutSettings) break;
    // The resolver is optional and may be null here; PromotionWithType checks it before use.
    return make(dto, _resolver.Get());
  }
  CVLog::LogError(PTDLogType::PersonalPromotion, "Can not create promotion with ID: {0}", dto.id);
  return nullptr;
}

}  // namespace Plumtide::Services::PersonalPromotions
